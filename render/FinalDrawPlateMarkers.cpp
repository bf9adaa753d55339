// The plate-marker pass: a green disc on every airport with plates in the
// drawn view, from one picture made per zoom level. The airports kept for
// the window's list are those it shows, through the turn of a track-up map.

#include "FinalDraw.h"
#include "FinalDrawFrame.h"

#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "GLTexture.h"
#include "OGLImage.h"
#include "Plate.h"
#include "Plates.h"
#include "RotatedCoordSystem.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

constexpr int kLargestDrawnMarker = 50;
constexpr int kDeepestSizedLevel = 7;
constexpr int kMarkerKey = 0x018001;
constexpr int kMarkerColor = 0x008000;

} // namespace

int CFinalDraw::PlateMarkerSize(int zoomLevel)
{
    return zoomLevel >= kDeepestSizedLevel ? kLargestDrawnMarker : kLargestDrawnMarker / (8 - zoomLevel);
}

void CFinalDraw::DrawPlateMarkers(const SFrame& frame)
{
    const CPlates* plates = thePlates.load();
    if (!plates)
        return;
    const CChartRect view = frame.builder.GetViewChartRect();
    // An empty view is asked again every frame: the plates may have arrived
    // meanwhile.
    if (m_plateAirportsBuilt.empty() || !(view == m_plateAirportsArea)) {
        m_plateAirportsBuilt = plates->GetPlateAirportsInRect(view);
        m_plateAirportsArea = view;
    }
    std::vector<SPlateMap> shown;
    for (const SPlateMap& airport : m_plateAirportsBuilt)
        if (IsInWindow(frame, Project(frame, airport.plate->GetAirport()->GetPosition())))
            shown.push_back(airport);
    const auto samePlate = [](const SPlateMap& a, const SPlateMap& b) { return a.plate == b.plate; };
    if (!std::equal(shown.begin(), shown.end(), m_plateAirports.begin(), m_plateAirports.end(), samePlate)) {
        m_plateAirports = std::move(shown);
        m_plateAirportsRenewed = true;
    }
    const int level = frame.builder.GetZoomLevel();
    if (!m_pPlateMarker || m_plateMarkerLevel != level) {
        const int r = PlateMarkerSize(level);
        // The 2r picture grown to a power of two on every side alike: the
        // texture is drawn centred on the airport, and so is the disc.
        const int side = COGLImage::PowerOfTwo(2 * r);
        CGDImage disc(side, side);
        disc.FillAll(kMarkerKey);
        disc.DrawFilledEllipse(side / 2, side / 2, r, r, kMarkerColor);
        disc.SetTransparentColor(kMarkerKey);
        m_pPlateMarker = std::make_unique<COGLImage>(disc, true, 100);
        m_pPlateMarker->MakeColorTransparent(kMarkerKey);
        m_plateMarkerLevel = level;
    }
    CGLTexture texture;
    texture.LoadImage(*m_pPlateMarker);
    // Airports just beyond the window still show part of their disc.
    for (const SPlateMap& airport : m_plateAirportsBuilt)
        DrawTextureRotated(Project(frame, airport.plate->GetAirport()->GetPosition()), texture, 0);
}

bool CFinalDraw::IsInWindow(const SFrame& frame, POINT framePixel)
{
    if (const CRotatedCoordSystem* view = frame.settings.GetViewCoordSystem())
        view->RotateFromView(framePixel);
    return framePixel.x >= 0 && framePixel.y >= 0 && framePixel.x < frame.pictureSize.cx
           && framePixel.y < frame.pictureSize.cy;
}
