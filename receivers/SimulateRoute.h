#pragma once
// A receiver without a device that flies the trip in real time: from the
// moment it is made, once a second, it works out how far an aircraft would
// have come along the trip's legs, climbing, cruising and descending on
// every leg, and reports position, course, speed, altitude and time like a
// GPS. A trip with stops descends to each stop and climbs out again. It
// ends by itself at the destination or when there is nothing to fly.
// The worker flies a copy of the trip, handed over on every route change.

#include "GPSReceiver.h"
#include "SimulatedTrip.h"
#include "SimulationClock.h"

#include <ctime>
#include <memory>
#include <mutex>
#include <optional>

class CAircraft;
class CEntireRouteList;

class CSimulateRoute : public CGPSReceiver {
public:
    // With customSpeed every phase is flown at speedKt, else at the trip
    // aircraft's climb, cruise and descent airspeeds. The trip is copied;
    // the clock must outlive the simulator. A simulation that goes on from
    // an earlier one starts flownSec into the trip.
    CSimulateRoute(bool customSpeed, int speedKt, CEntireRouteList* trip,
                   const CSimulationClock& clock = CSimulationClock::System(), std::time_t flownSec = 0);
    ~CSimulateRoute() override;

    // Takes a new copy of the trip, on the thread that edits it; the next
    // round flies it from the simulation's start. Null leaves nothing to fly.
    void SetTrip(CEntireRouteList* trip);
    // How long the trip has been flown, on the simulation's clock.
    std::time_t GetFlownSeconds() const;
    // The first point of the trip flown; none for an empty trip.
    std::optional<CChartPoint> GetDeparture() const;

protected:
    void Run() override;

private:
    // The trip's aircraft flown at the simulated speeds, its rates of climb
    // and descent scaled with them so the gradients stay the aircraft's.
    std::unique_ptr<CAircraft> MakeSimulatedAircraft(CEntireRouteList* trip) const;
    std::shared_ptr<const CSimulatedTrip> GetTrip() const;
    // Writes the phase's speed and altitude after elapsedHours and answers
    // the distance flown along the trip; nothing once the last leg is
    // behind, when the simulation is complete.
    std::optional<double> FlyPhases(const CSimulatedTrip& trip, double elapsedHours);
    // Places the aircraft flownNm along the polyline of the trip's points.
    void PlaceOnRoute(const CSimulatedTrip& trip, double flownNm);

    const CSimulationClock& m_clock;
    std::time_t m_startTime;
    double m_climbKt = 0;
    double m_cruiseKt = 0;
    double m_descentKt = 0;
    mutable std::mutex m_tripMutex;
    std::shared_ptr<const CSimulatedTrip> m_trip;
};
