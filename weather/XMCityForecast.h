#pragma once
// One city of the city-forecast product, from its line
//   <id> <condition letter per period> <two 3-character temperatures per
//   period> <two probability characters per period>
// e.g. "ABC SP 085062-01003 +-20". A probability character is "+" (95%),
// "-" (5%) or a digit (tens of percent). The city is the airport "K" + id of
// the installed airport data; lines of other cities, or whose fields do not
// match the count of periods, are not valid.

#include "CoreList.h"
#include "CoreObject.h"

#include <string>

class CWaypoint;
class CXMIndividualCity;

class CXMCityForecast : public CCoreObject {
public:
    explicit CXMCityForecast(const std::string& line);
    ~CXMCityForecast() override;
    CXMCityForecast(const CXMCityForecast&) = delete;
    CXMCityForecast& operator=(const CXMCityForecast&) = delete;

    bool IsValid() const { return m_bValid; }
    const std::string& GetIdent() const { return m_strIdent; }
    // Null for a city that is not in the airport data.
    const CWaypoint* GetAirport() const { return m_pAirport; }
    int GetPeriodCount() const { return m_periods.GetSize(); }
    CXMIndividualCity* GetPeriod(int index) const;

private:
    bool m_bValid = false;
    std::string m_strIdent;
    CWaypoint* m_pAirport = nullptr;
    CCoreList m_periods;
};
