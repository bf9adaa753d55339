#include "AirportReportXM.h"

#include "Waypoint.h"

CAirportReportXM::CAirportReportXM(const CWaypoint& airport) : m_pAirport(std::make_unique<CWaypoint>())
{
    m_pAirport->CopyFrom(airport);
}

CAirportReportXM::~CAirportReportXM() = default;
