#pragma once
// A background tile of terrain painted with the elevation tints, for the
// closest zoom levels, where the map features lie over the terrain.

#include "TextureTile.h"

class CTextureDetailTerrainTile : public CTextureTile {
public:
    // The picture's pixel values are elevations in metres.
    void SetImage(const CGDImage& elevations, const CChartPoint& northWest, const CChartPoint& northEast,
                  const CChartPoint& southWest, const CChartPoint& southEast) override;
};
