#include "XMProductType4.h"

CXMProductType4::CXMProductType4(const std::uint8_t* block, std::size_t length)
    : CXMRadarCoverage(block, length, 4, kMaskBytes, GetXMUSRadarSites())
{
}
