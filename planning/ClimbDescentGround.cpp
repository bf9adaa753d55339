#include "ClimbDescentGround.h"

#include "Aircraft.h"

namespace {

double Nm(const CDistance& distance)
{
    return distance.GetValue(CDistance::NauticalMiles);
}

CDistance Distance(double nm)
{
    return CDistance(nm, CDistance::NauticalMiles);
}

// Miles over the ground per mile through the air. Where the aircraft makes
// no way the still-air figure stands: the log says that segment cannot be
// flown.
double GroundFactor(double airspeedKt, double tailwindKt)
{
    const double groundKt = airspeedKt + tailwindKt;
    return airspeedKt > 0 && groundKt > 0 ? groundKt / airspeedKt : 1;
}

} // namespace

double ClimbGroundNm(const CAircraft& aircraft, double fromFt, double toFt, double tailwindKt)
{
    return Nm(aircraft.GetClimbDistance(fromFt, toFt)) * GroundFactor(aircraft.GetClimbTAS(), tailwindKt);
}

double ClimbGainFt(const CAircraft& aircraft, double distanceNm, double tailwindKt)
{
    return aircraft.GetClimbAltitudeGain(Distance(distanceNm / GroundFactor(aircraft.GetClimbTAS(), tailwindKt)));
}

double DescentGroundNm(const CAircraft& aircraft, double fromFt, double toFt, double tailwindKt)
{
    return Nm(aircraft.GetDescentDistance(fromFt, toFt)) * GroundFactor(aircraft.GetDescendTAS(), tailwindKt);
}

double DescentLossFt(const CAircraft& aircraft, double distanceNm, double tailwindKt)
{
    return aircraft.GetDescentAltitudeLoss(Distance(distanceNm / GroundFactor(aircraft.GetDescendTAS(), tailwindKt)));
}
