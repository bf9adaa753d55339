// The raster pass of the OpenGL background: the tiles of the installed
// scanned charts of the background kind's chart type that cover the view,
// each cut to its chart's outline, over the background pictures.

#include "OGLBackgroundLayer.h"

#include "BackgroundKinds.h"
#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "FileException.h"
#include "FinalDraw.h"
#include "HiddenGround.h"
#include "MapTiles.h"
#include "OGLImage.h"
#include "RasterChart.h"
#include "RasterList.h"
#include "RasterTileMask.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace {

constexpr int kFirstRasterKind = BackgroundKind::kFirstChart;
constexpr int kLastRasterKind = BackgroundKind::kLastChart;
constexpr int kSatelliteBackgroundKind = BackgroundKind::kSatellite;
// Whole tiles kept around the view's box: two before, three after.
constexpr int kTilesBefore = 2;
constexpr int kTilesAfter = 3;

// The chart's pixel box at a zoom index that holds the view's four corners.
SImageRect ViewBox(const CRasterChart& chart, const CChartRect& view, int index)
{
    const SImagePoint northWest = chart.PointToPixel(CChartPoint(view.GetNorth(), view.GetWest()), index);
    const SImagePoint northEast = chart.PointToPixel(CChartPoint(view.GetNorth(), view.GetEast()), index);
    const SImagePoint southWest = chart.PointToPixel(CChartPoint(view.GetSouth(), view.GetWest()), index);
    const SImagePoint southEast = chart.PointToPixel(CChartPoint(view.GetSouth(), view.GetEast()), index);
    return {std::min(northWest.x, southWest.x), std::min(northWest.y, northEast.y),
            std::max(northEast.x, southEast.x), std::max(southWest.y, southEast.y)};
}

bool Intersects(const SImageRect& a, const SImageRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// A chart's path joins the chart root's separators with the data set's own
// ("\"); either may mark the US folder.
bool IsUSChartPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path.find("\\US\\") != std::string::npos;
}

// One pass's work on the charts: the view, the renderer and the mask the
// tiles are cut with.
class CRasterTileBuild {
public:
    // markOnly: the tiles held already are marked, no file's picture read.
    CRasterTileBuild(CFinalDraw& renderer, const CChartRect& view, const CChartCoordObject* mapping, int zoomLevel,
                     int chartType, bool markOnly)
        : m_renderer(renderer), m_view(view), m_zoomLevel(zoomLevel), m_chartType(chartType), m_markOnly(markOnly),
          m_hidden(mapping)
    {
    }

    void AddChart(CRasterChart& chart)
    {
        const double sortValue = COGLBackgroundLayer::RasterSortValue(chart);
        const int index = COGLBackgroundLayer::RasterZoomIndex(chart.GetPixelsPerNm(), m_zoomLevel);
        // Held for the whole pass: another builder leaving this chart closes
        // the chart's file, which then stays open for this pass alone.
        const std::shared_ptr<CMapTiles> file = chart.GetTileFile(index);
        if (!file || !file->HasFile() || file->GetTileWidth() < 1 || file->GetTileHeight() < 1)
            return;
        const int width = file->GetTileWidth();
        const int height = file->GetTileHeight();
        const SImageRect box = ViewBox(chart, m_view, index);
        const int firstColumn = std::max(0, box.left / width - kTilesBefore);
        const int endColumn = std::min(file->GetColumns(), box.right / width + kTilesAfter);
        const int firstRow = std::max(0, box.top / height - kTilesBefore);
        const int endRow = std::min(file->GetRows(), box.bottom / height + kTilesAfter);
        for (int row = firstRow; row < endRow; ++row)
            for (int column = firstColumn; column < endColumn; ++column) {
                const SImageRect cell{width * column, height * row, width * (column + 1), height * (row + 1)};
                const CSingleLock lock = m_renderer.ScopedLock();
                CTextureTile* tile = m_renderer.FindChartTile(index, &chart, column, row);
                if (!tile && Intersects(cell, box) && !m_markOnly)
                    tile = MakeTile(chart, *file, index, column, row, cell, sortValue);
                // A tile beyond the scan's edge holds ground the chart does
                // not show, which the paper under it tells the frames of.
                if (tile && tile->IsOpaque() && cell.right <= chart.GetWidth(index)
                    && cell.bottom <= chart.GetHeight(index)) {
                    const CChartPoint corners[4] = {tile->GetNorthWest(), tile->GetNorthEast(), tile->GetSouthWest(),
                                                    tile->GetSouthEast()};
                    m_hidden.AddOpaqueQuad(corners);
                }
            }
    }

    // The ground the opaque tiles found or made so far hide.
    const CHiddenGround& Hidden() const { return m_hidden; }

private:
    // The chart's tile of the cell, cut to the outline and handed to the
    // renderer; null when it cannot be read.
    CTextureTile* MakeTile(CRasterChart& chart, CMapTiles& file, int index, int column, int row, const SImageRect& cell,
                           double sortValue)
    {
        std::unique_ptr<COGLImage> picture;
        {
            const CSingleLock fileLock = file.ScopedLock();
            picture.reset(file.LoadTileImage(column, row));
        }
        if (!picture)
            return nullptr;
        m_mask.Apply(*picture, chart, index, {cell.left, cell.top});
        auto* tile = new CTextureTile;
        tile->SetGLImage(picture.release(), chart.PixelToPoint({cell.left, cell.top}, index),
                         chart.PixelToPoint({cell.right, cell.top}, index),
                         chart.PixelToPoint({cell.left, cell.bottom}, index),
                         chart.PixelToPoint({cell.right, cell.bottom}, index));
        tile->SetKeys(index, &chart, m_chartType, column, row, sortValue);
        tile->NoteOpaque();
        m_renderer.AddChartTile(tile);
        m_renderer.LoadTileTexture(*tile);
        return tile;
    }

    CFinalDraw& m_renderer;
    const CChartRect m_view;
    const int m_zoomLevel;
    const int m_chartType;
    const bool m_markOnly;
    CRasterTileMask m_mask;
    CHiddenGround m_hidden;
};

} // namespace

bool COGLBackgroundLayer::IsRasterKind(int kind)
{
    return (kind >= kFirstRasterKind && kind <= kLastRasterKind) || kind > kSatelliteBackgroundKind;
}

int COGLBackgroundLayer::RasterChartType(int kind)
{
    switch (kind) {
    case 8: return CRasterList::kSectional;
    case 9: return CRasterList::kWAC;
    case 10: return CRasterList::kTerminalArea;
    case 11: return CRasterList::kLowEnroute;
    case 12: return CRasterList::kHighEnroute;
    default: return -1;
    }
}

int COGLBackgroundLayer::RasterZoomIndex(double pixelsPerNm, int zoomLevel)
{
    // Per band of pixels per nautical mile, the lowest zoom level of zoom
    // indexes 0 to 3; below the last, index 4.
    struct Band {
        double below;
        std::array<int, 4> lowestZoom;
    };
    static constexpr Band kBands[] = {
        {2, {3, 2, 1, INT_MIN}}, {10, {6, 4, 3, 2}}, {20, {5, 4, 3, 2}}, {40, {6, 5, 4, 3}}, {1e300, {7, 6, 5, 4}},
    };
    const Band* band = std::find_if(std::begin(kBands), std::end(kBands) - 1,
                                    [&](const Band& b) { return pixelsPerNm < b.below; });
    const auto found = std::find_if(band->lowestZoom.begin(), band->lowestZoom.end(),
                                    [&](int lowest) { return zoomLevel >= lowest; });
    return static_cast<int>(found - band->lowestZoom.begin());
}

double COGLBackgroundLayer::RasterSortValue(const CRasterChart& chart)
{
    const double area = chart.GetBoundsArea();
    return IsUSChartPath(chart.GetPath(true)) ? area : 2 * area;
}

void COGLBackgroundLayer::BuildRasterTiles(CBuildImageBase& builder)
{
    CFinalDraw* renderer = builder.GetRenderer();
    const CRasterList* charts = theRasterList.load();
    if (!renderer || !charts)
        return;
    const int chartType = RasterChartType(builder.GetBackgroundKind());
    {
        const CSingleLock lock = renderer->ScopedLock();
        renderer->UnmarkChartTilesExcept(0, chartType);
        renderer->UnmarkOverlayTiles();
    }
    const CChartRect view = builder.GetViewChartRect();
    CRasterTileBuild build(*renderer, view, builder.GetImageCoords(), builder.GetZoomLevel(), chartType, m_markOnly);
    for (CRasterChart* chart : charts->GetChartsInRect(chartType, view)) {
        if (!chart)
            break;
        // A damaged chart is left out; the others are still drawn.
        try {
            build.AddChart(*chart);
        } catch (const CFileException&) {
        }
    }
    // The charts first: the paper their opaque tiles hide is never read.
    BuildBackgroundTiles(builder, &build.Hidden());
}
