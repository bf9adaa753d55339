#include "XMProductType13.h"

CXMProductType13::CXMProductType13(const std::uint8_t* block, std::size_t length) : CXMcoamps(block, length) {}
