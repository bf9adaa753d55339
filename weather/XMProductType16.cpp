#include "XMProductType16.h"

CXMProductType16::CXMProductType16(const std::uint8_t* block, std::size_t length) : CXMcoamps(block, length) {}
