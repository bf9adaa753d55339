#pragma once
// One airport of the in-flight map's view that has satellite weather: which
// reports it has, its own copy of the airport, and drawing members the
// in-flight map fills and reads for itself.

#include "CoreObject.h"

#include <memory>

class CWaypoint;

class CAirportReportXM : public CCoreObject {
public:
    // Copies the airport.
    explicit CAirportReportXM(const CWaypoint& airport);
    ~CAirportReportXM() override;
    CAirportReportXM(const CAirportReportXM&) = delete;
    CAirportReportXM& operator=(const CAirportReportXM&) = delete;

    const CWaypoint& GetAirport() const { return *m_pAirport; }

    bool m_bHasMetar = false;
    bool m_bHasTaf = false;
    bool m_bHasCityForecast = false;
    int m_nUnused1 = 0;
    int m_nUnused2 = 0;
    int m_nUnused3 = 0;

    // The in-flight map's own drawing members.
    int m_nDraw1 = -1;
    int m_nDraw2 = -1;
    int m_nDraw3 = -1;
    int m_nDraw4 = -1;
    int m_nDraw5 = 0;

    // Cleared before a rebuild; entries that do not set it again are removed.
    bool m_bPresent = true;

private:
    std::unique_ptr<CWaypoint> m_pAirport;
};
