#include "TextureTile.h"

#include "GLTexture.h"
#include "OGLImage.h"

CTextureTile::CTextureTile() = default;

CTextureTile::~CTextureTile() = default;

void CTextureTile::SetKeys(int level, const void* source, int kind, int column, int row, double sortValue)
{
    m_level = level;
    m_pSource = source;
    m_kind = kind;
    m_column = column;
    m_row = row;
    m_sortValue = sortValue;
}

void CTextureTile::SetGLImage(COGLImage* picture, const CChartPoint& northWest, const CChartPoint& northEast,
                              const CChartPoint& southWest, const CChartPoint& southEast)
{
    m_pGLImage.reset(picture);
    m_corners[0] = northWest;
    m_corners[1] = northEast;
    m_corners[2] = southWest;
    m_corners[3] = southEast;
}

CGLTexture* CTextureTile::GetTexture(bool create)
{
    if (!m_pGLImage)
        return create ? m_pTexture.get() : nullptr;
    if (!create) {
        auto* texture = new CGLTexture;
        texture->LoadImage(*m_pGLImage);
        return texture;
    }
    CreateTexture();
    return m_pTexture.get();
}

void CTextureTile::CreateTexture()
{
    if (m_pTexture || !m_pGLImage)
        return;
    m_pTexture = std::make_unique<CGLTexture>();
    m_pTexture->LoadImage(*m_pGLImage);
}
