#pragma once
// A large picture cut into 4 x 4 OpenGL images, so that it is drawn as
// sixteen textures of a size the renderer accepts. Source pixels beyond four
// whole tiles in either direction are dropped.

#include "CoreList.h"
#include "CoreObject.h"
#include "OGLImage.h"

class CTiledOglImage : public CCoreObject {
public:
    explicit CTiledOglImage(const CGDImage& source);
    ~CTiledOglImage() override;
    CTiledOglImage(const CTiledOglImage&) = delete;
    CTiledOglImage& operator=(const CTiledOglImage&) = delete;

    static constexpr int kTilesPerSide = 4;

    // The tile of that column and row (0 to 3 each), or null outside.
    COGLImage* GetTile(int column, int row) const;
    int GetTileWidth() const { return m_nTileWidth; }
    int GetTileHeight() const { return m_nTileHeight; }

private:
    CCoreList m_tiles;  // column by column: tile (i, j) is item i x 4 + j
    int m_nTileWidth;
    int m_nTileHeight;
};
