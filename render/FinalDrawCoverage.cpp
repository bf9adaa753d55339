// What a frame's background leaves uncovered in the window, judged at the
// window's own places as the frame draws them: through the shown build's
// mapping, which runs on past the build's area for a view moved on since,
// and turned with a track-up map. The build's margins around the window are
// never judged.

#include "FinalDraw.h"

#include "BackgroundKinds.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "ChartGlobals.h"
#include "OGLBackgroundLayer.h"
#include "RasterChart.h"
#include "RasterList.h"
#include "TextureTile.h"
#include "WindowPart.h"

#include <algorithm>
#include <vector>

namespace {

// The window's places judged lie at most this many pixels apart, its edge
// pixels among them.
constexpr int kSampleStepPx = 16;

// How the tiles of a list show a place: whether any holds it, and whether
// one that does is black there (drawn over the others, as the light
// pictures over terrain relief are).
struct STilesAt {
    bool held = false;
    bool black = false;
};

STilesAt TilesAt(const CTextureTileList& tiles, const CChartPoint& place)
{
    STilesAt found;
    for (int i = 0; i < tiles.GetSize() && !found.black; ++i)
        if (const CTextureTile* tile = tiles.TileAt(i); tile->Holds(place)) {
            found.held = true;
            found.black = tile->IsBlackAt(place);
        }
    return found;
}

} // namespace

SViewCoverage CFinalDraw::FindViewCoverage(const CBuildImageBase& builder, SIZE pictureSize, const CChartPoint& centre,
                                           double angleDeg)
{
    return JudgeCoverage(builder, FrameOrigin(builder.PointToPixel(centre), pictureSize), pictureSize, angleDeg);
}

SViewCoverage CFinalDraw::JudgeCoverage(const CBuildImageBase& builder, POINT origin, SIZE pictureSize,
                                        double angleDeg)
{
    SViewCoverage coverage;
    const CChartCoordObject* mapping = builder.GetImageCoords();
    const CRasterList* charts = theRasterList.load();
    const int kind = builder.GetBackgroundKind();
    if (charts)
        coverage.chartType = COGLBackgroundLayer::RasterChartType(kind);
    // Black is the map's own where no background is chosen, or a picture
    // builder draws none; the terrain warning map paints its unknown ground
    // itself, and a terrain map without terrain says so already.
    const bool judgeBlack = builder.GetMapTiles() && kind != BackgroundKind::kNone && kind != BackgroundKind::kTaws
                            && !m_terrainUnavailable;
    if (!mapping || pictureSize.cx < 1 || pictureSize.cy < 1 || (coverage.chartType < 0 && !judgeBlack))
        return coverage;
    const SWindowPart window(pictureSize, angleDeg);
    const auto placeAt = [&](POINT at) {
        CChartPoint place;
        mapping->PixelToPoint({origin.x + at.x, origin.y + at.y}, place);
        return place;
    };
    std::vector<CRasterChart*> near;
    if (coverage.chartType >= 0) {
        const CChartPoint corners[4] = {placeAt(window.PictureAt(0, 0)), placeAt(window.PictureAt(pictureSize.cx, 0)),
                                        placeAt(window.PictureAt(0, pictureSize.cy)),
                                        placeAt(window.PictureAt(pictureSize.cx, pictureSize.cy))};
        const auto [south, north] = std::minmax({corners[0].GetLatitude(), corners[1].GetLatitude(),
                                                 corners[2].GetLatitude(), corners[3].GetLatitude()});
        const auto [west, east] = std::minmax({corners[0].GetLongitude(), corners[1].GetLongitude(),
                                               corners[2].GetLongitude(), corners[3].GetLongitude()});
        near = charts->GetChartsInRect(coverage.chartType, CChartRect(west, east, north, south));
        std::erase(near, nullptr);
    }
    // The build looked for pictures in its area only: ground beyond it, in
    // a view moved on since, is still to come rather than without pictures.
    const CChartRect built = builder.GetViewChartRect();
    const bool satellite = kind == BackgroundKind::kSatellite;
    window.ForEachSample(kSampleStepPx, [&](POINT at) {
        const CChartPoint place = placeAt(at);
        bool charted = false;
        if (coverage.chartType >= 0) {
            charted = std::any_of(near.begin(), near.end(), [&](const CRasterChart* chart) { return chart->Shows(place); });
            (charted ? coverage.chartFound : coverage.chartMissing) = true;
        }
        if (judgeBlack && !charted && !coverage.black && !(satellite && TilesAt(GetChartTiles(), place).held)) {
            const STilesAt pictures = TilesAt(GetBackgroundTiles(), place);
            coverage.black = pictures.held ? pictures.black : built.ContainsPoint(place);
        }
        const bool blackKnown = !judgeBlack || coverage.black;
        const bool chartsKnown = coverage.chartType < 0 || (coverage.chartFound && coverage.chartMissing);
        return !(blackKnown && chartsKnown);
    });
    return coverage;
}
