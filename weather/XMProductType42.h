#pragma once
// U.S. terminal forecasts (see CXMTAFProduct).

#include "XMTAFProduct.h"

class CXMProductType42 : public CXMTAFProduct {
public:
    CXMProductType42(const std::uint8_t* block, std::size_t length) : CXMTAFProduct(block, length) {}
};
