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
    std::snprintf(text, sizeof text, "%.0f\u00B0", value);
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

// The magnetic heading the navigation log stored on the leg into the point.
double LegCourseInto(const CEntireRouteList& trip, int index)
{
    const CWaypoint* previous = trip.GetWaypointAt(index > 0 ? index - 1 : index);
    return CCourse(previous->GetHeading(), previous->GetMagVar(), CCourse::TrueCourse).GetValue(CCourse::MagneticCourse);
}

}  // namespace

std::vector<SRouteListRow> RowsAfterRouteChange(CEntireRouteList& trip, double groundSpeedKt)
{
    const int active = trip.GetActiveIndex();
    const CSpeed speed(groundSpeedKt, CSpeed::Knots);
    std::vector<SRouteListRow> rows;
    for (int i = 0; i < trip.GetWaypointCount(); ++i) {
        SRouteListRow row;
        row.ident = trip.GetWaypointAt(i)->GetIdent();
        row.time = i < active ? kFlown : Time(trip.GetTimeToPoint(speed, i));
        rows.push_back(row);
    }
    return rows;
}

std::vector<SRouteListRow> RowsAfterFix(CEntireRouteList& trip, bool receiverActive, double groundSpeedKt)
{
    const int active = trip.GetActiveIndex();
    const CSpeed speed(groundSpeedKt, CSpeed::Knots);
    std::vector<SRouteListRow> rows;
    for (int i = 0; i < trip.GetWaypointCount(); ++i) {
        SRouteListRow row;
        row.ident = trip.GetWaypointAt(i)->GetIdent();
        if (i < active) {
            row.bearing = row.distance = row.time = kFlown;
            rows.push_back(row);
            continue;
        }
        if (receiverActive && i == active) {
            row.icon = trip.GetAutoSequencing() ? kSequencingIcon : kHeldIcon;
            row.bearing = Degrees(trip.GetCourseToActive());
        } else {
            row.bearing = Degrees(LegCourseInto(trip, i));
        }
        row.distance = Miles(trip.GetDistanceToPoint(i));
        row.time = groundSpeedKt > kMinimumTimeSpeedKt ? Time(trip.GetTimeToPoint(speed, i)) : kFlown;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace routelist
