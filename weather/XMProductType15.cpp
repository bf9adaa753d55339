#include "XMProductType15.h"

CXMProductType15::CXMProductType15(const std::uint8_t* block, std::size_t length) : CXMcoamps(block, length) {}
