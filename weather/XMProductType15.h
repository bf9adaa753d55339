#pragma once
// Model grid product type 15.

#include "XMcoamps.h"

class CXMProductType15 : public CXMcoamps {
public:
    CXMProductType15(const std::uint8_t* block, std::size_t length);
};
