#include "XMProductType18.h"

CXMProductType18::CXMProductType18(const std::uint8_t* block, std::size_t length) : CXMcoamps(block, length) {}
