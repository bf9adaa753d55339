#pragma once
// Product type 34 is received but its content is not used: the block is
// never valid and keeps no time, so the poll drops it as not current.

#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>

class CXMProductType34 : public CXMDataBlock {
public:
    CXMProductType34(const std::uint8_t*, std::size_t) {}
};
