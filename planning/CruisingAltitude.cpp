#include "CruisingAltitude.h"

#include "RouteList.h"

#include <cmath>

namespace {

constexpr int kVfrAboveGroundFt = 3000;
constexpr int kVfrTopFt = 17500;
constexpr int kIfrTopFt = 41000;

} // namespace

int RuleCruisingAltitudeFt(int flightType, double magneticCourseDeg, int altitudeFt, int highestGroundFt)
{
    const bool vfr = flightType == CRouteList::kFlightTypeVFR || flightType == CRouteList::kFlightTypeDVFR;
    if (!vfr && flightType != CRouteList::kFlightTypeIFR)
        return altitudeFt;
    if (vfr && altitudeFt <= highestGroundFt + kVfrAboveGroundFt)
        return altitudeFt;
    const double course = std::fmod(std::fmod(magneticCourseDeg, 360) + 360, 360);
    const bool eastbound = course < 180;
    // Every 2000 ft from the lowest altitude of the direction.
    const int lowestFt = (eastbound ? 1000 : 2000) + (vfr ? 500 : 0);
    const int topFt = vfr ? kVfrTopFt : kIfrTopFt;
    for (int candidateFt = lowestFt; candidateFt <= topFt; candidateFt += 2000) {
        if (candidateFt >= altitudeFt)
            return candidateFt;
    }
    return altitudeFt;
}
