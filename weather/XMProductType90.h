#pragma once
// METARs of the second kind, laid out as the U.S. ones (see CXMMetarProduct).

#include "XMMetarProduct.h"

class CXMProductType90 : public CXMMetarProduct {
public:
    CXMProductType90(const std::uint8_t* block, std::size_t length) : CXMMetarProduct(block, length) {}
};
