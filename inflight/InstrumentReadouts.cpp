/*
 * Turns flight values into the instruments' short texts and box numbers, keeping no state between
 * calls.
 */
#include "InstrumentReadouts.h"

#include "ChartPoint.h"
#include "Distance.h"
#include "GreatCircle.h"
#include "ValueText.h"
#include "Waypoint.h"

std::string VerticalSpeedText(double feetPerMinute)
{
    // The cast drops the remainder and the format puts two zeros back: -250 gives "-200 ft/min".
    return ValueText("%i00 ft/min", static_cast<int>(feetPerMinute / 100));
}

std::array<int, 4> HsiHeadingBoxes(double magneticHeadingDeg)
{
    std::array<int, 4> boxes{};
    int heading = static_cast<int>(magneticHeadingDeg);
    for (int& box : boxes) {
        box = heading;
        heading -= 90;
        // Wraps below north: 45 gives 45, 315, 225, 135.
        if (heading < 0)
            heading += 360;
    }
    return boxes;
}

SHsiLegTexts HsiLegTexts(const CWaypoint* activePoint, const CChartPoint& position, double groundSpeedKt)
{
    if (!activePoint)
        return {"--- nm", "--:--", "- - - -"};
    const CDistance distance(GreatCircleDistanceNm(position, activePoint->GetPosition()), CDistance::NauticalMiles);
    // At 1 kt or less the time is a plain zero, not dashes, which keeps a near-zero speed out of
    // the travel time.
    const CCoreTime time =
        groundSpeedKt > 1 ? distance.GetTravelTime(CSpeed(groundSpeedKt, CSpeed::Knots)) : CCoreTime(0);
    return {ValueText("%.0f nm", distance.GetValue(CDistance::NauticalMiles)),
            ValueText("%02d:%02d", time.GetHours(), time.GetMinutes()), activePoint->GetIdent()};
}
