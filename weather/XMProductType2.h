#pragma once
// The storm-cell product (type 2): cells placed around a reference point.
//
// Block: 0 type, 1 compression (signed; only 1 is read), 2-3 compressed and
// 4-5 uncompressed length (16-bit), 6-9 time, 10-13 reference latitude,
// 14-17 reference longitude, then 22-byte cell records from 18: stored as
// they are when the two lengths agree, PPM-compressed otherwise.

#include "CoreList.h"
#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>

class CXMProductType2 : public CXMDataBlock {
public:
    CXMProductType2(const std::uint8_t* block, std::size_t length);
    ~CXMProductType2() override;

    // CXMscits items in record order.
    const CCoreList& GetCells() const { return m_cells; }

    std::int32_t m_compressedLength = 0;
    std::int32_t m_uncompressedLength = 0;
    double m_referenceLatitude = 0;
    double m_referenceLongitude = 0;

private:
    CCoreList m_cells;
};
