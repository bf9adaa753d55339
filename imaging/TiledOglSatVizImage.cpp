#include "TiledOglSatVizImage.h"

#include <algorithm>
#include <cstdint>

namespace {

int Level(int step, int bands)
{
    if (bands < 1)
        return 0;
    return std::clamp(step * (128 / bands) + 128, 128, 255);
}

} // namespace

CTiledOglSatVizImage::CTiledOglSatVizImage(const CGDImage& source) : CTiledOglImage(source)
{
}

int CTiledOglSatVizImage::Threshold(int altitudeFt, int bands)
{
    if (altitudeFt > 40000)
        return 0;
    // Bands of 5,000 ft above 10,000 ft, one band below it and one at the ground.
    const int step = altitudeFt < 1 ? 1 : altitudeFt <= 10000 ? 2 : 3 + (altitudeFt - 10001) / 5000;
    return Level(step, bands);
}

void CTiledOglSatVizImage::SetAltitude(int altitudeFt, int bands)
{
    if (altitudeFt == m_nAltitudeFt)
        return;
    m_nAltitudeFt = altitudeFt;
    const int threshold = Threshold(altitudeFt, bands);
    for (int i = 0; i < kTilesPerSide; ++i) {
        for (int j = 0; j < kTilesPerSide; ++j) {
            COGLImage* tile = GetTile(i, j);
            tile->ClearAlpha();
            for (int y = 0; y < tile->GetHeight(); ++y) {
                for (int x = 0; x < tile->GetWidth(); ++x) {
                    const int pixel = tile->GetPixel(x, y);
                    const int grey = pixel & 0xFF;
                    if (grey >= threshold && pixel == grey * 0x010101)
                        tile->SetPixel(x, y, static_cast<int>(static_cast<std::uint32_t>(pixel) | 0xFF000000u));
                }
            }
        }
    }
}
