/*
 * Fills a grid of signed 16-bit elevations from one level of terrain tiles and turns elevations
 * into pixel colours. FillElevations writes only the samples, so a painting call has to follow
 * before the picture shows them. Two of the painting methods read these samples; the other two
 * take their elevations from the caller and share PaintWarnings. Each painting method starts by
 * filling the picture with a key colour, so pixels it does not reach keep that key.
 */
#include "TAWSImage.h"

#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "ColorList.h"
#include "Elevation.h"
#include "ElevationColors.h"
#include "MapTiles.h"
#include "TerrainTilesList.h"

#include <algorithm>
#include <memory>

CTAWSImage::CTAWSImage(int width, int height, bool withSamples) : CGDImage(width, height)
{
    // HasSamples tells by the vector being empty, so a picture without any pixels has no samples
    // even when they are asked for.
    if (withSamples && GetWidth() > 0 && GetHeight() > 0)
        m_samples.assign(static_cast<size_t>(GetWidth()) * static_cast<size_t>(GetHeight()), 0);
}

bool CTAWSImage::FillElevations(CTerrainTilesList& terrain, const CChartCoordObject& coords, int level)
{
    CMapTiles* tiles = terrain.GetTiles(level);
    const CChartCoordObject* levelCoords = terrain.GetLevelCoords(level);
    if (!tiles || !levelCoords || !tiles->HasFile())
        return false;
    const int width = GetWidth();
    const int height = GetHeight();
    // The result speaks only of the terrain file: with the file there but nothing to fill, this is
    // still true.
    if (!HasSamples() || width <= 0 || height <= 0)
        return true;

    CChartRect area;
    coords.PixelRectToChartRect(coords.GetPixelRect(), area);
    // Degrees of latitude from one picture row to the next: an area 2 degrees high over 400 rows
    // gives 0.005.
    const double latitudeStep = (area.GetNorth() - area.GetSouth()) / coords.GetPixelHeight();
    const int levelWidth = levelCoords->GetPixelWidth();
    const int levelHeight = levelCoords->GetPixelHeight();
    constexpr int kTile = CTerrainTilesList::kTileSize;

    // The level maps longitude linearly: every row starts at the same level
    // column, and rows go down the level as the latitude falls.
    std::vector<int> levelRows(static_cast<size_t>(height));
    int startX = 0;
    double latitude = area.GetNorth();
    for (int row = 0; row < height; ++row, latitude -= latitudeStep) {
        const POINT start = levelCoords->PointToPixel(CChartPoint(latitude, area.GetWest()));
        levelRows[row] = start.y;
        startX = start.x;
    }
    // Integer division rounds toward zero, so without the test for negative rows, level row -1
    // would pass for a row of tile row 0.
    const auto onLevel = [&](int row) { return levelRows[row] >= 0 && levelRows[row] < levelHeight; };

    // A run of rows within one row of tiles reads each of its tiles once
    // however wide the picture: the file keeps only a few decoded tiles.
    const CSingleLock lock = tiles->ScopedLock();
    // A run is the rows first to end - 1. It starts with one row, so the loop moves on even when
    // that row is off the level. If tiles were 256 pixels high, level rows 254, 255, 256 would
    // give a run of two rows and then a run of one.
    for (int first = 0, end = 1; first < height; first = end, end = first + 1) {
        if (!onLevel(first))
            continue;
        const int tileRow = levelRows[first] / kTile;
        while (end < height && onLevel(end) && levelRows[end] / kTile == tileRow)
            ++end;
        for (int column = 0; column < width;) {
            const int x = startX + column;
            if (x < 0 || x >= levelWidth) {
                for (int row = first; row < end; ++row)
                    m_samples[Index(column, row)] = 0;
                ++column;
                continue;
            }
            const int tileColumn = x / kTile;
            // First picture column past this tile, the picture or the level, whichever ends
            // soonest. If tiles were 256 wide, startX 200 and width 400 would give spans ending at
            // columns 56, 312 and 400 on a wide enough level. As x lies on the level and in this
            // tile, spanEnd is beyond column and the loop moves on.
            const int spanEnd = std::min({width, (tileColumn + 1) * kTile - startX, levelWidth - startX});
            // A tile the file does not hold (open sea, beyond the covered
            // area) reads 0; the row goes on, since the next tile may be land.
            const CGDImage* tile = tiles->GetTileImage(tileColumn, tileRow, true);
            for (int row = first; row < end; ++row) {
                const int yInTile = levelRows[row] - kTile * tileRow;
                std::int16_t* samples = &m_samples[Index(0, row)];
                for (int at = column; at < spanEnd; ++at) {
                    const int xInTile = startX + at - kTile * tileColumn;
                    // A tile image may be smaller than a full tile; the places past its edge read
                    // 0.
                    const bool inside = tile && xInTile < tile->GetWidth() && yInTile < tile->GetHeight();
                    // The low 16 bits of a tile pixel are the elevation in two's complement:
                    // 0xFFF6 becomes -10.
                    samples[at] = inside ? static_cast<std::int16_t>(tile->GetPixel(xInTile, yInTile) & 0xFFFF) : 0;
                }
            }
            column = spanEnd;
        }
    }
    return true;
}

void CTAWSImage::ColorByElevation()
{
    const std::unique_ptr<CColorList> ramp(MakeElevationRamp());
    FillAll(kClearKey);
    if (HasSamples()) {
        for (int y = 0; y < GetHeight(); ++y) {
            int* pixels = Row(y);
            const std::int16_t* samples = &m_samples[Index(0, y)];
            for (int x = 0; x < GetWidth(); ++x)
                pixels[x] = ElevationColor(samples[x], *ramp);
        }
    }
    // Has to stay behind the last use of the ramp's colours; the unique_ptr then deletes the list
    // object itself.
    ramp->DeleteAll();
}

void CTAWSImage::ColorTaws(const CElevation& altitude)
{
    FillAll(kClearKey);
    if (!HasSamples())
        return;
    // The fraction is cut off: 1000 feet is 304.8 m and counts as 304, so terrain from 272 m up is
    // red and from 11 to 271 m yellow.
    const int metres = static_cast<std::int16_t>(static_cast<int>(altitude.GetValue(CElevation::Metres)));
    for (int y = 0; y < GetHeight(); ++y) {
        int* pixels = Row(y);
        const std::int16_t* samples = &m_samples[Index(0, y)];
        for (int x = 0; x < GetWidth(); ++x)
            pixels[x] = WarningColor(samples[x], metres, kClearKey);
    }
}

template <class ElevationAt>
void CTAWSImage::PaintWarnings(int width, int height, ElevationAt elevationAt, std::int16_t altitudeMetres)
{
    FillAll(kImageClearKey);
    // Limited to the smaller of both sizes, so elevationAt is never asked for a place outside its
    // source and no pixel is written outside the picture.
    width = std::min(GetWidth(), width);
    height = std::min(GetHeight(), height);
    for (int y = 0; y < height; ++y) {
        int* pixels = Row(y);
        for (int x = 0; x < width; ++x)
            pixels[x] = WarningColor(elevationAt(x, y), altitudeMetres, kImageClearKey);
    }
}

void CTAWSImage::ColorTawsFromImage(const CGDImage& elevations, std::int16_t altitudeMetres)
{
    PaintWarnings(elevations.GetWidth(), elevations.GetHeight(),
                  [&](int x, int y) { return static_cast<std::int16_t>(elevations.GetPixel(x, y) & 0xFFFF); },
                  altitudeMetres);
}

void CTAWSImage::ColorTawsFromSamples(const std::vector<std::int16_t>& elevations, int width,
                                      std::int16_t altitudeMetres)
{
    // Only whole rows count: 10 elevations in rows of 4 give a height of 2 and the last two are
    // not read. A width of 0 or less gives height 0, which avoids the division and leaves the
    // whole picture clear.
    const int height = width > 0 ? static_cast<int>(elevations.size() / static_cast<size_t>(width)) : 0;
    PaintWarnings(width, height,
                  [&](int x, int y) { return elevations[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; },
                  altitudeMetres);
}
