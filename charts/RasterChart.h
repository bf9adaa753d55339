#pragma once
// One installed scanned chart: its index ("<folder>\<name>.SEI2") with the
// sizes of its five zoom levels, its name and its geo-registration, and the
// five tile files that hold the scan ("<name>.SED" full size, then
// "<name>2.SED" to "<name>5.SED" smaller). Loaded once on the loader thread,
// then read from the main thread and from map build threads.

#include "OGLImage.h"
#include "RasterRegistrationList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CChartFileReader;
class CGDImage;
class CMapTiles;

class CRasterChart {
public:
    static constexpr int kZoomLevels = 5;
    static constexpr int kDefaultTileSize = 400;
    // What the index may claim: an edge of a zoom level, a tile edge, a
    // tile count across or down. Beyond these it is damaged.
    static constexpr std::int32_t kMaxChartEdge = 1 << 20;
    static constexpr std::int32_t kMaxTileSize = 4096;

    CRasterChart();
    ~CRasterChart();
    CRasterChart(const CRasterChart&) = delete;
    CRasterChart& operator=(const CRasterChart&) = delete;

    // Reads the index. Open mode 1 takes the files as data files (with their
    // container header); any other mode as plain files. An index that cannot
    // be opened, ends early or claims impossible sizes or counts throws
    // CFileException(fileNotFound, index path): the chart is not usable.
    void Load(const std::string& folder, const std::string& name, int openMode);

    // The name; a chart whose index gives none is named
    // "[Unknown Raster Chart]" when it is loaded, so that threads that look
    // charts up only read it.
    const std::string& GetChartName() const { return m_strName; }
    // The full-size tile file's path; without full, only its file name.
    std::string GetPath(bool full) const;
    const std::string& GetIndexPath() const { return m_strIndexPath; }
    int GetVersion() const { return m_nVersion; }
    int GetTileSize() const { return m_nTileSize; }
    int GetWidth(int zoom) const { return m_widths[Level(zoom)]; }
    int GetHeight(int zoom) const { return m_heights[Level(zoom)]; }
    int GetColumns(int zoom) const { return m_columns[Level(zoom)]; }
    int GetRows(int zoom) const { return m_rows[Level(zoom)]; }
    const std::string& GetZoomFileName(int zoom) const { return m_zoomFiles[Level(zoom)]; }

    // The zoom level's tile file, opened on first use (from any thread).
    // The caller shares it: a file closed by another thread while the caller
    // still reads from it goes only when the caller lets go of it.
    std::shared_ptr<CMapTiles> GetTileFile(int zoom);
    // The chart forgets the level's file; the next GetTileFile opens it anew.
    void CloseTileFile(int zoom);
    // A newly decoded tile in OpenGL layout, owned by the caller; null when
    // it is missing or does not decode, or the level's tile file is not open.
    COGLImage* GetTile(int column, int row, int zoom);
    // The pixels of the rectangle at the zoom level, in a new image owned by
    // the caller; white where the chart has no tile.
    CGDImage* BuildRawImage(int left, int top, int right, int bottom, int zoom);

    const CRasterRegistrationList& GetGrid() const { return m_grid; }
    const CRasterRegistrationList& GetOutline() const { return m_outline; }
    double GetWest() const { return GridBounds().GetWest(); }
    double GetEast() const { return GridBounds().GetEast(); }
    // North and south, with the pixel row of the first point that gives them.
    double GetNorth(int* row = nullptr) const;
    double GetSouth(int* row = nullptr) const;
    CChartRect GetOutlineBounds() const { return Bounds(m_outline); }
    double GetBoundsArea() const;
    // Full-size pixels per nautical mile along the grid's middle meridian.
    double GetPixelsPerNm() const { return m_pixelsPerNm; }

    SImagePoint PointToPixel(const CChartPoint& position, int zoom) const;
    // Whether the chart shows its full-size pixel (x, y): its scan holds it,
    // and its outline where it has one (the collar beyond is cut away on the
    // map).
    bool ShowsPixel(double x, double y) const;
    CChartPoint PixelToPoint(SImagePoint pixel, int zoom) const;
    SImagePoint ScalePixelToZoom(SImagePoint fullSize, int zoom) const;

private:
    static std::size_t Level(int zoom);
    void ReadIndex(CChartFileReader& reader);
    // The grid's bounds from the extreme start values of a chart's bounds.
    static CChartRect Bounds(const CRasterRegistrationList& list);
    CChartRect GridBounds() const { return Bounds(m_grid); }
    double ComputePixelsPerNm() const;
    // The level's file as it is now, null when it is not open.
    std::shared_ptr<CMapTiles> CurrentTileFile(std::size_t level);
    // One tile read under the file's own lock: the file is read by seeking,
    // so two threads reading it at once would mix up their tiles.
    static COGLImage* ReadTile(CMapTiles& file, int column, int row);
    // The pixel row of the first grid point on the latitude.
    int FirstRowAt(double latitude, int otherwise) const;

    std::string m_strTilePath;
    std::string m_strIndexPath;
    std::int32_t m_nVersion = 0;
    std::array<std::int32_t, kZoomLevels> m_widths;
    std::array<std::int32_t, kZoomLevels> m_heights;
    std::array<std::int32_t, kZoomLevels> m_columns;
    std::array<std::int32_t, kZoomLevels> m_rows;
    std::string m_strName;
    bool m_bHasSection = false;
    CRasterRegistrationList m_grid;
    CRasterRegistrationList m_outline;
    std::int32_t m_nTileSize = kDefaultTileSize;
    std::array<std::string, kZoomLevels> m_zoomFiles;
    int m_nOpenMode = 1;
    double m_pixelsPerNm = 0;
    // Guards the tile file slots, which the main thread and build threads
    // open, read and close at the same time. A reader holds its own share of
    // the file for the whole read.
    std::mutex m_tileFilesLock;
    std::array<std::shared_ptr<CMapTiles>, kZoomLevels> m_tileFiles;
};
