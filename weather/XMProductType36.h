#pragma once
// U.S. city forecasts: a compressed text of two heading lines, then one city
// a line (see CXMCityForecast). Cities that are not valid are left out.
//
// Block: the short compressed header, payload from 14, at most 1,000,000
// bytes. Valid when at least one city was read.

#include "CoreList.h"
#include "XMCompressedProduct.h"

class CChartRect;
class CXMCityForecast;
class CXMSortedCityList;

class CXMProductType36 : public CXMCompressedProduct {
public:
    CXMProductType36(const std::uint8_t* block, std::size_t length);
    ~CXMProductType36() override;

    int GetCityCount() const { return m_cities.GetSize(); }
    CXMCityForecast* GetCity(int index) const;
    // A new selection, which the caller deletes (not its cities), of the
    // cities whose airports lie inside the box, edges included.
    CXMSortedCityList* GetCitiesInRect(const CChartRect& box) const;

private:
    CCoreList m_cities;
};
