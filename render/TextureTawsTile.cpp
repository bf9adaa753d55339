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
    m_pElevations = std::make_unique<CGDImage>();
    m_pElevations->CopyFrom(elevations);
    m_unknownBlocks.reset();
    const int width = elevations.GetWidth();
    const int height = elevations.GetHeight();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (static_cast<std::int16_t>(elevations.GetPixel(x, y) & 0xFFFF) == CTerrainTilesList::kNoElevation)
                m_unknownBlocks.set(static_cast<size_t>(y * kBlocks / height * kBlocks + x * kBlocks / width));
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
    if (!m_pElevations)
        return false;
    if (m_pTexture && altitudeMetres >= m_lastAltitude - kRecolorStep && altitudeMetres <= m_lastAltitude + kRecolorStep)
        return false;
    m_lastAltitude = altitudeMetres;
    if (!m_pPicture) {
        m_pPicture = std::make_unique<CTAWSImage>(m_pElevations->GetWidth(), m_pElevations->GetHeight(), false);
        m_pPicture->SetTransparentColor(CTAWSImage::kImageClearKey);
    }
    m_pPicture->ColorTawsFromImage(*m_pElevations, static_cast<std::int16_t>(altitudeMetres));
    m_pTexture = std::make_unique<CGLTexture>();
    m_pTexture->LoadFromImage(*m_pPicture, kOpacity, false);
    return true;
}
