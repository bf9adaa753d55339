#include "XMProductType56.h"

CXMProductType56::CXMProductType56(const std::uint8_t* block, std::size_t length)
    : CXMRadarCoverage(block, length, 56, kMaskBytes, GetXMCanadianRadarSites())
{
}
