/*
 * Collects waypoints from the loaded lists in a growing box and hands them over sorted by
 * distance. Search gathers into a list of its own, sorts that and appends it to the caller's
 * results, so what those held before stays in front, unsorted.
 */
#include "NearestSearch.h"

#include "AirportList.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "UserWaypointList.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <algorithm>
#include <vector>

namespace nearest {

namespace {

// kAll takes in airports, VORs and NDBs; fixes and user waypoints are listed only under their own
// filters. A list that is null adds nothing.
void AddInBox(const CChartRect& box, int filter, CCoreList& results)
{
    const bool all = filter == kAll;
    if (const CAirportList* airports = theAirportList; airports && (all || filter == kAirports))
        airports->AddInRect(box, results);
    if (const CVORList* vors = theVORList; vors && (all || filter == kVors))
        vors->AddInRect(box, results, 0);
    if (const CNDBList* ndbs = theNDBList; ndbs && (all || filter == kNdbs))
        ndbs->AddInRect(box, results);
    if (const CWPTList* fixes = theWPTList; fixes && filter == kFixes)
        fixes->AddInRect(box, results);
    if (g_pUserWaypoints && filter == kUserWaypoints)
        g_pUserWaypoints->AddInRect(box, results);
}

}  // namespace

bool SortByDistance(const CChartPoint& position, CCoreList& points)
{
    // Holds each pointer before the slots are overwritten below, so no point is lost.
    std::vector<std::pair<double, CObject*>> byDistance;
    for (int i = 0; i < points.GetSize(); ++i) {
        auto* point = static_cast<CWaypoint*>(points.GetAt(i));
        byDistance.emplace_back(GreatCircleDistanceNm(position, point->GetPosition()), point);
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    bool changed = false;
    for (int i = 0; i < points.GetSize(); ++i) {
        CObject* point = byDistance[static_cast<std::size_t>(i)].second;
        // Compared before SetAt fills the slot, or no change would ever show.
        changed = changed || points.GetAt(i) != point;
        points.SetAt(i, point);
    }
    return changed;
}

void Search(const CChartPoint& position, int filter, CCoreList& results)
{
    CCoreList found;
    // Counted in steps so that the last box is exactly 15 degrees.
    const int steps = static_cast<int>(kLargestDeg / kStepDeg);
    for (int step = 1; step <= steps && found.GetSize() < kEnough; ++step) {
        // The larger box covers the earlier one again, so the points found so far are deleted, or
        // they would be listed twice.
        found.DeleteAll();
        const double r = kStepDeg * step;
        const CChartRect box(position.GetLongitude() - r, position.GetLongitude() + r, position.GetLatitude() + r,
                             position.GetLatitude() - r);
        AddInBox(box, filter, found);
    }
    SortByDistance(position, found);
    for (int i = 0; i < found.GetSize(); ++i)
        results.Add(found.GetAt(i));
    // Lets go of the points without deleting them, as they now belong to the caller.
    found.RemoveAll();
}

}  // namespace nearest
