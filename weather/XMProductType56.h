#pragma once
// The Canadian radar coverage (type 56): which radar sites feed the radar
// picture, as a 4-byte site mask.

#include "XMRadarCoverage.h"

class CXMProductType56 : public CXMRadarCoverage {
public:
    static constexpr std::size_t kMaskBytes = 4;

    CXMProductType56(const std::uint8_t* block, std::size_t length);
};
