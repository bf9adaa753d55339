#include "WindComponent.h"

#include "GreatCircle.h"
#include "Waypoint.h"

#include <cmath>

double TailwindKt(double windDirection, double windSpeedKt, double courseDeg)
{
    double angle = windDirection - 180 - courseDeg;
    if (angle <= 0)
        angle += 360;
    return std::cos(angle / 360 * 2 * kPi) * windSpeedKt;
}

double CrosswindKt(double windDirection, double windSpeedKt, double courseDeg)
{
    return std::sin((windDirection - courseDeg) / 360 * 2 * kPi) * windSpeedKt;
}

bool WindTriangle(double windDirection, double windSpeedKt, double courseDeg, double tasKt, double& correctionDeg,
                  double& groundSpeedKt)
{
    const double crosswind = CrosswindKt(windDirection, windSpeedKt, courseDeg);
    if (!(tasKt > 0) || std::fabs(crosswind) >= tasKt)
        return false;
    const double correction = std::asin(crosswind / tasKt);
    correctionDeg = correction * 180 / kPi;
    groundSpeedKt = tasKt * std::cos(correction) + TailwindKt(windDirection, windSpeedKt, courseDeg);
    return true;
}

double WindFromDegrees(const CWaypoint& from)
{
    const double direction = from.GetWindDirection();
    return direction == 0 && from.GetWindSpeed() != 0 ? 360 : direction;
}

double SegmentWindGainKt(const CWaypoint& from, double tasKt)
{
    double correction = 0;
    double groundSpeed = 0;
    if (!WindTriangle(from.GetWindDirection(), from.GetWindSpeed(), static_cast<int>(from.GetHeading()), tasKt,
                      correction, groundSpeed))
        return -tasKt;
    return groundSpeed - tasKt;
}

int WholeDegreesOfCourse(double courseDeg)
{
    if (!std::isfinite(courseDeg))
        return 360;
    const int whole = static_cast<int>(std::lround(std::fmod(courseDeg, 360)));
    const int turned = ((whole % 360) + 360) % 360;
    return turned == 0 ? 360 : turned;
}
