#pragma once
// The terrain under a trip, sampled every 2 nm along its points from the
// terrain tiles of level 3 (30 pixels per degree). The marks lie every 2 nm
// along the route; a mark whose tile is missing has no sample, so each sample
// keeps its own distance along the route.

#include "ChartCoordObject.h"
#include "CoreList.h"

#include <vector>

class CEntireRouteList;
class CGDImage;
class CMapTiles;
class CTerrainObject;
class CWaypoint;

class CTerrainList : public CCoreList {
public:
    static constexpr double kStepNm = 2.0;
    static constexpr int kLevel = 3;

    CTerrainList();
    ~CTerrainList() override;
    CTerrainList(const CTerrainList&) = delete;
    CTerrainList& operator=(const CTerrainList&) = delete;

    // Replaces the samples with those of the trip; tiles may be null (no terrain).
    void SampleRoute(const CEntireRouteList& trip, CMapTiles* tiles);
    const CTerrainObject* SampleAt(int index) const;

    // Metres of the terrain tiles in whole feet.
    static int MetresToFeet(int metres);

private:
    void SamplePoints(const std::vector<CWaypoint*>& points, CMapTiles* tiles);
    void AddSample(const CChartPoint& position, double alongNm, CMapTiles* tiles);

    CChartCoordObject m_grid;
    const CGDImage* m_pTile = nullptr;
    int m_tileColumn = -1;
    int m_tileRow = -1;
};
