// What a frame's background leaves uncovered in the window, judged at the
// window's own places as the frame draws them: through the shown build's
// mapping, which runs on past the build's area for a view moved on since,
// and turned with a track-up map. The build's margins around the window are
// never judged.

#include "FinalDraw.h"
#include "FinalDrawFrame.h"
#include "LayerKeyWriter.h"

#include "BackgroundKinds.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "ChartGlobals.h"
#include "OGLBackgroundLayer.h"
#include "RasterChart.h"
#include "RasterList.h"
#include "RasterRegistration.h"
#include "TextureTile.h"
#include "WindowPart.h"

#include <algorithm>
#include <vector>

namespace {

// The window's places judged lie at most this many pixels apart, its edge
// pixels among them.
constexpr int kSampleStepPx = 16;
// A chart's pixels are projected at the window's places this far apart and
// interpolated between: its mapping is all but straight over so short a
// run, and a projection costs as much as a hundred interpolations.
constexpr int kLatticeStepPx = 128;

// A chart's full-size pixels under the window's places.
class CChartUnderWindow {
public:
    template <class PlaceAt>
    CChartUnderWindow(const CRasterChart& chart, SIZE window, PlaceAt placeAt)
        : m_chart(chart), m_window(window), m_columns((window.cx + kLatticeStepPx - 1) / kLatticeStepPx + 1),
          m_rows((window.cy + kLatticeStepPx - 1) / kLatticeStepPx + 1), m_box(chart.GetOutlineBounds()),
          m_boxed(chart.GetOutline().GetSize() >= 3)
    {
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_columns; ++column)
                m_pixels.push_back(chart.PointToPixel(placeAt(Edge(column, window.cx), Edge(row, window.cy)), 0));
    }
    // Whether the chart shows at the window's point (x, y), over the place.
    bool Shows(double x, double y, const CChartPoint& place) const
    {
        // Beyond the outline's box, and so beyond the lattice's straight runs
        // of a chart far away, nothing is projected.
        if (m_boxed && !m_box.ContainsPoint(CRasterRegistration::InWesternForm(place)))
            return false;
        const int column = std::min(static_cast<int>(x) / kLatticeStepPx, m_columns - 2);
        const int row = std::min(static_cast<int>(y) / kLatticeStepPx, m_rows - 2);
        const double across = Fraction(x, column, m_window.cx);
        const double down = Fraction(y, row, m_window.cy);
        const auto at = [&](int c, int r) { return m_pixels[static_cast<std::size_t>(r * m_columns + c)]; };
        const auto blend = [&](auto axis) {
            const double top = axis(at(column, row)) + across * (axis(at(column + 1, row)) - axis(at(column, row)));
            const double bottom =
                axis(at(column, row + 1)) + across * (axis(at(column + 1, row + 1)) - axis(at(column, row + 1)));
            return top + down * (bottom - top);
        };
        return m_chart.ShowsPixel(blend([](SImagePoint p) { return p.x; }), blend([](SImagePoint p) { return p.y; }));
    }

private:
    // The lattice's line i across a side of that length.
    static double Edge(int i, int length) { return std::min(i * kLatticeStepPx, length); }
    // How far at lies from line i to line i + 1.
    static double Fraction(double at, int i, int length)
    {
        return (at - Edge(i, length)) / (Edge(i + 1, length) - Edge(i, length));
    }

    const CRasterChart& m_chart;
    SIZE m_window;
    int m_columns;
    int m_rows;
    CChartRect m_box;
    bool m_boxed;
    std::vector<SImagePoint> m_pixels;
};

// How the tiles of a list show a place: whether any holds it, and whether
// one that does is black there (drawn over the others, as the light
// pictures over terrain relief are). A tile whose picture the driver
// refused shows nothing.
struct STilesAt {
    bool held = false;
    bool black = false;
};

STilesAt TilesAt(const CTextureTileList& tiles, const CChartPoint& place)
{
    STilesAt found;
    for (int i = 0; i < tiles.GetSize() && !found.black; ++i)
        if (const CTextureTile* tile = tiles.TileAt(i); tile->HasPicture() && tile->Holds(place)) {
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
    const auto placeAt = [&](double x, double y) {
        const POINT at = window.PictureAt(x, y);
        CChartPoint place;
        mapping->PixelToPoint({origin.x + at.x, origin.y + at.y}, place);
        return place;
    };
    std::vector<CChartUnderWindow> near;
    if (coverage.chartType >= 0) {
        const CChartPoint corners[4] = {placeAt(0, 0), placeAt(pictureSize.cx, 0), placeAt(0, pictureSize.cy),
                                        placeAt(pictureSize.cx, pictureSize.cy)};
        const auto [south, north] = std::minmax({corners[0].GetLatitude(), corners[1].GetLatitude(),
                                                 corners[2].GetLatitude(), corners[3].GetLatitude()});
        const auto [west, east] = std::minmax({corners[0].GetLongitude(), corners[1].GetLongitude(),
                                               corners[2].GetLongitude(), corners[3].GetLongitude()});
        const CChartRect box(west, east, north, south);
        for (const CRasterChart* chart : charts->GetChartsInRect(coverage.chartType, box))
            if (chart)
                near.emplace_back(*chart, pictureSize, placeAt);
    }
    // The chart tiles count on a satellite map only.
    const bool satellite = kind == BackgroundKind::kSatellite;
    // The build looked for pictures in its area only: ground beyond it, in
    // a view moved on since, is still to come rather than without pictures.
    const CChartRect built = builder.GetViewChartRect();
    // What the window's own controls cover of it the pilot does not see.
    const SIZE shown{std::max(1, pictureSize.cx - m_coveredRightPx), std::max(1, pictureSize.cy - m_coveredBottomPx)};
    window.ForEachSample(kSampleStepPx, shown, [&](double x, double y) {
        const CChartPoint place = placeAt(x, y);
        bool charted = false;
        if (coverage.chartType >= 0) {
            charted = std::any_of(near.begin(), near.end(),
                                  [&](const CChartUnderWindow& chart) { return chart.Shows(x, y, place); });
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

CBaseLayerCache::Key CFinalDraw::CoverageKey(const SFrame& frame)
{
    CBaseLayerCache::Key key;
    CLayerKeyWriter words(key);
    const CBuildImageBase& builder = frame.builder;
    words.Add(&builder);
    words.Add(builder.GetBuildSerial());
    words.Add(builder.GetImageCoords());
    words.Add(builder.GetBackgroundKind());
    words.Add(builder.GetMapTiles() != nullptr);
    words.Add(theRasterList.load());
    words.Add(frame.origin);
    words.Add(POINT{frame.pictureSize.cx, frame.pictureSize.cy});
    words.Add(frame.angleDeg);
    words.Add(POINT{m_coveredRightPx, m_coveredBottomPx});
    words.Add(m_terrainUnavailable);
    // A tile keeps its place and its black from the build that adds it.
    for (const CTextureTileList* tiles : {static_cast<CTextureTileList*>(&GetBackgroundTiles()), &GetChartTiles()}) {
        words.Add(tiles->GetSize());
        for (int i = 0; i < tiles->GetSize(); ++i) {
            const CTextureTile* tile = tiles->TileAt(i);
            words.Add(tile);
            words.Add(tile->GetKind());
            words.Add(tile->GetLevel());
            words.Add(POINT{tile->GetColumn(), tile->GetRow()});
        }
    }
    return key;
}
