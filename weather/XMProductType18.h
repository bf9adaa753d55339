#pragma once
// Model grid product type 18.

#include "XMcoamps.h"

class CXMProductType18 : public CXMcoamps {
public:
    CXMProductType18(const std::uint8_t* block, std::size_t length);
};
