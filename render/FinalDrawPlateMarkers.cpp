// The plate-marker pass: a green disc on every airport with plates in the
// drawn view, from one picture made per zoom level.

#include "FinalDraw.h"
#include "FinalDrawFrame.h"

#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "GLTexture.h"
#include "OGLImage.h"
#include "Plate.h"
#include "Plates.h"
#include "Waypoint.h"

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
    if (m_plateAirports.empty() || !(view == m_plateAirportsArea)) {
        // An empty view is asked again every frame (the plates may have
        // arrived meanwhile) but is told only when it is a new view.
        const bool moved = !(view == m_plateAirportsArea);
        m_plateAirports = plates->GetPlateAirportsInRect(view);
        m_plateAirportsArea = view;
        m_plateAirportsRenewed = m_plateAirportsRenewed || moved || !m_plateAirports.empty();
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
    for (const SPlateMap& airport : m_plateAirports)
        DrawTextureRotated(Project(frame, airport.plate->GetAirport()->GetPosition()), texture, 0);
}
