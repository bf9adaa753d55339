#pragma once
// The lightning product (type 6): a raster whose pixels of value 1 are
// strikes, turned into the strikes' positions.

#include "CoreList.h"
#include "XMRaster.h"

class CXMProductType6 : public CXMRaster {
public:
    // Valid when the raster is current and holds at least one strike.
    CXMProductType6(const std::uint8_t* block, std::size_t length);
    ~CXMProductType6() override;

    // CChartPoint items, the top-left corner of each strike pixel, rows from
    // the north, each row from the west.
    const CCoreList& GetStrikes() const { return m_strikes; }

private:
    CCoreList m_strikes;
};
