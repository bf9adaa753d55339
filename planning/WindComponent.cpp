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

double WindFromDegrees(const CWaypoint& from)
{
    const double direction = from.GetWindDirection();
    return direction == 0 && from.GetWindSpeed() != 0 ? 360 : direction;
}

double SegmentTailwindKt(const CWaypoint& from)
{
    return TailwindKt(from.GetWindDirection(), from.GetWindSpeed(), static_cast<int>(from.GetHeading()));
}

int WholeDegreesOfCourse(double courseDeg)
{
    if (!std::isfinite(courseDeg))
        return 360;
    const int whole = static_cast<int>(std::lround(std::fmod(courseDeg, 360)));
    const int turned = ((whole % 360) + 360) % 360;
    return turned == 0 ? 360 : turned;
}
