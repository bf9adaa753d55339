#pragma once
// Model grid product type 12.

#include "XMcoamps.h"

class CXMProductType12 : public CXMcoamps {
public:
    CXMProductType12(const std::uint8_t* block, std::size_t length);
};
