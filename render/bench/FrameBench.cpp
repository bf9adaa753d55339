// One 1280 x 1024 map frame of the sample data set on the software
// renderer: the navigation points as icons with their placed labels,
// a quarter-degree grid and an outline ring around every airport, composed
// through the compositor and finished, with and without the read-back
// every paint of the map window does.

#include "AirportList.h"
#include "AirspaceGL.h"
#include "BaseLayer.h"
#include "BuildImageBase.h"
#include "DataFileAccess.h"
#include "DisplayMapPrefs.h"
#include "DrawSingleIcon.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "LatLngsGL.h"
#include "NDBList.h"
#include "QzPaths.h"
#include "RotatedCoordSystem.h"
#include "SoftwareGl.h"
#include "VORList.h"
#include "WPTList.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 1024;
const std::string kSampleRoot = std::string(qz::SourceDir()) + "/data/";

// Holds its own copy of position and name, so it outlives the list it was read from. The kind does
// double duty: it picks the icon and is also passed as the label's priority.
struct SPoint {
    CChartPoint position;
    std::string ident;
    int kind;
};

// Every airport, VOR, NDB and fix of the sample set.
std::vector<SPoint> SamplePoints()
{
    // The lists and the file access they read through live only for this call; what leaves it is
    // copied into the points.
    const CDataFileAccess access(kSampleRoot);
    const CAirportList airports(kSampleRoot, &access);
    const CVORList vors(kSampleRoot, &access);
    const CNDBList ndbs(kSampleRoot, &access);
    const CWPTList fixes(kSampleRoot, &access);
    std::vector<SPoint> points;
    // Taking the common base class lets one loop serve all four lists, with the icon kind supplied
    // by the caller.
    const auto add = [&](const CNavInfoData& list, int kind) {
        for (int i = 0; i < list.GetRecordCount(); ++i)
            points.push_back({list.GetRecordPosition(i), list.GetRecordName(i, 0), kind});
    };
    add(airports, CDrawSingleIcon::kAirport);
    add(vors, CDrawSingleIcon::kVor);
    add(ndbs, CDrawSingleIcon::kNdb);
    add(fixes, CDrawSingleIcon::kFix);
    return points;
}

// Puts the sample points into a build the way the navigation layers do.
class CSampleLayer : public CBaseLayer {
public:
    CSampleLayer(const std::vector<SPoint>& points, CGDImage* icon) : m_points(points), m_pIcon(icon) {}

    // Fills the renderer's icon, outline and grid lists and the builder's label list. Both come
    // from the owner, so the builder needs its renderer set before this runs.
    void Draw(CGDImage*, int) override
    {
        CBuildImageBase& builder = *GetOwner();
        CFinalDraw& renderer = *builder.GetRenderer();
        // Held across all the additions to the renderer's lists and released only at the end, so
        // any early return added in between must unlock too.
        CSingleLock* lock = renderer.Lock();
        for (const SPoint& point : m_points) {
            renderer.GetNavIconList().Add(new CDrawSingleIcon(m_pIcon, point.position, point.kind, false, 0));
            const POINT pixel = builder.PointToPixel(point.position);
            // Keeps labels off the symbol: for a point at pixel (100, 100) the reserved square
            // runs from 92 to 108 both ways, and the label's anchor at (109, 94) lies just right
            // of it.
            builder.GetLabelList()->ReserveRect(pixel.x - 8, pixel.y - 8, 16, 16);
            builder.GetLabelList()->AddText(false, point.ident, {pixel.x + 9, pixel.y - 6}, point.kind, 0, 8, 0x000080)
                ->SetSearch(12, 5);
            if (point.kind == CDrawSingleIcon::kAirport)
                renderer.GetChartOutlineList().Add(Ring(point.position));
        }
        const CChartRect view = builder.GetViewChartRect();
        // Starts at the first quarter degree at or inside the west edge: west -71.1 gives
        // ceil(-284.4) / 4 = -71.0. A quarter is exact in binary, so the repeated addition doesn't
        // drift, and a line exactly on the east edge is left out.
        for (double lon = std::ceil(view.GetWest() * 4) / 4; lon < view.GetEast(); lon += 0.25) {
            auto* line = new CLatLngsGL(true);
            line->SetEnds(CChartPoint(view.GetNorth(), lon), CChartPoint(view.GetSouth(), lon));
            renderer.GetGridLineList().Add(line);
        }
        // The same stepping from south to north, each parallel spanning the view from west to
        // east.
        for (double lat = std::ceil(view.GetSouth() * 4) / 4; lat < view.GetNorth(); lat += 0.25) {
            auto* line = new CLatLngsGL(false);
            line->SetEnds(CChartPoint(lat, view.GetWest()), CChartPoint(lat, view.GetEast()));
            renderer.GetGridLineList().Add(line);
        }
        renderer.Unlock(lock);
    }

private:
    // A 10 nm ring of 72 points.
    static CAirspaceGL* Ring(const CChartPoint& centre)
    {
        auto* ring = new CAirspaceGL;
        // Includes 360 as well as 0, so the last of the 73 added points falls back on the first
        // and closes the ring.
        for (int bearing = 0; bearing <= 360; bearing += 5)
            ring->AddPoint(GreatCircleDestination(centre, bearing, 10));
        ring->SetColor(0x4040C0);
        return ring;
    }

    // Borrowed, like the icon: the caller must keep both alive for as long as the layer may draw.
    const std::vector<SPoint>& m_points;
    CGDImage* m_pIcon;
};

// Sets up everything untimed: reads the points, finds their bounding box, then builds at ever
// lower levels until the view holds the box. Only the drawing of that finished build is timed.
void BM_ComposeSampleFrame(benchmark::State& state)
{
    // Declared before the renderer so that it is destroyed after it.
    const SoftwareGl gl;
    if (!gl.IsReady()) {
        state.SkipWithError("no EGL surfaceless context");
        return;
    }
    // The box below starts from the first point, so the sample set must give at least one.
    const std::vector<SPoint> points = SamplePoints();
    CGDImage icon(16, 16);
    icon.FillAll(0x206020);

    // The view around the sample points at the closest level that holds them all.
    CChartRect box(points.front().position.GetLongitude(), points.front().position.GetLongitude(),
                   points.front().position.GetLatitude(), points.front().position.GetLatitude());
    for (const SPoint& p : points) {
        box.SetWest(std::min(box.GetWest(), p.position.GetLongitude()));
        box.SetEast(std::max(box.GetEast(), p.position.GetLongitude()));
        box.SetNorth(std::max(box.GetNorth(), p.position.GetLatitude()));
        box.SetSouth(std::min(box.GetSouth(), p.position.GetLatitude()));
    }
    const CChartPoint centre = box.GetCenter();
    auto renderer = std::make_unique<CFinalDraw>();
    renderer->CreateContext(kFrameWidth, kFrameHeight, true);
    CDisplayMapPrefs settings(nullptr);
    std::unique_ptr<CBuildImageBase> builder;
    // Each try is a complete new build, because the projection, and with it the centre's pixel,
    // depends on the level. If no level holds the box, the loop ends with the level 1 build, which
    // is then the one timed.
    for (int level = 8; level >= 1; --level) {
        builder = std::make_unique<CBuildImageBase>(level, &settings, nullptr, "", nullptr, false);
        const POINT pixel = builder->GetProjection()->PointToPixel(centre);
        builder->SetViewParams({0, 0, kFrameWidth, kFrameHeight}, pixel.x, pixel.y, 1);
        builder->SetCenterPoint(centre);
        builder->SetRenderer(renderer.get());
        builder->AddLayer(new CSampleLayer(points, &icon));
        builder->Build();
        const CChartRect view = builder->GetViewChartRect();
        // Strict on all four sides: a point exactly on the view's edge counts as not held, and the
        // next lower level is tried.
        if (view.GetWest() < box.GetWest() && view.GetEast() > box.GetEast() && view.GetNorth() > box.GetNorth()
            && view.GetSouth() < box.GetSouth())
            break;
    }
    // The benchmark's argument: 0 draws without the read-back, 1 with it.
    const bool readBack = state.range(0) != 0;
    for (auto _ : state)
        renderer->DrawView(*builder, settings, {kFrameWidth, kFrameHeight}, centre, nullptr, readBack);
    // Reported so that timings can be read against the amount drawn; a change in the sample data
    // shows up here.
    state.counters["level"] = builder->GetZoomLevel();
    state.counters["icons"] = renderer->GetNavIconList().GetSize();
    state.counters["labels"] = builder->GetLabelList()->GetSize();
    // Dropped while the renderer, settings, points and icon that it and its layer refer to still
    // exist.
    builder.reset();
}

// Without, then with the read-back.
BENCHMARK(BM_ComposeSampleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
