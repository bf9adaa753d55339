/*
 * Paints stored terrain elevations in warning colours, in two stages. SetImage copies the samples
 * and marks the blocks with unknown ground; UpdateTaws then paints them into the texture the base
 * class holds, and does nothing until there are samples. DropColours removes the texture but
 * leaves the samples, so the next UpdateTaws paints again whatever the altitude.
 */
#include "TextureTawsTile.h"

#include "GLTexture.h"
#include "TAWSImage.h"

#include <cstdint>

CTextureTawsTile::CTextureTawsTile() = default;

CTextureTawsTile::~CTextureTawsTile() = default;

void CTextureTawsTile::SetImage(const CGDImage& elevations, const CChartPoint& northWest,
                                const CChartPoint& northEast, const CChartPoint& southWest,
                                const CChartPoint& southEast)
{
    SetCorners(northWest, northEast, southWest, southEast);
    m_unknownBlocks.reset();
    const int width = elevations.GetWidth();
    const int height = elevations.GetHeight();
    m_width = width;
    m_elevations.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The low 16 bits are read as a signed number: 0xFFFF gives -1.
            const auto metres = static_cast<std::int16_t>(elevations.GetPixel(x, y) & 0xFFFF);
            m_elevations[static_cast<size_t>(y) * static_cast<size_t>(width) + x] = metres;
            // In a tile of 256 by 256, pixel (100, 40) lies in block column 100 * 16 / 256 = 6 and
            // row 2, which is bit 38.
            if (metres == CTerrainTilesList::kNoElevation)
                m_unknownBlocks.set(static_cast<size_t>(y * kBlocks / height * kBlocks + x * kBlocks / width));
        }
}

CGLTexture* CTextureTawsTile::GetTexture(bool)
{
    return m_pTexture.get();
}

void CTextureTawsTile::DropColours()
{
    m_pTexture.reset();
}

bool CTextureTawsTile::UpdateTaws(int altitudeMetres)
{
    if (m_elevations.empty())
        return false;
    // Painted at 1000 m, the tile keeps its colours from 977 to 1023.
    if (m_pTexture && altitudeMetres >= m_lastAltitude - kRecolorStep && altitudeMetres <= m_lastAltitude + kRecolorStep)
        return false;
    m_lastAltitude = altitudeMetres;
    CTAWSImage picture(m_width, static_cast<int>(m_elevations.size() / static_cast<size_t>(m_width)), false);
    picture.SetTransparentColor(CTAWSImage::kImageClearKey);
    picture.ColorTawsFromSamples(m_elevations, m_width, static_cast<std::int16_t>(altitudeMetres));
    if (!m_pTexture)
        m_pTexture = std::make_unique<CGLTexture>();
    m_pTexture->ReloadFromImage(picture, kOpacity);
    return true;
}
