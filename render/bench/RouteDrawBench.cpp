// Frames of the map with a route of 100,000 points over it on the software
// renderer: the first frame also copies the route and cuts its legs into
// great-circle pieces; the frames after it project every point again.

#include "BuildImageBase.h"
#include "DisplayMapPrefs.h"
#include "EntireRouteList.h"
#include "FinalDraw.h"
#include "OpenGLTextItem.h"
#include "RegistryProfile.h"
#include "RotatedCoordSystem.h"
#include "RouteList.h"
#include "SoftwareGl.h"
#include "Waypoint.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kRouteDrawWidth = 1280;
constexpr int kRouteDrawHeight = 1024;
constexpr int kPoints = 100000;

void DrawLongRoute(benchmark::State& state)
{
    // Declared first so that it is destroyed last: the master context and the text item list
    // outlive the renderer and the trip.
    const SoftwareGl gl;
    if (!gl.IsReady()) {
        state.SkipWithError("no EGL surfaceless context");
        return;
    }
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    CRouteList* leg = trip.GetLegAt(0);
    // Longitude runs east from -120 to about -100 while latitude alternates between 30 and 30.01,
    // so each leg zigzags instead of lying on one line.
    for (int i = 0; i < kPoints; ++i)
        leg->Add(new CWaypoint("P" + std::to_string(i), "point", CChartPoint(30 + (i % 2) * 0.01, -120 + i * 0.0002),
                               CWaypoint::kVOR, 0, 0, 0));
    // Point 50,000 has an even index, so the view is centred on latitude 30, longitude -110,
    // halfway along the route.
    const CChartPoint centre = leg->GetPointAt(kPoints / 2)->GetPosition();

    CFinalDraw renderer;
    renderer.CreateContext(kRouteDrawWidth, kRouteDrawHeight, true);
    CDisplayMapPrefs settings(nullptr);
    CBuildImageBase builder(6, &settings, nullptr, "", nullptr, false);
    const POINT pixel = builder.GetProjection()->PointToPixel(centre);
    builder.SetViewParams({0, 0, kRouteDrawWidth, kRouteDrawHeight}, pixel.x, pixel.y, 1);
    builder.SetCenterPoint(centre);
    builder.SetRenderer(&renderer);
    builder.Build();
    // Nothing is drawn before this loop, so its first pass bears the one-time work on the route.
    for (auto _ : state)
        renderer.DrawView(builder, settings, {kRouteDrawWidth, kRouteDrawHeight}, centre, &trip, false);
    state.counters["points"] = trip.GetWaypointCount();
    state.counters["labels"] = renderer.GetTextItems().GetSize();
}

BENCHMARK(DrawLongRoute)->Unit(benchmark::kMillisecond)->Iterations(1)->Name("DrawLongRoute/first");
// The function starts over with a new trip and renderer, so this mean takes in one first frame and
// four later ones.
BENCHMARK(DrawLongRoute)->Unit(benchmark::kMillisecond)->Iterations(5)->Name("DrawLongRoute/five");

} // namespace
