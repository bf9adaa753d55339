#pragma once
// Product type 74, kept as it came (see CXMRawProduct).
// Block: the short compressed header, payload from 14.

#include "XMRawProduct.h"

class CXMProductType74 : public CXMRawProduct {
public:
    CXMProductType74(const std::uint8_t* block, std::size_t length) : CXMRawProduct(block, length) {}
};
