#pragma once
// Product type 39, kept as it came (see CXMRawProduct).
// Block: two single header bytes at 14 and 15, payload from 16.

#include "XMRawProduct.h"

class CXMProductType39 : public CXMRawProduct {
public:
    CXMProductType39(const std::uint8_t* block, std::size_t length) : CXMRawProduct(block, length) {}
};
