#pragma once
// The three-level raster (type 8): values 1 to 3 turned into a plain picture
// of the raster's size.

#include "XMRaster.h"

class CGDImage;

class CXMProductType8 : public CXMRaster {
public:
    // Builds the picture when the raster is current and decoded; valid once
    // it is built.
    CXMProductType8(const std::uint8_t* block, std::size_t length);
    ~CXMProductType8() override;
    CXMProductType8(const CXMProductType8&) = delete;
    CXMProductType8& operator=(const CXMProductType8&) = delete;

    // The picture colour (0xRRGGBB) of a value; 0 for values other than 1 to 3.
    static int LevelColor(int value);

    // Null until built.
    const CGDImage* GetImage() const { return m_pImage; }

private:
    CGDImage* m_pImage = nullptr;
};
