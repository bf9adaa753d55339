#pragma once
// Model grid product type 13.

#include "XMcoamps.h"

class CXMProductType13 : public CXMcoamps {
public:
    CXMProductType13(const std::uint8_t* block, std::size_t length);
};
