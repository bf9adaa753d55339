#pragma once
// The echo-top product (type 7): the raster's pixel values are the product;
// it is kept and time-stamped but not drawn.

#include "XMRaster.h"

class CXMProductType7 : public CXMRaster {
public:
    // Valid when the raster is current and decoded.
    CXMProductType7(const std::uint8_t* block, std::size_t length) : CXMRaster(block, length) {}
};
