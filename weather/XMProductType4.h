#pragma once
// The U.S. radar coverage (type 4): which radar sites feed the radar
// picture, as a 18-byte site mask.

#include "XMRadarCoverage.h"

class CXMProductType4 : public CXMRadarCoverage {
public:
    static constexpr std::size_t kMaskBytes = 18;

    CXMProductType4(const std::uint8_t* block, std::size_t length);
};
