#include "Metar.h"

#include "Waypoint.h"

CMetar::CMetar(const std::string& station, CWaypoint* waypoint) : CWeatherCommon(waypoint), m_strStation(station)
{
    if (waypoint)
        m_position = waypoint->GetPosition();
}

CMetar::~CMetar()
{
    delete m_pStation;
}
