#pragma once
// One period of a terminal forecast: the groups from its validity or "FM"
// group up to the next "FM" group, decoded like a report's groups. Other
// change groups (TEMPO, BECMG, PROB) stay in the period's text, and the
// groups after them are not decoded.

#include "WeatherCommon.h"

#include <string>

class CTAF : public CWeatherCommon {
public:
    // The forecast's airport, borrowed.
    explicit CTAF(CWaypoint* airport) : CWeatherCommon(airport) {}

    // The first token becomes the period header; every token joins the
    // period text after one blank.
    void AppendToken(const std::string& token);
    // Decodes the period text, its header left out.
    void DecodePeriod();

    const std::string& GetPeriodText() const { return m_strPeriodText; }
    const std::string& GetPeriodHeader() const { return m_strPeriodHeader; }

private:
    std::string m_strPeriodText;
    std::string m_strPeriodHeader;
};
