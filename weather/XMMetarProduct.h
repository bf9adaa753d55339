#pragma once
// What the two METAR products share: a compressed sequence of NUL-terminated
// report texts (an empty text ends it), decoded into a METAR list once the
// store has kept the product.
//
// Block: the compressed header with a position (latitude and longitude at
// 14 and 18, kept but not used), payload from 22, at most 1,000,000 bytes.
// Valid when at least one text was read.

#include "XMCompressedProduct.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CChartRect;
class CMetarList;
class CXMSortedMetarList;

class CXMMetarProduct : public CXMCompressedProduct {
public:
    ~CXMMetarProduct() override;
    CXMMetarProduct(const CXMMetarProduct&) = delete;
    CXMMetarProduct& operator=(const CXMMetarProduct&) = delete;

    // Decodes the texts into the report list (station field at offset 3);
    // the store calls it under its lock when it keeps the product. A second
    // call does nothing.
    void BuildMetarList();
    // Null until BuildMetarList.
    const CMetarList* GetMetarList() const { return m_pMetarList; }
    // A new selection, which the caller deletes (not its reports), of the
    // reports whose stations lie inside the box, edges included; empty before
    // BuildMetarList. Used only under the store's lock.
    CXMSortedMetarList* GetMetarsInRect(const CChartRect& box) const;

    const std::vector<std::string>& GetReportTexts() const { return m_reportTexts; }

    double m_dLatitude = 0;
    double m_dLongitude = 0;

protected:
    CXMMetarProduct(const std::uint8_t* block, std::size_t length);

private:
    std::vector<std::string> m_reportTexts;
    CMetarList* m_pMetarList = nullptr;
};
