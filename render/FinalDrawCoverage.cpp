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
#include <cmath>
#include <optional>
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
// pictures over terrain relief are).
struct STilesAt {
    bool held = false;
    bool black = false;
};

// The tiles of a list by the cells of a grid of latitude and longitude over
// the window's ground, so that a place is looked for among the few tiles of
// its cell rather than the whole list. Places beyond the grid (a window
// whose edges bulge past its lattice's box) are looked for in every tile.
class CTileIndex {
public:
    CTileIndex(const CTextureTileList& tiles, const std::vector<CChartPoint>& ground)
        : m_tiles(tiles), m_cells(kCells * kCells)
    {
        m_reference = ground.front().GetLongitude();
        m_west = m_east = Turned(m_reference);
        m_south = m_north = ground.front().GetLatitude();
        for (const CChartPoint& place : ground) {
            m_west = std::min(m_west, Turned(place.GetLongitude()));
            m_east = std::max(m_east, Turned(place.GetLongitude()));
            m_south = std::min(m_south, place.GetLatitude());
            m_north = std::max(m_north, place.GetLatitude());
        }
        for (int i = 0; i < tiles.GetSize(); ++i)
            Add(tiles.TileAt(i));
    }
    STilesAt At(const CChartPoint& place) const
    {
        const double longitude = Turned(place.GetLongitude());
        const double latitude = place.GetLatitude();
        STilesAt found;
        const auto look = [&](const CTextureTile* tile) {
            if (tile->Holds(place)) {
                found.held = true;
                found.black = tile->IsBlackAt(place);
            }
            return found.black;
        };
        if (longitude < m_west || longitude > m_east || latitude < m_south || latitude > m_north) {
            for (int i = 0; i < m_tiles.GetSize() && !found.black; ++i)
                look(m_tiles.TileAt(i));
        } else {
            const auto& cell = m_cells[static_cast<std::size_t>(Row(latitude) * kCells + Column(longitude))];
            std::find_if(cell.begin(), cell.end(), look);
        }
        return found;
    }

private:
    static constexpr int kCells = 16;

    // The longitude turned into the half turn either side of the reference.
    double Turned(double longitude) const
    {
        return longitude - 360 * std::floor((longitude - m_reference + 180) / 360);
    }
    static int Cell(double at, double low, double high)
    {
        return high > low ? std::clamp(static_cast<int>((at - low) / (high - low) * kCells), 0, kCells - 1) : 0;
    }
    int Column(double longitude) const { return Cell(longitude, m_west, m_east); }
    int Row(double latitude) const { return Cell(latitude, m_south, m_north); }
    // The tile into every cell it may hold a place of, on every turn of its
    // longitudes that meets the grid.
    void Add(const CTextureTile* tile)
    {
        const double west = tile->GetNorthWest().GetLongitude();
        const double east = tile->GetNorthEast().GetLongitude();
        const double north = tile->GetNorthWest().GetLatitude();
        const double south = tile->GetSouthWest().GetLatitude();
        if (north < m_south || south > m_north)
            return;
        const int firstTurn = static_cast<int>(std::floor((m_west - east) / 360));
        const int lastTurn = static_cast<int>(std::ceil((m_east - west) / 360));
        for (int turn = firstTurn; turn <= lastTurn; ++turn) {
            const double turnedWest = west + 360.0 * turn;
            const double turnedEast = east + 360.0 * turn;
            if (turnedEast < m_west || turnedWest > m_east)
                continue;
            for (int row = Row(std::max(south, m_south)); row <= Row(std::min(north, m_north)); ++row)
                for (int column = Column(std::max(turnedWest, m_west)); column <= Column(std::min(turnedEast, m_east));
                     ++column)
                    m_cells[static_cast<std::size_t>(row * kCells + column)].push_back(tile);
        }
    }

    const CTextureTileList& m_tiles;
    double m_reference;
    double m_west;
    double m_east;
    double m_south;
    double m_north;
    std::vector<std::vector<const CTextureTile*>> m_cells;
};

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
    // The window's ground, on its lattice and edges, that the tiles' grids span.
    std::vector<CChartPoint> ground;
    for (int row = 0; row <= 4; ++row)
        for (int column = 0; column <= 4; ++column)
            ground.push_back(placeAt(pictureSize.cx * column / 4.0, pictureSize.cy * row / 4.0));
    const CTileIndex backgroundTiles(GetBackgroundTiles(), ground);
    // The chart tiles count on a satellite map only.
    const bool satellite = kind == BackgroundKind::kSatellite;
    std::optional<CTileIndex> chartTiles;
    if (satellite)
        chartTiles.emplace(GetChartTiles(), ground);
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
        if (judgeBlack && !charted && !coverage.black && !(satellite && chartTiles->At(place).held)) {
            const STilesAt pictures = backgroundTiles.At(place);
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
