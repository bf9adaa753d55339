#include "TextureDetailTerrainTile.h"

#include "ColorList.h"
#include "ElevationColors.h"
#include "GDImage.h"
#include "OGLImage.h"
#include "TerrainSurvey.h"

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

// Modelled ground is hatched along the diagonal, its tint darkened to this
// share.
constexpr int kHatchShare = 75;

// The tint with each colour byte darkened to the hatch's share (alpha kept).
std::uint32_t Hatched(std::uint32_t word)
{
    std::uint32_t out = word & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((word >> shift & 0xFF) * kHatchShare / 100) << shift;
    return out;
}

} // namespace

void CTextureDetailTerrainTile::SetImage(const CGDImage& elevations, const CChartPoint& northWest,
                                         const CChartPoint& northEast, const CChartPoint& southWest,
                                         const CChartPoint& southEast)
{
    const auto& tints = GLTintOfSample();
    const int width = elevations.GetWidth();
    const int height = elevations.GetHeight();
    // The tint of the sample at x, y of the elevations, hatched where the
    // ground is modelled.
    const auto tintAt = [&](const int* samples, int x, int y) {
        const std::uint32_t word = tints[static_cast<std::uint16_t>(samples[x])];
        if (!m_pSurvey || (x + y) % CTerrainSurvey::kHatchSpacingPx != 0)
            return word;
        const double latitude =
            northWest.GetLatitude() + (y + 0.5) / height * (southWest.GetLatitude() - northWest.GetLatitude());
        const double longitude =
            northWest.GetLongitude() + (x + 0.5) / width * (northEast.GetLongitude() - northWest.GetLongitude());
        return m_pSurvey->IsModelled(latitude, longitude) ? Hatched(word) : word;
    };
    if (width != COGLImage::PowerOfTwo(width) || height != COGLImage::PowerOfTwo(height)) {
        // Resampled by the plain tile from an ordinary picture of the tints.
        CGDImage tinted(width, height);
        for (int y = 0; y < height; ++y) {
            const int* samples = elevations.PixelRow(y);
            int* row = tinted.PixelRow(y);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t word = tintAt(samples, x, y);
                row[x] = static_cast<int>((word & 0xFF) << 16 | (word & 0xFF00) | (word >> 16 & 0xFF));
            }
        }
        CTextureTile::SetImage(tinted, northWest, northEast, southWest, southEast);
        m_pSurvey = nullptr;
        return;
    }
    // Straight into OpenGL form: the bottom row first.
    auto picture = std::make_unique<COGLImage>(width, height);
    for (int y = 0; y < height; ++y) {
        const int* samples = elevations.PixelRow(height - 1 - y);
        int* row = picture->PixelRow(y);
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<int>(tintAt(samples, x, height - 1 - y));
    }
    SetGLImage(picture.release(), northWest, northEast, southWest, southEast);
    m_pSurvey = nullptr;
}
