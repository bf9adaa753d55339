/*
 * Carries out the edits a user makes to a trip: deleting or selecting points, toggling a landing
 * at a point, and rebuilding the trip for an emergency diversion. The selection is not stored
 * here; it is read from the waypoints' own flags on every call. The emergency rebuild gathers its
 * points in a separate list first and clears the trip only once that list is complete.
 */
#include "TripEdits.h"

#include "DataFileLog.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "Waypoint.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::tm UtcFields(std::time_t time)
{
    std::tm fields{};
    ::gmtime_r(&time, &fields);
    return fields;
}

std::string EmergencyName(std::time_t time)
{
    const std::tm utc = UtcFields(time);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. 5 March 2024, 14:07 UTC
    // gives "EMERGENCY LANDING 202403051407".
    std::snprintf(text, sizeof text, "EMERGENCY LANDING %04d%02d%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min);
    return text;
}

// The month in English whatever the user's locale: the comment is read
// by whoever the pilot shows it to.
std::string EmergencyComment(std::time_t time)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm utc = UtcFields(time);
    char text[96];
    std::snprintf(text, sizeof text, "Emergency Landing Declared on %s %02d, %04d at %02d:%02d GMT", kMonths[utc.tm_mon],
                  utc.tm_mday, utc.tm_year + 1900, utc.tm_hour, utc.tm_min);
    return text;
}

} // namespace

int CTripEdits::FirstSelected() const
{
    for (int i = 0; i < m_trip.GetWaypointCount(); ++i) {
        if (m_trip.GetWaypointAt(i)->IsSelected())
            return i;
    }
    return -1;
}

bool CTripEdits::HasSelection() const
{
    return FirstSelected() >= 0;
}

int CTripEdits::SelectedCount() const
{
    int count = 0;
    for (int i = 0; i < m_trip.GetWaypointCount(); ++i)
        count += m_trip.GetWaypointAt(i)->IsSelected() ? 1 : 0;
    return count;
}

void CTripEdits::DeleteSelected()
{
    m_trip.RemoveComputedPoints();
    // The point that moves into a removed one's place is looked at again, so
    // neighbours selected together all go.
    for (int i = 0; i < m_trip.GetWaypointCount();) {
        if (m_trip.GetWaypointAt(i)->IsSelected())
            m_trip.RemoveWaypoint(i);
        else
            ++i;
    }
    // An active index at or past the new count would name no point, so it is cleared.
    if (m_trip.GetActiveIndex() >= m_trip.GetWaypointCount())
        m_trip.ClearActiveIndex();
}

void CTripEdits::SelectAll()
{
    for (int i = 0; i < m_trip.GetWaypointCount(); ++i)
        m_trip.GetWaypointAt(i)->SetSelected(1);
}

CTripEdits::LandAtChoice CTripEdits::GetLandAtChoice() const
{
    // The first and last points are skipped, so a trip of fewer than three points gives None. The
    // first selected airport between them decides, even when several are selected.
    for (int i = 1; i < m_trip.GetWaypointCount() - 1; ++i) {
        const CWaypoint* point = m_trip.GetWaypointAt(i);
        if (point->IsSelected() && point->GetType() == CWaypoint::kAirport)
            return m_trip.IsLegEndPoint(i) ? LandAtChoice::DontLand : LandAtChoice::Land;
    }
    return LandAtChoice::None;
}

bool CTripEdits::ToggleLandAt()
{
    const int index = FirstSelected();
    if (index < 0)
        return false;
    // The point's present state picks the direction, so a second call on the same selection asks
    // for the opposite edit.
    if (m_trip.IsLegEndPoint(index))
        m_trip.JoinLegsAt(index);
    else
        m_trip.SplitLegAt(index);
    return true;
}

void CTripEdits::MakeEmergencyTrip(const CChartPoint& position, const CWaypoint* airport,
                                   CUserWaypointList& userPoints, const std::string& dataRoot, std::time_t nowUtc)
{
    std::vector<std::unique_ptr<CWaypoint>> points;
    const int active = m_trip.GetActiveIndex();
    // Keeps the points before the active one: active index 3 keeps points 0, 1 and 2, and the
    // active point itself is dropped. A negative index or a trip of fewer than two points keeps
    // none.
    for (int i = 0; i < active && m_trip.GetWaypointCount() >= 2; ++i) {
        auto flown = std::make_unique<CWaypoint>();
        flown->CopyFrom(*m_trip.GetWaypointAt(i));
        points.push_back(std::move(flown));
    }

    auto* emergency = new CUserWaypoint;
    emergency->SetIdent("EMERGENCY");
    emergency->SetName(EmergencyName(nowUtc));
    emergency->SetComments(EmergencyComment(nowUtc));
    emergency->SetPosition(position);
    // The list is given the raw pointer and nothing here deletes it; the pointer is still used
    // below to make the route point.
    userPoints.Add(emergency);
    try {
        userPoints.Save(dataRoot);
    } catch (const CFileException& e) {
        // The diversion matters more now than the saved point.
        LogBadDataFile(dataRoot + CUserWaypointList::kFileName, std::string("the emergency point was not saved: ") + e.what());
    }
    points.emplace_back(emergency->MakeRoutePoint());
    if (airport) {
        // Copied before the trip is cleared, so airport may even point at one of the trip's own
        // waypoints.
        auto destination = std::make_unique<CWaypoint>();
        destination->CopyFrom(*airport);
        points.push_back(std::move(destination));
    }

    m_trip.Clear();
    // Inserting at the current count appends, which keeps the order flown points, emergency point,
    // airport. release() hands each point over to the trip, so the local list no longer deletes
    // it.
    for (auto& point : points)
        m_trip.InsertWaypoint(m_trip.GetWaypointCount(), point.release());
}
