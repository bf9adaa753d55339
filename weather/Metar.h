#pragma once
// One decoded surface observation (METAR or SPECI) of a station found in the
// airport data.

#include "ChartPoint.h"
#include "WeatherCommon.h"

#include <string>

class CMetar : public CWeatherCommon {
public:
    // Takes the station's airport waypoint over and copies its position.
    CMetar(const std::string& station, CWaypoint* waypoint);
    ~CMetar() override;

    // The report's four-character station field, which orders the list.
    const std::string& GetStation() const { return m_strStation; }
    const CChartPoint& GetPosition() const { return m_position; }

    // Scratch distance of the METAR window's radius filter.
    double m_dDistanceNm = 0;

private:
    std::string m_strStation;
    CChartPoint m_position;
};
