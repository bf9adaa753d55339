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

void CTextureTile::SetCorners(const CChartPoint& northWest, const CChartPoint& northEast,
                              const CChartPoint& southWest, const CChartPoint& southEast)
{
    m_corners[0] = northWest;
    m_corners[1] = northEast;
    m_corners[2] = southWest;
    m_corners[3] = southEast;
}

void CTextureTile::SetGLImage(COGLImage* picture, const CChartPoint& northWest, const CChartPoint& northEast,
                              const CChartPoint& southWest, const CChartPoint& southEast)
{
    m_pGLImage.reset(picture);
    SetCorners(northWest, northEast, southWest, southEast);
}

void CTextureTile::SetImage(const CGDImage& picture, const CChartPoint& northWest, const CChartPoint& northEast,
                            const CChartPoint& southWest, const CChartPoint& southEast)
{
    SetCorners(northWest, northEast, southWest, southEast);
    const SImageSize size{COGLImage::PowerOfTwo(picture.GetWidth()), COGLImage::PowerOfTwo(picture.GetHeight())};
    if (size.cx == picture.GetWidth() && size.cy == picture.GetHeight()) {
        m_pGLImage = std::make_unique<COGLImage>(picture, true, 100);
        return;
    }
    CGDImage copy;
    copy.CopyFrom(picture);
    copy.ResizeSmooth(size);
    m_pGLImage = std::make_unique<COGLImage>(copy, true, 100);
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
    // The driver keeps its own copy of the texels, and the contexts that
    // share the texture live as long as the program: the decoded picture
    // would only double the tile's memory.
    if (m_pTexture->IsLoaded())
        m_pGLImage.reset();
}
