#include "SimulateRoute.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "MagVarSource.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

constexpr int kRoundMs = 1000;

int FirstPointElevation(const CRouteList& leg)
{
    return leg.GetWaypointCount() > 0 ? leg.GetWaypointAt(0)->GetElevation() : 0;
}

} // namespace

CSimulateRoute::CSimulateRoute(bool customSpeed, int speedKt, CEntireRouteList* trip, const CSimulationClock& clock)
    : m_pTrip(trip), m_clock(clock), m_startTime(clock.Now())
{
    if (customSpeed) {
        m_climbKt = m_cruiseKt = m_descentKt = speedKt;
    } else if (trip && trip->GetAircraft()) {
        const CAircraft& aircraft = *trip->GetAircraft();
        m_climbKt = aircraft.GetClimbTAS();
        m_cruiseKt = aircraft.GetTAS();
        m_descentKt = aircraft.GetDescendTAS();
    }
    SetRunning(true);
    Start();
}

CSimulateRoute::~CSimulateRoute()
{
    Stop();
}

std::unique_ptr<CAircraft> CSimulateRoute::MakeSimulatedAircraft() const
{
    auto aircraft = std::make_unique<CAircraft>();
    if (m_pTrip && m_pTrip->GetAircraft())
        aircraft->CopyFrom(*m_pTrip->GetAircraft());
    // An aircraft without an airspeed keeps its rate: there is no gradient
    // to keep.
    if (aircraft->GetClimbTAS() > 0)
        aircraft->SetROC(static_cast<int>(aircraft->GetROC() / aircraft->GetClimbTAS() * m_climbKt));
    if (aircraft->GetDescendTAS() > 0)
        aircraft->SetROD(static_cast<int>(aircraft->GetROD() / aircraft->GetDescendTAS() * m_descentKt));
    aircraft->SetClimbTAS(m_climbKt);
    aircraft->SetTAS(m_cruiseKt);
    aircraft->SetDescendTAS(m_descentKt);
    return aircraft;
}

void CSimulateRoute::Run()
{
    const std::unique_ptr<CAircraft> aircraft = MakeSimulatedAircraft();
    while (!IsStopRequested()) {
        const std::time_t now = m_clock.Now();
        SetTime(CCoreTime(CSimulationClock::LocalSecondsOfDay(now)));
        if (!m_pTrip || m_pTrip->GetWaypointCount() == 0) {
            SetStatusText("No Route to simulate");
            SetStopRequest(true);
        } else if (m_climbKt <= 0 || m_cruiseKt <= 0 || m_descentKt <= 0) {
            // Nothing would move and the phase times would be endless.
            SetStatusText("No speed to simulate");
            SetStopRequest(true);
        } else {
            const double elapsedHours = static_cast<double>(std::max<std::time_t>(now - m_startTime, 0)) / 3600;
            // At the destination the fix goes: nothing is placed any more.
            if (const std::optional<double> flownNm = FlyPhases(*aircraft, elapsedHours))
                PlaceOnRoute(*flownNm);
        }
        m_clock.Pause(kRoundMs);
    }
}

std::optional<double> CSimulateRoute::FlyPhases(const CAircraft& aircraft, double elapsedHours)
{
    const double climbKt = aircraft.GetClimbTAS();
    const double cruiseKt = aircraft.GetTAS();
    const double descentKt = aircraft.GetDescendTAS();
    // Feet per hour.
    const double climbRate = aircraft.GetROC() * 60.0;
    const double descentRate = aircraft.GetROD() * 60.0;
    double t = elapsedHours;
    double flownNm = 0;
    for (int i = 0; i < m_pTrip->GetSize(); ++i) {
        const CRouteList& leg = *m_pTrip->GetLegAt(i);
        const double climbNm = leg.GetClimbDistance(&aircraft);
        const double totalNm = leg.GetTotalDistance();
        const double descentNm = leg.GetDescentDistance(&aircraft);
        const double cruiseNm = totalNm - climbNm - descentNm;
        const double climbHours = climbNm / climbKt;
        if (climbHours >= t) {
            SetSpeed(CSpeed(climbKt, CSpeed::Knots));
            SetAltitude(CElevation(FirstPointElevation(leg) + climbRate * t, CElevation::Feet));
            return flownNm + climbKt * t;
        }
        t -= climbHours;
        flownNm += climbNm;
        const double cruiseHours = cruiseNm / cruiseKt;
        if (cruiseHours >= t) {
            SetSpeed(CSpeed(cruiseKt, CSpeed::Knots));
            SetAltitude(CElevation(leg.GetAltitude(), CElevation::Feet));
            return flownNm + cruiseKt * t;
        }
        t -= cruiseHours;
        flownNm += cruiseNm;
        const double descentHours = descentNm / descentKt;
        if (descentHours >= t) {
            SetSpeed(CSpeed(descentKt, CSpeed::Knots));
            SetAltitude(CElevation(leg.GetAltitude() - descentRate * t, CElevation::Feet));
            return flownNm + descentKt * t;
        }
        t -= descentHours;
        flownNm += descentNm;
    }
    const CWaypoint* destination = m_pTrip->GetWaypointAt(m_pTrip->GetWaypointCount() - 1);
    SetSpeed(CSpeed(0, CSpeed::Knots));
    SetAltitude(CElevation(destination ? destination->GetElevation() : 0, CElevation::Feet));
    SetPositionValid(false);
    SetAltitudeValid(false);
    SetStatusText("Simulation Complete");
    SetStopRequest(true);
    return std::nullopt;
}

void CSimulateRoute::PlaceOnRoute(double flownNm)
{
    double alongNm = 0;
    const std::vector<CWaypoint*> points = m_pTrip->GetWaypoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CChartPoint point = points[i]->GetPosition();
        CChartPoint previous = point;
        if (i > 0) {
            previous = points[i - 1]->GetPosition();
            alongNm += GreatCircleDistanceNm(previous, point);
        }
        if (alongNm < flownNm)
            continue;
        // Measured back from the point reached towards the one before it.
        const CChartPoint position = i == 0 ? point : GreatCirclePointAtDistance(point, previous, alongNm - flownNm);
        SetPosition(position);
        SetCourse(CCourse(m_pTrip->GetTrueCourseToActive(), GetNearestMagVar(position), CCourse::TrueCourse));
        SetPositionValid(true);
        SetAltitudeValid(true);
        return;
    }
}
