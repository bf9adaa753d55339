#include "RouteListRows.h"

#include "Course.h"
#include "CoreTime.h"
#include "Distance.h"
#include "EntireRouteList.h"
#include "Speed.h"
#include "Waypoint.h"

#include <cstdio>

namespace routelist {

namespace {

constexpr const char* kFlown = "-";

std::string Degrees(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f\xB0", value);
    return text;
}

std::string Miles(const CDistance& distance)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", distance.GetValue(CDistance::NauticalMiles));
    return text;
}

std::string Time(const CCoreTime& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.GetHours(), time.GetMinutes(), time.GetSeconds());
    return text;
}

// The magnetic course the navigation log stored on the leg into the point.
double LegCourseInto(const CEntireRouteList& trip, int index)
{
    const CWaypoint* previous = trip.GetWaypointAt(index > 0 ? index - 1 : index);
    return CCourse(previous->GetHeading(), previous->GetMagVar(), CCourse::TrueCourse).GetValue(CCourse::MagneticCourse);
}

// The distance to the point; none before the route is begun (no point
// active), when there is nothing to measure from.
std::string DistanceTo(const CEntireRouteList& trip, int index)
{
    return trip.GetActiveWaypoint() ? Miles(trip.GetDistanceToPoint(index)) : kFlown;
}

// The time to the point at the ground speed; none while the aircraft is
// not moving (no receiver, or standing), when any time would be a guess, nor
// before the route is begun.
std::string TimeTo(CEntireRouteList& trip, int index, double groundSpeedKt)
{
    if (groundSpeedKt <= kMinimumTimeSpeedKt || !trip.GetActiveWaypoint())
        return kFlown;
    return Time(trip.GetTimeToPoint(CSpeed(groundSpeedKt, CSpeed::Knots), index));
}

// A row per point with its identifier, the rest filled by fill(row, index,
// whether the point lies before the active one).
template <typename Fill>
std::vector<SRouteListRow> Rows(CEntireRouteList& trip, Fill fill)
{
    const int active = trip.GetActiveIndex();
    std::vector<SRouteListRow> rows;
    for (int i = 0; i < trip.GetWaypointCount(); ++i) {
        SRouteListRow row;
        row.ident = trip.GetWaypointAt(i)->GetIdent();
        fill(row, i, i < active);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

std::vector<SRouteListRow> RowsAfterRouteChange(CEntireRouteList& trip, double groundSpeedKt)
{
    return Rows(trip, [&](SRouteListRow& row, int i, bool flown) {
        row.time = flown ? kFlown : TimeTo(trip, i, groundSpeedKt);
    });
}

std::vector<SRouteListRow> RowsAfterFix(CEntireRouteList& trip, bool receiverActive, double groundSpeedKt)
{
    const int active = trip.GetActiveIndex();
    return Rows(trip, [&](SRouteListRow& row, int i, bool flown) {
        if (flown) {
            row.bearing = row.distance = row.time = kFlown;
            return;
        }
        if (receiverActive && i == active) {
            row.icon = trip.GetAutoSequencing() ? kSequencingIcon : kHeldIcon;
            row.bearing = Degrees(trip.GetCourseToActive());
        } else {
            row.bearing = Degrees(LegCourseInto(trip, i));
        }
        row.distance = DistanceTo(trip, i);
        row.time = TimeTo(trip, i, groundSpeedKt);
    });
}

}  // namespace routelist
