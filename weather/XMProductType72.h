#pragma once
// Product type 72, kept as it came (see CXMRawProduct).
// Block: the short compressed header, payload from 14.

#include "XMRawProduct.h"

class CXMProductType72 : public CXMRawProduct {
public:
    CXMProductType72(const std::uint8_t* block, std::size_t length) : CXMRawProduct(block, length) {}
};
