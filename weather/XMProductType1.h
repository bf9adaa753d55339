#pragma once
// The radar mosaic (types 1, 51 and 55): a raster of precipitation levels 1
// to 7 turned into a coloured OpenGL picture of its geographic rectangle, cut
// into 4 x 4 tiles with the rectangle of each, ready for the weather layer.

#include "ChartCoordObject.h"
#include "CoreList.h"
#include "XMRaster.h"

class CTiledOglImage;

class CXMProductType1 : public CXMRaster {
public:
    static constexpr int kTilesPerSide = 4;

    // Builds the pictures when the raster is current and decoded; valid once
    // they are built.
    CXMProductType1(const std::uint8_t* block, std::size_t length);
    ~CXMProductType1() override;
    CXMProductType1(const CXMProductType1&) = delete;
    CXMProductType1& operator=(const CXMProductType1&) = delete;

    // The picture word (COGLImage byte order) of a precipitation level; 0,
    // transparent, for no echo and for values above 7.
    static int LevelColor(int value);

    // COGLImage tiles, column by column and top to bottom within a column,
    // and their CChartRect rectangles in the same order; empty when nothing
    // was built.
    const CCoreList& GetTileImages() const { return m_tileImages; }
    const CCoreList& GetTileRects() const { return m_tileRects; }
    // The whole picture as sixteen tiles; null when nothing was built.
    const CTiledOglImage* GetTiledImage() const { return m_pTiledImage; }
    // Between the raster's pixels (its own size) and positions.
    const CChartCoordObject& GetMapping() const { return m_mapping; }

    // The raster's frame in degrees; 0 when nothing was built.
    double m_west = 0;
    double m_east = 0;
    double m_north = 0;
    double m_south = 0;

private:
    void BuildImages();

    CChartCoordObject m_mapping;
    CCoreList m_tileImages;
    CCoreList m_tileRects;
    CTiledOglImage* m_pTiledImage = nullptr;
};
