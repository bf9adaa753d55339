#pragma once
// A geo-referenced background tile, drawn as a texture. A build keys and
// marks the tiles that cover its view; the first frame after the build
// deletes the tiles it left unmarked, so a tile that still covers the view
// keeps its texture across rebuilds.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <memory>
#include <vector>

class CGDImage;
class CGLTexture;
class COGLImage;

class CTextureTile : public CCoreObject {
public:
    CTextureTile();
    // Deletes the GL picture and the texture; a context must be current.
    ~CTextureTile() override;

    // Makes the GL picture from a copy of the picture, resampled to
    // power-of-two sides where it has others; the caller keeps its picture.
    virtual void SetImage(const CGDImage& picture, const CChartPoint& northWest, const CChartPoint& northEast,
                          const CChartPoint& southWest, const CChartPoint& southEast);
    // Takes over a picture in GL form, to be stretched between the corners
    // (degrees: north-west, north-east, south-west, south-east).
    void SetGLImage(COGLImage* picture, const CChartPoint& northWest, const CChartPoint& northEast,
                    const CChartPoint& southWest, const CChartPoint& southEast);
    // With create, the tile's own texture, made from the GL picture on the
    // first call; otherwise a new texture made now, the caller's. Null
    // without a GL picture.
    virtual CGLTexture* GetTexture(bool create);
    // The tile's own texture, when it has none yet. Once it is loaded the
    // GL picture goes. A picture the driver refuses goes with its texture:
    // the tile draws nothing, as a tile that could not be read.
    void CreateTexture();
    // Whether the tile has a picture to draw, decoded or as its texture.
    bool HasPicture() const { return m_pGLImage || m_pTexture; }
    // The GL picture the texture is made from; null without one, and once
    // the tile's own texture is made.
    const COGLImage* GetGLImage() const { return m_pGLImage.get(); }
    const CChartPoint& GetNorthWest() const { return m_corners[0]; }
    const CChartPoint& GetNorthEast() const { return m_corners[1]; }
    const CChartPoint& GetSouthWest() const { return m_corners[2]; }
    const CChartPoint& GetSouthEast() const { return m_corners[3]; }
    // Whether the place lies in the box of the tile's corners, on any turn
    // of longitudes (a view reaching past the date line shows both sides).
    bool Holds(const CChartPoint& place) const;

    // Keeps where the GL picture is opaque black, the background files'
    // colour of ground they hold no picture of: frames tell it after the
    // picture itself has gone with its upload.
    void NoteBlackPixels();
    // Whether the picture was black at the place the tile holds.
    bool IsBlackAt(const CChartPoint& place) const;
    // Keeps whether every pixel of the GL picture is opaque, so that a tile
    // drawn over others hides them wholly: frames tell it after the picture
    // itself has gone with its upload.
    void NoteOpaque();
    // Whether the tile draws opaque everywhere between its corners.
    bool IsOpaque() const { return m_opaque && HasPicture(); }

    // source: the chart object of a raster chart tile, a key only. kind: the
    // background kind the tile was made for. sortValue orders the tile in its
    // list (a raster chart's area; -1 otherwise).
    void SetKeys(int level, const void* source, int kind, int column, int row, double sortValue);

    int GetLevel() const { return m_level; }
    const void* GetSource() const { return m_pSource; }
    int GetKind() const { return m_kind; }
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    double GetSortValue() const { return m_sortValue; }

    // 1 while the current build uses the tile, 0 when the next sweep may delete it.
    int GetInUse() const { return m_inUse; }
    void SetInUse(int mark) { m_inUse = mark; }

protected:
    void SetCorners(const CChartPoint& northWest, const CChartPoint& northEast, const CChartPoint& southWest,
                    const CChartPoint& southEast);

    std::unique_ptr<CGLTexture> m_pTexture;

private:
    // The longitude turned by a whole turn into the tile's span where that
    // brings it there.
    double TurnedWithin(double longitude) const;

    std::unique_ptr<COGLImage> m_pGLImage;
    CChartPoint m_corners[4];
    // The picture's black pixels, top row first; empty when it has none.
    std::vector<bool> m_black;
    int m_blackWidth = 0;
    bool m_opaque = false;
    int m_level = -1;
    const void* m_pSource = nullptr;
    double m_sortValue = 0;
    int m_column = -1;
    int m_row = -1;
    int m_kind = -1;
    int m_inUse = 1;
};
