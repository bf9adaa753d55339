#include "CourseTurn.h"

#include <cmath>

double CourseTurnDeg(double fromDeg, double toDeg)
{
    double turn = std::fmod(toDeg - fromDeg, 360.0);
    if (turn > 180)
        turn -= 360;
    else if (turn <= -180)
        turn += 360;
    return turn;
}
