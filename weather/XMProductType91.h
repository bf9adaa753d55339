#pragma once
// Terminal forecasts of the second kind, laid out as the U.S. ones (see CXMTAFProduct).

#include "XMTAFProduct.h"

class CXMProductType91 : public CXMTAFProduct {
public:
    CXMProductType91(const std::uint8_t* block, std::size_t length) : CXMTAFProduct(block, length) {}
};
