/*
 * Loads a raster chart's index, hands out pictures from its tile files and converts between
 * positions and pixels. Load must come first, since it sets the sizes, file names and registration
 * points the rest relies on. Registration points are in full-size pixels, so conversions for other
 * zoom levels pass through level 0. Tile files are opened on demand and shared between threads:
 * one lock guards the table of open files, and each file has its own lock for reading.
 */
#include "RasterChart.h"

#include "ChartFileReader.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "MapTiles.h"
#include "PixelTruncate.h"
#include "PolygonContains.h"
#include "SecureFile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kUnknownName = "[Unknown Raster Chart]";
// The chart's own bounds start from these, wider than any list's.
constexpr double kChartBoundsStart = 999999999;

std::string ChartFile(const std::string& folder, const std::string& name, const char* suffix)
{
    return folder + "\\" + name + suffix;
}

int ScaleAxis(int value, int from, int to)
{
    // Dividing as double keeps the fraction and avoids integer overflow: 1000 of 8000 scaled to
    // 4000 gives 500. The result is cut toward zero.
    return TruncatePixel(double(value) / from * to);
}

} // namespace

CRasterChart::CRasterChart()
{
    m_widths.fill(-1);
    m_heights.fill(-1);
    m_columns.fill(-1);
    m_rows.fill(-1);
}

CRasterChart::~CRasterChart()
{
    for (int zoom = 0; zoom < kZoomLevels; ++zoom)
        CloseTileFile(zoom);
}

std::size_t CRasterChart::Level(int zoom)
{
    // Checked before the index becomes unsigned, so a negative zoom is refused and never reaches
    // the arrays.
    if (zoom < 0 || zoom >= kZoomLevels)
        throw std::out_of_range("raster zoom index");
    return static_cast<std::size_t>(zoom);
}

void CRasterChart::Load(const std::string& folder, const std::string& name, int openMode)
{
    m_nOpenMode = openMode;
    // Stands for indexes up to version 2, which carry no tile size of their own.
    m_nTileSize = kDefaultTileSize;
    m_strTilePath = ChartFile(folder, name, ".SED");
    m_strIndexPath = ChartFile(folder, name, ".SEI2");
    m_zoomFiles = {m_strTilePath, ChartFile(folder, name, "2.SED"), ChartFile(folder, name, "3.SED"),
                   ChartFile(folder, name, "4.SED"), ChartFile(folder, name, "5.SED")};
    try {
        CSecureFile file;
        file.OpenDataFile(m_strIndexPath, openMode == 1 ? 1 : 0, 0);
        CChartFileReader reader(file);
        ReadIndex(reader);
    } catch (const CFileException&) {
        // Whatever went wrong, a missing index or one with impossible sizes, callers get the same
        // error with the index's path.
        throw CFileException(CFileException::fileNotFound, m_strIndexPath, -1);
    }
    // Reached by version 1 indexes, which hold no name, as well as by empty names.
    if (m_strName.empty())
        m_strName = kUnknownName;
    // Needs the registration points, so it follows ReadIndex.
    m_pixelsPerNm = ComputePixelsPerNm();
}

void CRasterChart::ReadIndex(CChartFileReader& reader)
{
    m_nVersion = reader.ReadInt32();
    // The index stores one whole array after another, so this order is part of the format.
    for (auto* sizes : {&m_columns, &m_rows, &m_widths, &m_heights})
        for (std::int32_t& value : *sizes)
            value = reader.ReadInt32();
    // Version 1 has neither field, version 2 only the name, later ones the tile size and then the
    // name.
    if (m_nVersion > 2)
        m_nTileSize = reader.ReadInt32();
    if (m_nVersion > 1)
        m_strName = reader.ReadString();
    for (int field = 0; field < 4; ++field)
        reader.ReadInt32();   // the chart's date and a reserved word
    m_grid.ReadBinary(reader);
    m_outline.ReadBinary(reader);
    m_bHasSection = true;

    const auto inRange = [](std::int32_t value, std::int32_t low, std::int32_t high) {
        return value >= low && value <= high;
    };
    // The tile size is tested first because the limits below divide by it: once sane is false, the
    // && stops before the division, so a size of 0 does no harm.
    bool sane = inRange(m_nTileSize, 1, kMaxTileSize);
    for (int zoom = 0; zoom < kZoomLevels; ++zoom)
        sane = sane && inRange(m_widths[zoom], 1, kMaxChartEdge) && inRange(m_heights[zoom], 1, kMaxChartEdge) &&
               inRange(m_columns[zoom], 0, kMaxChartEdge / m_nTileSize + 1) &&
               inRange(m_rows[zoom], 0, kMaxChartEdge / m_nTileSize + 1);
    if (!sane)
        reader.Fail(CFileException::invalidFile);
}

std::string CRasterChart::GetPath(bool full) const
{
    if (full)
        return m_strTilePath;
    const std::size_t slash = m_strTilePath.find_last_of('\\');
    return slash == std::string::npos ? m_strTilePath : m_strTilePath.substr(slash + 1);
}

std::shared_ptr<CMapTiles> CRasterChart::GetTileFile(int zoom)
{
    const std::size_t level = Level(zoom);
    // Held across the check and the creation, so two threads asking for the same level share one
    // file.
    std::lock_guard<std::mutex> hold(m_tileFilesLock);
    if (!m_tileFiles[level])
        m_tileFiles[level] = std::make_shared<CMapTiles>(m_zoomFiles[level], m_columns[level], m_rows[level],
                                                         m_nTileSize, m_nTileSize, 1, m_nOpenMode);
    return m_tileFiles[level];
}

std::shared_ptr<CMapTiles> CRasterChart::CurrentTileFile(std::size_t level)
{
    std::lock_guard<std::mutex> hold(m_tileFilesLock);
    // The copy is taken under the lock and keeps the file alive for the caller, even if the level
    // is closed right after.
    return m_tileFiles[level];
}

void CRasterChart::CloseTileFile(int zoom)
{
    const std::size_t level = Level(zoom);
    std::shared_ptr<CMapTiles> closed;
    {
        std::lock_guard<std::mutex> hold(m_tileFilesLock);
        // Taken out of the table first, so the table's lock is not held while waiting for a
        // reader. A GetTileFile call in the meantime opens a new file for the level.
        closed.swap(m_tileFiles[level]);
    }
    if (!closed)
        return;
    // A reader on another thread may still hold the file; its cache is
    // emptied between that reader's tiles, never under one.
    const CSingleLock fileLock = closed->ScopedLock();
    closed->FlushCache();
}

COGLImage* CRasterChart::ReadTile(CMapTiles& file, int column, int row)
{
    // Locked for one tile at a time, which lets other threads in between the tiles of a large
    // picture.
    const CSingleLock fileLock = file.ScopedLock();
    return file.LoadTileImage(column, row);
}

COGLImage* CRasterChart::GetTile(int column, int row, int zoom)
{
    // Unlike BuildRawImage this never opens a file: a level that is not open gives null.
    const std::shared_ptr<CMapTiles> file = CurrentTileFile(Level(zoom));
    return file ? ReadTile(*file, column, row) : nullptr;
}

CGDImage* CRasterChart::BuildRawImage(int left, int top, int right, int bottom, int zoom)
{
    // Held for the whole picture, whoever closes the level meanwhile.
    const std::shared_ptr<CMapTiles> file = GetTileFile(zoom);
    auto* image = new CGDImage;
    image->Create(std::max(0, right - left), std::max(0, bottom - top));
    // White remains wherever the area goes past the chart or a tile is missing.
    image->FillAll(0xFFFFFF);
    const int size = m_nTileSize;
    // With tiles of 256, left 300 and right 700 give columns 1 and 2, as the end is exclusive.
    // When left is exactly 256 the division gives column 0, whose tile then falls outside the
    // picture.
    const int firstColumn = std::max(0, (left - 1) / size);
    const int endColumn = std::min(GetColumns(zoom), right / size + 1);
    const int firstRow = std::max(0, (top - 1) / size);
    const int endRow = std::min(GetRows(zoom), bottom / size + 1);
    for (int column = firstColumn; column < endColumn; ++column)
        for (int row = firstRow; row < endRow; ++row) {
            std::unique_ptr<CGDImage> tile(ReadTile(*file, column, row));
            if (!tile)
                continue;
            // Must come before pasting, since the tile arrives in the row layout meant for OpenGL.
            tile->ConvertFromGLLayout();
            // Tiles cut by the edge get a negative offset: column 1 of 256 with left 300 is pasted
            // at -44.
            image->PasteImage(*tile, column * size - left, row * size - top, 0, 0);
        }
    return image;
}

CChartRect CRasterChart::Bounds(const CRasterRegistrationList& list)
{
    return list.GetBounds(kChartBoundsStart);
}

double CRasterChart::GetNorth(int* row) const
{
    const double north = GridBounds().GetNorth();
    // What row points to is read as the fallback, so callers must set it beforehand.
    if (row)
        *row = FirstRowAt(north, *row);
    return north;
}

double CRasterChart::GetSouth(int* row) const
{
    const double south = GridBounds().GetSouth();
    if (row)
        *row = FirstRowAt(south, *row);
    return south;
}

int CRasterChart::FirstRowAt(double latitude, int otherwise) const
{
    for (int i = 0; i < m_grid.GetSize(); ++i)
        if (m_grid.GetAt(i).GetPoint().GetLatitude() == latitude)
            return m_grid.GetAt(i).GetY();
    return otherwise;
}

double CRasterChart::GetBoundsArea() const
{
    const CChartRect bounds = GridBounds();
    return std::fabs((bounds.GetNorth() - bounds.GetSouth()) * (bounds.GetEast() - bounds.GetWest()));
}

double CRasterChart::ComputePixelsPerNm() const
{
    int northRow = 0;
    int southRow = 0;
    const double north = GetNorth(&northRow);
    const double south = GetSouth(&southRow);
    // Without registration points the bounds are just their starting values, so nothing may be
    // computed from them.
    if (m_grid.GetSize() == 0)
        return 0;
    const double middle = (GetWest() + GetEast()) / 2;
    // Both ends lie on the middle meridian, so the distance is purely north to south, like the
    // rows. Rows 100 and 6100 over 120 nm give 50 pixels per nm; a grid of no height gives 0.
    const double distance = GreatCircleDistanceNm(CChartPoint(south, middle), CChartPoint(north, middle));
    return distance > 0 ? std::fabs((double(northRow) - southRow) / distance) : 0;
}

SImagePoint CRasterChart::PointToPixel(const CChartPoint& position, int zoom) const
{
    return ScalePixelToZoom(m_grid.PointToPixel(position), zoom);
}

bool CRasterChart::ShowsPixel(double x, double y) const
{
    if (x < 0 || x >= GetWidth(0) || y < 0 || y >= GetHeight(0))
        return false;
    const auto corner = [this](int i) {
        const CRasterRegistration& point = m_outline.GetAt(i);
        return SImagePoint{point.GetX(), point.GetY()};
    };
    // Fewer than three corners enclose nothing, so the whole picture then counts as shown.
    return m_outline.GetSize() < 3 || PolygonContains(m_outline.GetSize(), corner, x, y);
}

SImagePoint CRasterChart::ScalePixelToZoom(SImagePoint fullSize, int zoom) const
{
    return {ScaleAxis(fullSize.x, m_widths[0], GetWidth(zoom)), ScaleAxis(fullSize.y, m_heights[0], GetHeight(zoom))};
}

CChartPoint CRasterChart::PixelToPoint(SImagePoint pixel, int zoom) const
{
    if (!m_bHasSection)
        return CChartPoint(0, 0);
    // The pixel is first scaled up to full size, where the registration points apply. Truncation
    // on both ways can lose a little: at widths 1000 and 300, full-size pixel 5 becomes 1, and 1
    // comes back as 3.
    return m_grid.PixelToPoint(
        {ScaleAxis(pixel.x, GetWidth(zoom), m_widths[0]), ScaleAxis(pixel.y, GetHeight(zoom), m_heights[0])});
}
