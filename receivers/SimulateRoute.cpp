/*
 * Flies a trip against the clock on a worker thread. Each round takes the current trip snapshot,
 * turns the time since the start into a distance through the climb, cruise and descent of each
 * leg, and then places that distance on the line through the trip's points. The snapshot is
 * immutable and shared under a mutex, so the trip can be replaced while a round is using the old
 * one. Start time and speeds are fixed at construction and read without a lock.
 */
#include "SimulateRoute.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "MagVarSource.h"

#include <algorithm>

namespace {

constexpr int kRoundMs = 1000;

// Feet climbed or descended per hour at a speed over the ground, on a path
// of nmPerFt miles per foot.
double FeetPerHour(double speedKt, double nmPerFt)
{
    // At 120 kt and 0.002 nm per foot this gives 60000 ft per hour, or 1000 a minute. A path
    // without a gradient gives 0, which also avoids dividing by zero.
    return nmPerFt > 0 ? speedKt / nmPerFt : 0;
}

} // namespace

CSimulateRoute::CSimulateRoute(bool customSpeed, int speedKt, CEntireRouteList* trip, const CSimulationClock& clock,
                               std::time_t flownSec)
    : m_clock(clock), m_startTime(clock.Now() - std::max<std::time_t>(flownSec, 0))
{
    if (customSpeed) {
        m_climbKt = m_cruiseKt = m_descentKt = speedKt;
    } else if (trip && trip->GetAircraft()) {
        const CAircraft& aircraft = *trip->GetAircraft();
        m_climbKt = aircraft.GetClimbTAS();
        m_cruiseKt = aircraft.GetTAS();
        m_descentKt = aircraft.GetDescendTAS();
    }
    // The speeds must be set by now, as the copied trip's aircraft is built from them, and the
    // trip must be there before the thread starts, because Run uses it unchecked. With neither a
    // custom speed nor an aircraft the speeds stay 0 and Run ends the simulation.
    SetTrip(trip);
    SetRunning(true);
    Start();
}

CSimulateRoute::~CSimulateRoute()
{
    // Stopped here, while the members that Run uses still exist; the base destructor runs only
    // after they are gone.
    Stop();
}

void CSimulateRoute::SetTrip(CEntireRouteList* trip)
{
    // Built before the lock is taken, so the worker waits only for the pointer to change hands.
    // The speeds remain those chosen at construction, even if the new trip has another aircraft.
    auto copy = std::make_shared<const CSimulatedTrip>(trip, *MakeSimulatedAircraft(trip));
    std::lock_guard lock(m_tripMutex);
    m_trip = std::move(copy);
}

std::shared_ptr<const CSimulatedTrip> CSimulateRoute::GetTrip() const
{
    std::lock_guard lock(m_tripMutex);
    return m_trip;
}

std::time_t CSimulateRoute::GetFlownSeconds() const
{
    // Passed as flownSec to a new simulator, this sets its start back by the same time, so the
    // flight goes on where it was.
    return std::max<std::time_t>(m_clock.Now() - m_startTime, 0);
}

std::optional<CChartPoint> CSimulateRoute::GetDeparture() const
{
    const std::shared_ptr<const CSimulatedTrip> trip = GetTrip();
    return trip->IsEmpty() ? std::nullopt : std::optional<CChartPoint>(trip->GetPoints().front());
}

std::unique_ptr<CAircraft> CSimulateRoute::MakeSimulatedAircraft(CEntireRouteList* trip) const
{
    auto aircraft = std::make_unique<CAircraft>();
    if (trip && trip->GetAircraft())
        aircraft->CopyFrom(*trip->GetAircraft());
    // An aircraft without an airspeed keeps its rate: there is no gradient
    // to keep.
    if (aircraft->GetClimbTAS() > 0)
        aircraft->SetROC(static_cast<int>(aircraft->GetROC() / aircraft->GetClimbTAS() * m_climbKt));
    // A descent rate of 500 at 100 kt becomes 1000 when flown at 200 kt: twice as fast both ways,
    // so the same path.
    if (aircraft->GetDescendTAS() > 0)
        aircraft->SetROD(static_cast<int>(aircraft->GetROD() / aircraft->GetDescendTAS() * m_descentKt));
    // The speeds are replaced last, since the scaling above divides by the aircraft's own.
    aircraft->SetClimbTAS(m_climbKt);
    aircraft->SetTAS(m_cruiseKt);
    aircraft->SetDescendTAS(m_descentKt);
    return aircraft;
}

void CSimulateRoute::Run()
{
    while (!IsStopRequested()) {
        const std::time_t now = m_clock.Now();
        SetTime(CCoreTime(CSimulationClock::LocalSecondsOfDay(now)));
        const std::shared_ptr<const CSimulatedTrip> trip = GetTrip();
        if (trip->IsEmpty()) {
            SetStatusText("No Route to simulate");
            SetStopRequest(true);
        } else if (m_climbKt <= 0 || m_cruiseKt <= 0 || m_descentKt <= 0) {
            // Nothing would move and the phase times would be endless.
            SetStatusText("No speed to simulate");
            SetStopRequest(true);
        } else {
            // Counted from the start each round rather than added up, so a late round loses no
            // time: 90 s after the start is 0.025 h. A clock behind the start counts as 0.
            const double elapsedHours = static_cast<double>(std::max<std::time_t>(now - m_startTime, 0)) / 3600;
            // At the destination the fix goes: nothing is placed any more.
            if (const std::optional<double> flownNm = FlyPhases(*trip, elapsedHours))
                PlaceOnRoute(*trip, *flownNm);
        }
        m_clock.Pause(kRoundMs);
    }
}

std::optional<double> CSimulateRoute::FlyPhases(const CSimulatedTrip& trip, double elapsedHours)
{
    // The time left is used up phase by phase. With 5 nm of climb at 100 kt and 10 nm of cruise at
    // 200 kt, 0.08 h spends 0.05 h climbing and 0.03 h cruising, giving 5 + 6 = 11 nm. Run has
    // already refused speeds of 0, by which the phases divide.
    double t = elapsedHours;
    double flownNm = 0;
    for (const CSimulatedTrip::SLeg& leg : trip.GetLegs()) {
        const double cruiseNm = leg.totalNm - leg.climbNm - leg.descentNm;
        const double climbHours = leg.climbNm / m_climbKt;
        if (climbHours >= t) {
            SetSpeed(CSpeed(m_climbKt, CSpeed::Knots));
            SetAltitude(CElevation(leg.firstPointElevationFt + FeetPerHour(m_climbKt, leg.climbNmPerFt) * t, CElevation::Feet));
            return flownNm + m_climbKt * t;
        }
        t -= climbHours;
        flownNm += leg.climbNm;
        const double cruiseHours = cruiseNm / m_cruiseKt;
        if (cruiseHours >= t) {
            SetSpeed(CSpeed(m_cruiseKt, CSpeed::Knots));
            SetAltitude(CElevation(leg.altitudeFt, CElevation::Feet));
            return flownNm + m_cruiseKt * t;
        }
        t -= cruiseHours;
        flownNm += cruiseNm;
        const double descentHours = leg.descentNm / m_descentKt;
        if (descentHours >= t) {
            SetSpeed(CSpeed(m_descentKt, CSpeed::Knots));
            // Here t is the time since the descent began, so the height lost is taken from the
            // leg's cruising altitude.
            SetAltitude(CElevation(leg.altitudeFt - FeetPerHour(m_descentKt, leg.descentNmPerFt) * t, CElevation::Feet));
            return flownNm + m_descentKt * t;
        }
        t -= descentHours;
        flownNm += leg.descentNm;
    }
    SetSpeed(CSpeed(0, CSpeed::Knots));
    SetAltitude(CElevation(trip.GetDestinationElevation(), CElevation::Feet));
    // Run skips PlaceOnRoute after the empty answer; calling it would mark position and altitude
    // valid again.
    SetPositionValid(false);
    SetAltitudeValid(false);
    SetStatusText("Simulation Complete");
    SetStopRequest(true);
    return std::nullopt;
}

void CSimulateRoute::PlaceOnRoute(const CSimulatedTrip& trip, double flownNm)
{
    const std::vector<CChartPoint>& points = trip.GetPoints();
    double alongNm = 0;
    // Finds the first point at or beyond the distance flown. With points at 0, 30 and 50 nm and 42
    // nm flown, that is the third, and the position lies 8 nm back from it. The first point adds 0
    // nm, so a flight of 0 nm stops at the departure. A distance beyond the last point changes
    // nothing.
    for (size_t i = 0; i < points.size(); ++i) {
        const CChartPoint& point = points[i];
        const CChartPoint& previous = i == 0 ? point : points[i - 1];
        alongNm += GreatCircleDistanceNm(previous, point);
        if (alongNm < flownNm)
            continue;
        // Measured back from the point reached towards the one before it;
        // the course is the one flown there towards that point, and at the
        // departure the one towards the next point.
        const CChartPoint position = i == 0 ? point : GreatCirclePointAtDistance(point, previous, alongNm - flownNm);
        const bool atDeparture = i == 0 && points.size() > 1;
        // Two equal points give no direction, so a position exactly on a point takes its course
        // from the point before.
        const CChartPoint& from = atDeparture ? point : position == point ? previous : position;
        const CChartPoint& to = atDeparture ? points[1] : point;
        double nm = 0;
        const double courseDeg = GreatCircleCourse(from, to, nm);
        SetPosition(position);
        SetCourse(CCourse(courseDeg, GetNearestMagVar(position), CCourse::TrueCourse));
        SetPositionValid(true);
        SetAltitudeValid(true);
        return;
    }
}
