// The SID and STAR of a leg, and the rebuild of its en-route part by route
// type that keeps them.

#include "RouteList.h"

#include "AirportList.h"
#include "NavListGlobals.h"
#include "RouteBuilder.h"
#include "SidStarList.h"
#include "SidStarSegment.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <vector>

namespace {

// The fixes of the airport's procedure, in order; empty when the list is not
// loaded or does not know the procedure.
std::vector<CSidStarSegment*> ProcedureFixes(const std::atomic<CSidStarList*>& procedures,
                                             const std::string& airportIdent, const std::string& name)
{
    std::vector<CSidStarSegment*> fixes;
    // The atomic pointer is loaded once, so the null check and the call below see the same list.
    const CSidStarList* list = procedures.load();
    CCoreList* found = list ? list->GetProcedureFixes(airportIdent, name) : nullptr;
    if (!found)
        return fixes;
    for (int i = 0; i < found->GetSize(); ++i)
        fixes.push_back(static_cast<CSidStarSegment*>(found->GetAt(i)));
    // The list is emptied before it is deleted because the fixes now belong to the vector; the
    // caller has to free them, here through DeleteFixes.
    found->RemoveAll();
    delete found;
    return fixes;
}

void DeleteFixes(std::vector<CSidStarSegment*>& fixes)
{
    for (CSidStarSegment* fix : fixes)
        delete fix;
    fixes.clear();
}

// The navaid or fix a procedure names; a fix the data does not hold becomes
// a plain fix at the procedure's position with the variation given.
CWaypoint* ResolveFix(const CSidStarSegment& fix, int missingMagVar)
{
    // A VOR is tried before a fix, and each list is skipped when it is not loaded, so the result
    // is never null. The point returned is the caller's to add to a route or delete.
    if (const CVORList* vors = theVORList.load()) {
        if (CWaypoint* vor = vors->FindFirstByPrefix(fix.GetName()))
            return vor;
    }
    if (const CWPTList* fixes = theWPTList.load()) {
        if (CWaypoint* found = fixes->FindByIdentAt(fix.GetName(), &fix.GetPosition()))
            return found;
    }
    return new CWaypoint(fix.GetName(), fix.GetName(), fix.GetPosition(), CWaypoint::kFix, missingMagVar, 0, 0);
}

int NearestAirportMagVar(const CChartPoint& point)
{
    // Without an airport list the variation counts as 0.
    const CAirportList* airports = theAirportList.load();
    return airports ? airports->GetNearestMagVar(point) : 0;
}

// Points of the procedure named, marked with the name and flown at the
// altitude.
std::vector<CWaypoint*> ProcedurePoints(std::vector<CSidStarSegment*>& fixes, const std::string& name, bool sid,
                                        int altitudeFt)
{
    std::vector<CWaypoint*> points;
    for (const CSidStarSegment* fix : fixes) {
        CWaypoint* point = ResolveFix(*fix, NearestAirportMagVar(fix->GetPosition()));
        // This mark is what RemoveSid and RemoveStar look for later; a point without it stays in
        // the route.
        if (sid)
            point->SetSidName(name);
        else
            point->SetStarName(name);
        point->SetSegmentAltitude(altitudeFt);
        point->SetPlannedAltitude(altitudeFt);
        points.push_back(point);
    }
    // Frees the caller's fixes too and leaves its vector empty, so they must not be used after
    // this call.
    DeleteFixes(fixes);
    return points;
}

} // namespace

void CRouteList::SetSid(const std::string& name)
{
    // The old procedure goes first, even when the new name turns out to be unknown: the leg then
    // has no SID and m_strSid stays empty.
    RemoveSid();
    if (GetWaypointCount() == 0)
        return;
    std::vector<CSidStarSegment*> fixes = ProcedureFixes(theSIDList, GetPointAt(0)->GetIdent(), name);
    if (fixes.empty())
        return;
    m_strSid = name;
    // Index 0 is the departure. Fixes A and B go in at 1 and 2, which keeps them in procedure
    // order ahead of the rest of the route.
    int at = 1;
    for (CWaypoint* point : ProcedurePoints(fixes, name, true, m_nAltitude))
        InsertAt(at++, point);
}

void CRouteList::RemoveSid()
{
    m_strSid.clear();
    RemoveComputedPoints();
    // Runs from the back, since a deletion shifts only the points behind it, which have been
    // checked already.
    for (int i = GetUpperBound(); i >= 0; --i) {
        if (!GetPointAt(i)->GetSid().empty())
            DeleteWaypointAt(i);
    }
}

void CRouteList::SetStar(const std::string& name)
{
    RemoveStar();
    if (GetWaypointCount() == 0)
        return;
    std::vector<CSidStarSegment*> fixes = ProcedureFixes(theSTARList, GetPointAt(GetUpperBound())->GetIdent(), name);
    if (fixes.empty())
        return;
    m_strStar = name;
    // The upper bound is read anew for each fix, so each goes in just before the destination: with
    // A and B, a route P, D becomes P, A, D and then P, A, B, D.
    for (CWaypoint* point : ProcedurePoints(fixes, name, false, m_nAltitude))
        InsertAt(GetUpperBound(), point);
}

void CRouteList::RemoveStar()
{
    m_strStar.clear();
    RemoveComputedPoints();
    for (int i = GetUpperBound(); i >= 0; --i) {
        if (!GetPointAt(i)->GetStar().empty())
            DeleteWaypointAt(i);
    }
}

void CRouteList::BuildRoute(int routeType, int altitudeFt)
{
    const int count = GetWaypointCount();
    if (count < 2)
        return;
    // A route type outside this range leaves the flight type as it was.
    if (routeType >= IRouteBuilder::kDirect && routeType <= IRouteBuilder::kHighAirways)
        m_nFlightType = routeType >= IRouteBuilder::kLowAirways ? kFlightTypeIFR : kFlightTypeVFR;

    // The two ends are copied because DeleteAll below clears the leg's own points before the route
    // is put together again.
    auto* departure = new CWaypoint;
    departure->CopyFrom(*GetWaypointAt(0));
    auto* destination = new CWaypoint;
    destination->CopyFrom(*GetWaypointAt(count - 1));
    // The en-route part runs from the SID's last fix to the STAR's first;
    // neither is marked, the other fixes keep their procedure's name.
    CWaypoint* start = departure;
    CWaypoint* end = destination;
    // With SID fixes A, B, C and STAR fixes X, Y, head holds the departure, A and B, start is C,
    // end is X, and tail holds Y and the destination. Without fixes for a procedure its side stays
    // empty, and start or end remains the airport copy.
    std::vector<CWaypoint*> head, tail;

    if (!m_strSid.empty()) {
        std::vector<CSidStarSegment*> fixes = ProcedureFixes(theSIDList, departure->GetIdent(), m_strSid);
        if (!fixes.empty())
            head.push_back(departure);
        for (size_t i = 0; i < fixes.size(); ++i) {
            CWaypoint* point = ResolveFix(*fixes[i], start->GetMagVar());
            // A SID of one fix puts only the departure in head; the fix itself becomes the start.
            if (i + 1 == fixes.size()) {
                start = point;
            } else {
                point->SetSidName(m_strSid);
                head.push_back(point);
            }
        }
        DeleteFixes(fixes);
    }
    if (!m_strStar.empty()) {
        std::vector<CSidStarSegment*> fixes = ProcedureFixes(theSTARList, destination->GetIdent(), m_strStar);
        for (size_t i = 0; i < fixes.size(); ++i) {
            CWaypoint* point = ResolveFix(*fixes[i], start->GetMagVar());
            if (i == 0) {
                end = point;
            } else {
                point->SetStarName(m_strStar);
                tail.push_back(point);
            }
        }
        if (!fixes.empty())
            tail.push_back(destination);
        DeleteFixes(fixes);
    }

    CCoreList* enRoute = theRouteBuilder ? theRouteBuilder->Build(*start, *end, routeType, altitudeFt, m_nAltitude) : nullptr;
    // With no builder, or no route from it, the en-route part is just copies of its two ends,
    // flown direct.
    if (!enRoute) {
        enRoute = new CCoreList;
        for (const CWaypoint* endPoint : {start, end}) {
            auto* copy = new CWaypoint;
            copy->CopyFrom(*endPoint);
            enRoute->Add(copy);
        }
    }
    // The old points go only now, when the procedures and the en-route part are complete.
    DeleteAll();
    for (CWaypoint* point : head)
        Add(point);
    for (int i = 0; i < enRoute->GetSize(); ++i)
        Add(enRoute->GetAt(i));
    enRoute->RemoveAll();
    delete enRoute;
    for (CWaypoint* point : tail)
        Add(point);
    // Neither pointer is in head or tail: an airport copy is put there only when a procedure fix
    // has taken its place as start or end. So these deletes free nothing the leg took from those
    // two.
    delete start;
    delete end;

    RemoveDuplicates();
    SetAltitude(m_nAltitude, true);
}
