#include "XMProductType12.h"

CXMProductType12::CXMProductType12(const std::uint8_t* block, std::size_t length) : CXMcoamps(block, length) {}
