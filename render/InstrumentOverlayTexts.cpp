#include "InstrumentOverlayTexts.h"

#include "CoreTime.h"
#include "Distance.h"
#include "EntireRouteList.h"
#include "Speed.h"

#include <cstdio>

std::string ScaleLabel(double distanceNm)
{
    char text[32];
    std::snprintf(text, sizeof text, distanceNm < 2 ? "%.1fnm" : "%.0fnm", distanceNm);
    return text;
}

std::string DurationText(const CCoreTime& duration)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", duration.GetHours(), duration.GetMinutes(),
                  duration.GetSeconds());
    return text;
}

std::array<std::string, 3> LegBoxRows(const CEntireRouteList& trip, const CSpeed& groundSpeed, bool nextStop)
{
    const char* const noTime = "__:__:__";
    if (!trip.GetActiveWaypoint())
        return {"", noTime, "-"};
    char distance[32];
    std::snprintf(distance, sizeof distance, "%.1f",
                  (nextStop ? trip.GetDistanceToLegEnd() : trip.GetDistanceToActive()).GetValue(CDistance::NauticalMiles));
    const bool moving = groundSpeed.GetValue(CSpeed::Knots) > 0;
    return {nextStop ? trip.GetNextStopIdent() : trip.GetActiveIdent(),
            moving ? DurationText(nextStop ? trip.GetTimeToLegEnd(groundSpeed) : trip.GetTimeToActive(groundSpeed))
                   : noTime,
            distance};
}

int ArcLabelValue(int screenDeg, int referenceDeg)
{
    return ((screenDeg - referenceDeg - 270) % 360 + 360) % 360;
}

std::string ArcLabelText(int value)
{
    switch (value) {
    case 0:
        return "N";
    case 90:
        return "E";
    case 180:
        return "S";
    case 270:
        return "W";
    default:
        return std::to_string(value / 10);
    }
}
