#pragma once
// Model grid product type 16.

#include "XMcoamps.h"

class CXMProductType16 : public CXMcoamps {
public:
    CXMProductType16(const std::uint8_t* block, std::size_t length);
};
