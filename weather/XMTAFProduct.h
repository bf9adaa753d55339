#pragma once
// What the two terminal-forecast products share: a compressed sequence of
// NUL-terminated forecast texts, each kept as a CFullTAF when its station is
// in the airport data.
//
// Block: the compressed header with a position (latitude and longitude at
// 14 and 18, payload from 22), at most 1,000,000 bytes of text.

#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>

class CChartRect;
class CTAFList;
class CXMSortedTAFList;

class CXMTAFProduct : public CXMDataBlock {
public:
    ~CXMTAFProduct() override;

    // A new selection, which the caller deletes (not its forecasts), of the
    // forecasts whose airports lie inside the box, edges included.
    CXMSortedTAFList* GetTafsInRect(const CChartRect& box) const;
    // Null when the block did not decode.
    const CTAFList* GetTafList() const { return m_pTafList; }

    double m_dLatitude = 0;
    double m_dLongitude = 0;

protected:
    CXMTAFProduct(const std::uint8_t* block, std::size_t length);

private:
    CTAFList* m_pTafList = nullptr;
};
