#pragma once
// U.S. METARs (see CXMMetarProduct).

#include "XMMetarProduct.h"

class CXMProductType5 : public CXMMetarProduct {
public:
    CXMProductType5(const std::uint8_t* block, std::size_t length) : CXMMetarProduct(block, length) {}
};
