#pragma once
// Product type 38, kept as it came (see CXMRawProduct).
// Block: two single header bytes at 14 and 15, payload from 16.

#include "XMRawProduct.h"

class CXMProductType38 : public CXMRawProduct {
public:
    CXMProductType38(const std::uint8_t* block, std::size_t length) : CXMRawProduct(block, length) {}
};
