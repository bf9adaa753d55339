#include "TextureDetailTerrainTile.h"

#include "ColorList.h"
#include "ElevationColors.h"
#include "GDImage.h"
#include "OGLImage.h"

#include <array>
#include <cstdint>
#include <memory>

namespace {

constexpr int kSampleValues = 1 << 16;

// The opaque tint of every elevation sample (the low 16 bits of a pixel, a
// signed count of metres) as a word of a picture in OpenGL form, so that a
// tile is coloured by one look-up a pixel.
const std::array<std::uint32_t, kSampleValues>& GLTintOfSample()
{
    static const auto table = [] {
        auto words = std::make_unique<std::array<std::uint32_t, kSampleValues>>();
        const std::unique_ptr<CColorList> ramp(MakeElevationRamp());
        for (int sample = 0; sample < kSampleValues; ++sample) {
            const auto tint = static_cast<std::uint32_t>(ElevationColor(static_cast<std::int16_t>(sample), *ramp));
            (*words)[sample] = 0xFF000000u | (tint & 0xFF) << 16 | (tint & 0xFF00) | (tint >> 16 & 0xFF);
        }
        ramp->DeleteAll();
        return words;
    }();
    return *table;
}

} // namespace

void CTextureDetailTerrainTile::SetImage(const CGDImage& elevations, const CChartPoint& northWest,
                                         const CChartPoint& northEast, const CChartPoint& southWest,
                                         const CChartPoint& southEast)
{
    const auto& tints = GLTintOfSample();
    const int width = elevations.GetWidth();
    const int height = elevations.GetHeight();
    if (width != COGLImage::PowerOfTwo(width) || height != COGLImage::PowerOfTwo(height)) {
        // Resampled by the plain tile from an ordinary picture of the tints.
        CGDImage tinted(width, height);
        for (int y = 0; y < height; ++y) {
            const int* samples = elevations.PixelRow(y);
            int* row = tinted.PixelRow(y);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t word = tints[static_cast<std::uint16_t>(samples[x])];
                row[x] = static_cast<int>((word & 0xFF) << 16 | (word & 0xFF00) | (word >> 16 & 0xFF));
            }
        }
        CTextureTile::SetImage(tinted, northWest, northEast, southWest, southEast);
        return;
    }
    // Straight into OpenGL form: the bottom row first.
    auto picture = std::make_unique<COGLImage>(width, height);
    for (int y = 0; y < height; ++y) {
        const int* samples = elevations.PixelRow(height - 1 - y);
        int* row = picture->PixelRow(y);
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<int>(tints[static_cast<std::uint16_t>(samples[x])]);
    }
    SetGLImage(picture.release(), northWest, northEast, southWest, southEast);
}
