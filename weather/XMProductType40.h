#pragma once
// Product type 40, kept as it came (see CXMRawProduct).
// Block: two single header bytes at 14 and 15, payload from 16.

#include "XMRawProduct.h"

class CXMProductType40 : public CXMRawProduct {
public:
    CXMProductType40(const std::uint8_t* block, std::size_t length) : CXMRawProduct(block, length) {}
};
