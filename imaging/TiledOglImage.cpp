#include "TiledOglImage.h"

CTiledOglImage::CTiledOglImage(const CGDImage& source)
    : m_nTileWidth(source.GetWidth() / kTilesPerSide), m_nTileHeight(source.GetHeight() / kTilesPerSide)
{
    for (int i = 0; i < kTilesPerSide; ++i) {
        for (int j = 0; j < kTilesPerSide; ++j) {
            auto* tile = new COGLImage(m_nTileWidth, m_nTileHeight);
            tile->PasteImage(source, 0, 0, i * m_nTileWidth, j * m_nTileHeight);
            m_tiles.Add(tile);
        }
    }
}

CTiledOglImage::~CTiledOglImage()
{
    m_tiles.DeleteAll();
}

COGLImage* CTiledOglImage::GetTile(int column, int row) const
{
    if (column < 0 || row < 0 || column >= kTilesPerSide || row >= kTilesPerSide)
        return nullptr;
    return static_cast<COGLImage*>(m_tiles.GetAt(column * kTilesPerSide + row));
}
