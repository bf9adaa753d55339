#pragma once
// A background tile of terrain painted with the elevation tints, for the
// closest zoom levels, where the map features lie over the terrain.

#include "TextureTile.h"

class CTerrainSurvey;

class CTextureDetailTerrainTile : public CTextureTile {
public:
    // Hatches the ground the survey lists as modelled, as the pictures of the
    // other levels do (not owned; kept until SetImage only). None: no hatch.
    void SetSurvey(const CTerrainSurvey* survey) { m_pSurvey = survey; }
    // The picture's pixel values are elevations in metres.
    void SetImage(const CGDImage& elevations, const CChartPoint& northWest, const CChartPoint& northEast,
                  const CChartPoint& southWest, const CChartPoint& southEast) override;

private:
    const CTerrainSurvey* m_pSurvey = nullptr;
};
