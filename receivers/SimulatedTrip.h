#pragma once
// What the route simulator flies, taken from the trip on the main thread:
// each leg's climb, cruise and descent distances where the trip's log puts them
// and the positions of the trip's points. The simulator's thread reads only
// this copy, so editing the trip meanwhile cannot pull points away under it.

#include "ChartPoint.h"

#include <vector>

class CAircraft;
class CEntireRouteList;

class CSimulatedTrip {
public:
    struct SLeg {
        double climbNm = 0;
        double totalNm = 0;
        double descentNm = 0;
        // The cruise altitude, or the top of a leg too short to reach it.
        double altitudeFt = 0;
        int firstPointElevationFt = 0;
        // Miles over the ground per foot of the climb and of the descent.
        double climbNmPerFt = 0;
        double descentNmPerFt = 0;
    };

    // An empty trip without one.
    CSimulatedTrip(CEntireRouteList* trip, const CAircraft& simulated);

    bool IsEmpty() const { return m_points.empty(); }
    const std::vector<SLeg>& GetLegs() const { return m_legs; }
    const std::vector<CChartPoint>& GetPoints() const { return m_points; }
    int GetDestinationElevation() const { return m_destinationElevationFt; }

private:
    std::vector<SLeg> m_legs;
    std::vector<CChartPoint> m_points;
    int m_destinationElevationFt = 0;
};
