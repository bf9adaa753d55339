#pragma once
// One terminal forecast: its text, its station and airport, and its periods
// split at the "FM" groups. The forecast owns its periods and its airport.

#include "ChartPoint.h"
#include "CoreList.h"

#include <string>

class CTAF;
class CWaypoint;

class CFullTAF : public CCoreList {
public:
    // Finds the station (the word after "TAF" and any "AMD" or "COR") among
    // the installed airports and, when it is there, splits and decodes the
    // periods, which start after the issue time or, without it, the station.
    explicit CFullTAF(const std::string& text);
    ~CFullTAF() override;
    CFullTAF(const CFullTAF&) = delete;
    CFullTAF& operator=(const CFullTAF&) = delete;

    // The airport's position; (0, 0) without an airport.
    CChartPoint GetPosition() const;
    const CWaypoint* GetAirport() const { return m_pAirport; }
    const std::string& GetText() const { return m_strText; }
    const std::string& GetStation() const { return m_strStation; }
    CTAF* GetPeriod(int index) const;

private:
    std::string m_strText;
    std::string m_strStation;
    CWaypoint* m_pAirport = nullptr;
};
