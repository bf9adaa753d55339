#include "TextureDetailTerrainTile.h"

#include "ColorList.h"
#include "ElevationColors.h"
#include "GDImage.h"

#include <cstdint>
#include <memory>

void CTextureDetailTerrainTile::SetImage(const CGDImage& elevations, const CChartPoint& northWest,
                                         const CChartPoint& northEast, const CChartPoint& southWest,
                                         const CChartPoint& southEast)
{
    const std::unique_ptr<CColorList> ramp(MakeElevationRamp());
    CGDImage tinted(elevations.GetWidth(), elevations.GetHeight());
    for (int y = 0; y < elevations.GetHeight(); ++y) {
        for (int x = 0; x < elevations.GetWidth(); ++x)
            tinted.SetPixel(x, y, ElevationColor(static_cast<std::int16_t>(elevations.GetPixel(x, y) & 0xFFFF), *ramp));
    }
    ramp->DeleteAll();
    CTextureTile::SetImage(tinted, northWest, northEast, southWest, southEast);
}
