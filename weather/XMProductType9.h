#pragma once
// Winds aloft at one altitude (type 9): two GRIB messages on one Lambert
// grid, the east and the north wind components, turned into wind points.
//
// Block: the compressed header with two more bytes (byte 15: the altitude
// level in thousands of feet, 0 for the surface), payload from 16. The
// decompressed payload holds the u message, then the v message.

#include "CoreList.h"
#include "XMDataBlock.h"
#include "XMGrib.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CLambertProjection;

class CXMProductType9 : public CXMDataBlock {
public:
    // Valid once both grids decode, with or without wind points.
    CXMProductType9(const std::uint8_t* block, std::size_t length);
    ~CXMProductType9() override;

    // Thousands of feet: 0, 3, 6 ... 42 when the product is sound.
    int GetAltitudeLevel() const { return m_altitudeLevel; }
    // CXMWindPoint items, rows from the grid's first point.
    const CCoreList& GetWindPoints() const { return m_windPoints; }
    const CXMGrib& GetUGrid() const { return m_uGrid; }
    const CXMGrib& GetVGrid() const { return m_vGrid; }

    std::int32_t m_compressedLength = 0;
    std::int32_t m_uncompressedLength = 0;
    std::int32_t m_headerByte14 = 0;

private:
    void MakeWindPoints(const CLambertProjection& projection);

    int m_altitudeLevel = 0;
    std::vector<std::uint8_t> m_payload;
    CXMGrib m_uGrid;
    CXMGrib m_vGrid;
    CCoreList m_windPoints;
};
