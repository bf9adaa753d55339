/*
 * Walks a trip's points along great circles, sets a mark every kStepNm and stores the ground
 * height in feet under it. SampleRoute clears the list and the remembered tile, holds the tile
 * store's lock and hands over to SamplePoints, which measures out the marks and calls AddSample
 * for each. AddSample turns the position into a pixel of the world grid, finds its tile and reads
 * the height there.
 */
#include "TerrainList.h"

#include "ChartRect.h"
#include "EntireRouteList.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "MapTiles.h"
#include "TerrainObject.h"
#include "TerrainTilesList.h"
#include "Waypoint.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kTileSize = 512;
constexpr double kFeetPerMetre = 1 / 0.3048;

} // namespace

CTerrainList::CTerrainList() : m_grid(CChartRect(-180, 180, 90, -90), RECT{0, 0, 10800, 5400}) {}

CTerrainList::~CTerrainList()
{
    DeleteAll();
}

int CTerrainList::MetresToFeet(int metres)
{
    return static_cast<int>(std::lround(metres * kFeetPerMetre));
}

const CTerrainObject* CTerrainList::SampleAt(int index) const
{
    return index >= 0 && index < GetSize() ? static_cast<const CTerrainObject*>(GetAt(index)) : nullptr;
}

void CTerrainList::AddSample(const CChartPoint& position, double alongNm, CMapTiles* tiles)
{
    const POINT pixel = m_grid.PointToPixel(position);
    // Tested before the division, which truncates toward zero: pixel -5 would give column 0 and
    // pass as part of the grid.
    if (pixel.x < 0 || pixel.y < 0)
        return;
    const int column = pixel.x / kTileSize;
    const int row = pixel.y / kTileSize;
    // A tile is kept while the marks stay on it; after a null result the next mark asks again.
    if (tiles && (!m_pTile || column != m_tileColumn || row != m_tileRow)) {
        m_pTile = tiles->GetTileImage(column, row, true);
        m_tileColumn = column;
        m_tileRow = row;
    }
    int metres = 0;
    if (m_pTile && m_pTile->HasImage()) {
        const int x = pixel.x - kTileSize * column;
        const int y = pixel.y - kTileSize * row;
        if (x >= m_pTile->GetWidth() || y >= m_pTile->GetHeight())
            return;
        // The low 16 bits are a signed height: 0xFFFE becomes -2 m, not 65534.
        metres = static_cast<std::int16_t>(m_pTile->GetPixel(x, y) & 0xFFFF);
        // Ground beyond the data set's area is drawn as it was before the
        // files marked it.
        if (metres == CTerrainTilesList::kNoElevation)
            metres = 0;
    } else if (m_pTile == nullptr && GetSize() > 0) {
        // An empty list does not get here: its first sample is stored at 0 feet even without a
        // tile.
        return;   // a missing tile: no sample for this mark
    }
    Add(new CTerrainObject(position, alongNm, pixel, MetresToFeet(metres)));
}

void CTerrainList::SampleRoute(const CEntireRouteList& trip, CMapTiles* tiles)
{
    DeleteAll();
    m_pTile = nullptr;
    m_tileColumn = m_tileRow = -1;
    const std::vector<CWaypoint*> points = trip.GetWaypoints();
    if (points.empty())
        return;
    if (tiles) {
        const CSingleLock lock = tiles->ScopedLock();
        SamplePoints(points, tiles);
    } else {
        SamplePoints(points, nullptr);
    }
}

void CTerrainList::SamplePoints(const std::vector<CWaypoint*>& points, CMapTiles* tiles)
{
    double alongNm = 0;
    AddSample(points.front()->GetPosition(), alongNm, tiles);
    // The distance covered since the last mark, kept across corners. With legs of 3 and 2 nm, the
    // first gives a mark at 2 nm and leaves carry 1, so the next mark lies 1 nm into the second
    // leg, at 4 nm in all.
    double carry = 0;
    CChartPoint from = points.front()->GetPosition();
    for (size_t i = 1; i < points.size(); ++i) {
        const CChartPoint& to = points[i]->GetPosition();
        for (;;) {
            const double distance = GreatCircleDistanceNm(from, to);
            if (!std::isfinite(distance))
                break;   // a point that is no place on earth: the next leg starts from the last real one
            if (distance + carry < kStepNm) {
                carry += distance;
                from = to;
                break;
            }
            from = GreatCirclePointAtDistance(from, to, kStepNm - carry);
            carry = 0;
            alongNm += kStepNm;
            AddSample(from, alongNm, tiles);
        }
    }
}
