// Flying the trip: the active point, its sequencing as the aircraft passes
// points, distances, times and courses to go, and direct-to.

#include "EntireRouteList.h"

#include "AirportList.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

// A point is passed once the aircraft comes closer than this.
constexpr double kPassingDistanceNm = 1.0;
// The ident of a direct-to line's start is the target's after this.
const std::string kDirectToPrefix = "D> ";

} // namespace

bool CEntireRouteList::HasValidActive() const
{
    return m_nActiveIndex >= 0 && m_nActiveIndex < GetWaypointCount();
}

void CEntireRouteList::SetCurrentPosition(const CChartPoint& position)
{
    if (position.GetLatitude() == m_currentPosition.GetLatitude() &&
        position.GetLongitude() == m_currentPosition.GetLongitude())
        return;
    m_currentPosition = position;
    const int count = GetWaypointCount();
    if (HasValidActive()) {
        if (m_nAutoSequencing == 1 && m_nActiveIndex < count - 1 &&
            GreatCircleDistanceNm(position, GetWaypointAt(m_nActiveIndex)->GetPosition()) < kPassingDistanceNm)
            ++m_nActiveIndex;
        return;
    }
    if (m_nActiveIndex >= count) {
        m_nActiveIndex = count - 1;
        return;
    }
    if (m_nAutoSequencing != 1)
        return;
    const std::vector<CWaypoint*> points = GetWaypoints();
    for (int i = 0; i + 1 < count; ++i) {
        if (GreatCircleDistanceNm(position, points[size_t(i)]->GetPosition()) < kPassingDistanceNm)
            m_nActiveIndex = i + 1;
    }
}

int CEntireRouteList::GetActiveIndex()
{
    const int count = GetWaypointCount();
    if (count == 0)
        m_nActiveIndex = -1;
    else if (count == 1)
        m_nActiveIndex = 0;
    return m_nActiveIndex;
}

void CEntireRouteList::SetActiveIndex(int index)
{
    if (index < 0 || index >= GetWaypointCount())
        return;
    m_nActiveIndex = index;
    m_nAutoSequencing = 1;
}

void CEntireRouteList::SetActiveIndexManual(int index)
{
    if (index < 0 || index >= GetWaypointCount())
        return;
    m_nActiveIndex = index;
    m_nAutoSequencing = 0;
}

std::string CEntireRouteList::GetActiveIdent() const
{
    const CWaypoint* active = GetActiveWaypoint();
    return active ? active->GetIdent() : std::string();
}

const CWaypoint* CEntireRouteList::GetActiveWaypoint() const
{
    return HasValidActive() ? GetWaypointAt(m_nActiveIndex) : nullptr;
}

std::string CEntireRouteList::GetNextStopIdent() const
{
    if (!HasValidActive())
        return {};
    return GetWaypointAt(LegEndIndexOf(m_nActiveIndex))->GetIdent();
}

CDistance CEntireRouteList::GetDistanceToActive() const
{
    if (!HasValidActive())
        return CDistance(0, CDistance::NauticalMiles);
    return CDistance(GreatCircleDistanceNm(m_currentPosition, GetWaypointAt(m_nActiveIndex)->GetPosition()),
                     CDistance::NauticalMiles);
}

CDistance CEntireRouteList::GetDistanceToPoint(int index) const
{
    if (!HasValidActive() || index < m_nActiveIndex)
        return CDistance(0, CDistance::NauticalMiles);
    double distanceNm = GetDistanceToActive().GetValue(CDistance::NauticalMiles);
    const std::vector<CWaypoint*> points = GetWaypoints();
    const int last = std::min(index, LegEndIndexOf(m_nActiveIndex));
    for (int i = m_nActiveIndex; i < last; ++i)
        distanceNm += GreatCircleDistanceNm(points[size_t(i)]->GetPosition(), points[size_t(i) + 1]->GetPosition());
    return CDistance(distanceNm, CDistance::NauticalMiles);
}

CDistance CEntireRouteList::GetDistanceToLegEnd() const
{
    return GetDistanceToPoint(GetWaypointCount() - 1);
}

namespace {

CCoreTime TravelTime(const CDistance& distance, const CSpeed& groundSpeed)
{
    if (groundSpeed.GetValue(CSpeed::Knots) <= 0)
        return CCoreTime(0);
    return distance.GetTravelTime(groundSpeed);
}

} // namespace

CCoreTime CEntireRouteList::GetTimeToActive(const CSpeed& groundSpeed) const
{
    return TravelTime(GetDistanceToActive(), groundSpeed);
}

CCoreTime CEntireRouteList::GetTimeToPoint(const CSpeed& groundSpeed, int index) const
{
    return TravelTime(GetDistanceToPoint(index), groundSpeed);
}

CCoreTime CEntireRouteList::GetTimeToLegEnd(const CSpeed& groundSpeed) const
{
    return TravelTime(GetDistanceToLegEnd(), groundSpeed);
}

double CEntireRouteList::GetTrueCourseToActive() const
{
    if (!HasValidActive())
        return 0;
    double ignored = 0;
    return GreatCircleCourse(m_currentPosition, GetWaypointAt(m_nActiveIndex)->GetPosition(), ignored);
}

double CEntireRouteList::GetCourseToActive() const
{
    if (!HasValidActive())
        return 0;
    const CAirportList* airports = theAirportList.load();
    double course = GetTrueCourseToActive() - (airports ? airports->GetNearestMagVar(m_currentPosition) : 0);
    if (course < 0)
        course += 360;
    else if (course >= 360)
        course -= 360;
    return course;
}

CWaypoint* CEntireRouteList::MakeDirectToPoint(const CWaypoint& target) const
{
    return new CWaypoint(kDirectToPrefix + target.GetIdent(), "Direct To " + target.GetName(), m_currentPosition,
                         CWaypoint::kUserPoint, 0, 0, 0);
}

void CEntireRouteList::DirectTo(CWaypoint* target)
{
    CWaypoint* direct = MakeDirectToPoint(*target);
    m_nAutoSequencing = 1;
    const int count = GetWaypointCount();
    if (count == 0) {
        InsertWaypoint(0, direct);
        InsertWaypoint(1, target);
        m_nActiveIndex = 1;
        return;
    }
    // Past the last point nothing lies ahead: the line goes after the
    // route. Without an active point it starts from the first point.
    if (m_nActiveIndex >= count)
        m_nActiveIndex = count;
    else if (m_nActiveIndex < 0)
        m_nActiveIndex = 0;
    int found = -1;
    const std::vector<CWaypoint*> points = GetWaypoints();
    for (int i = m_nActiveIndex; i < int(points.size()) && found < 0; ++i) {
        if (points[size_t(i)]->GetIdent() == target->GetIdent())
            found = i;
    }
    if (found >= 0) {
        // The route ahead already leads there: drop what lies between.
        for (int i = m_nActiveIndex; i < found; ++i)
            RemoveWaypoint(m_nActiveIndex);
        delete target;
        InsertWaypoint(m_nActiveIndex, direct);
        return;
    }
    const int at = m_nActiveIndex;
    InsertWaypoint(at, direct);
    InsertWaypoint(m_nActiveIndex, target);
    --m_nActiveIndex;
}

namespace {

bool CarriesProcedure(const CWaypoint& point, CEntireRouteList::Procedure procedure)
{
    return procedure == CEntireRouteList::Procedure::Sid ? !point.GetSid().empty() : !point.GetStar().empty();
}

// Where the leg holds the point, or -1.
int PlaceInLeg(const CRouteList& leg, const CWaypoint* point)
{
    for (int i = 0; i < leg.GetSize(); ++i) {
        if (leg.GetPointAt(i) == point)
            return i;
    }
    return -1;
}

bool HoldsPoint(const CRouteList& leg, const CWaypoint* point)
{
    return PlaceInLeg(leg, point) >= 0;
}

// The start of a direct-to line flown to points[active], made by DirectTo
// just before it; null when the active point was not reached by direct-to.
CWaypoint* DirectToStartBefore(const std::vector<CWaypoint*>& points, int active)
{
    if (active < 1)
        return nullptr;
    CWaypoint* before = points[size_t(active - 1)];
    const bool directTo = before->GetType() == CWaypoint::kUserPoint &&
                          before->GetIdent() == kDirectToPrefix + points[size_t(active)]->GetIdent();
    return directTo ? before : nullptr;
}

} // namespace

void CEntireRouteList::SetLegProcedure(int legIndex, Procedure procedure, const std::string& name)
{
    CRouteList* leg = GetLegAt(legIndex);
    auto goes = [&](const CWaypoint* point) { return CarriesProcedure(*point, procedure) && HoldsPoint(*leg, point); };
    // The first point from the active one on that the change leaves in
    // place, found while the points that go still exist.
    const CWaypoint* stays = nullptr;
    std::string goneIdent;
    CWaypoint* directToStart = nullptr;
    if (HasValidActive()) {
        const std::vector<CWaypoint*> points = GetWaypoints();
        if (goes(points[size_t(m_nActiveIndex)])) {
            goneIdent = points[size_t(m_nActiveIndex)]->GetIdent();
            directToStart = DirectToStartBefore(points, m_nActiveIndex);
        }
        for (size_t i = size_t(m_nActiveIndex); i < points.size() && !stays; ++i) {
            if (!goes(points[i]))
                stays = points[i];
        }
    }
    if (procedure == Procedure::Sid && name.empty())
        leg->RemoveSid();
    else if (procedure == Procedure::Sid)
        leg->SetSid(name);
    else if (name.empty())
        leg->RemoveStar();
    else
        leg->SetStar(name);
    if (!stays)
        return;
    // The same procedure chosen again, or another through the fix flown
    // to, keeps that fix active.
    std::vector<CWaypoint*> points = GetWaypoints();
    const CWaypoint* active = stays;
    if (!goneIdent.empty()) {
        auto same = std::find_if(points.begin(), points.end(),
                                 [&](const CWaypoint* point) { return goes(point) && point->GetIdent() == goneIdent; });
        if (same != points.end())
            active = *same;
    }
    // The new procedure's fixes go in after the departure, so a direct-to
    // line flown to the fix would be left behind them: the route would lead
    // back to where direct-to was pressed. The line goes with its fix.
    if (directToStart && active != stays && HoldsPoint(*leg, directToStart)) {
        leg->RemoveAt(PlaceInLeg(*leg, directToStart));
        leg->InsertAt(PlaceInLeg(*leg, active), directToStart);
        points = GetWaypoints();
    }
    m_nActiveIndex = int(std::find(points.begin(), points.end(), active) - points.begin());
}
