#pragma once
// The nearest-VOR query a flight plan uses to name a point by radial and
// distance. The VOR list answers it; the waypoint library sits below the
// navigation lists, so it asks through this face.

#include <string>

class CChartPoint;

class IRadialDistanceSource {
public:
    virtual ~IRadialDistanceSource() = default;
    // The VOR nearest point among those usable at altitudeFt: its ident, the
    // radial (1 to 360) and the distance in whole nautical miles. An empty
    // ident, radial 0 and distance 0 when there is none.
    virtual void GetRadialDistance(std::string& ident, int& radial, int& distanceNm, const CChartPoint& point,
                                   int altitudeFt) const = 0;
};
