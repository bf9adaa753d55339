/*
 * Keeps the ordered points and plan fields of one leg, edits, copies, compares and reverses them,
 * and moves them to and from XML. The list owns its points, so code that takes one out must delete
 * it or put it back. Route indexes go through ArrayIndexOf to become array indexes before the
 * array is touched. Altitude has three homes: the leg, each point and the registry profile.
 * SetAltitude writes the first two together and the third on request, which is why changes of
 * aircraft and the reading of old legs go through it.
 */
#include "RouteList.h"

#include "Aircraft.h"
#include "Exception.h"
#include "MarkupNode.h"
#include "RegistryProfile.h"
#include "StartUpSection.h"
#include "Waypoint.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr char kSettings[] = "Settings";
constexpr char kDepartTimeEntry[] = "RouteDepartTime";
constexpr char kAltitudeEntry[] = "Altitude";
constexpr char kSoulsEntry[] = "Souls";
constexpr char kDefaultDepartTime[] = "+60";
constexpr int kDefaultAltitudeFt = 10000;

// Legs written before version 2 did not keep each point's planned altitude.
constexpr int kLegVersion = 2;
// Also assumed for a leg that states no version at all.
constexpr int kOldLegVersion = 1;
// A leg without an altitude of its own.
constexpr int kMissingAltitudeFt = 100;

} // namespace

CRouteList::CRouteList(CRegistryProfile& profile, CAircraft* aircraft)
    : m_profile(profile)
    , m_pAircraft(aircraft)
{
    m_strDepartTime = m_profile.GetProfileString(kSettings, kDepartTimeEntry, kDefaultDepartTime);
    m_nSouls = m_profile.GetProfileInt(kStartUpSection, kSoulsEntry, 0);
    // Unlike SetAircraft, this takes the aircraft's altitude without writing it to the profile.
    // Without an aircraft the fuel on board stays 0.
    if (aircraft) {
        m_dFuelOnBoard = aircraft->GetFuelOnBoard();
        m_nAltitude = aircraft->GetAltitude();
    } else {
        m_nAltitude = SavedAltitude();
    }
    m_nCurrentAltitude = m_nAltitude;
}

CRouteList::~CRouteList()
{
    DeleteAll();
}

int CRouteList::SavedAltitude() const
{
    return m_profile.GetProfileInt(kStartUpSection, kAltitudeEntry, kDefaultAltitudeFt);
}

void CRouteList::SetAircraft(CAircraft* aircraft)
{
    m_pAircraft = aircraft;
    if (aircraft) {
        m_dFuelOnBoard = aircraft->GetFuelOnBoard();
        // Saving here makes this aircraft's altitude the starting altitude of a later leg built
        // without an aircraft.
        SetAltitude(aircraft->GetAltitude(), true);
    } else {
        m_dFuelOnBoard = 0;
        SetAltitude(SavedAltitude(), true);
    }
}

void CRouteList::SetDepartTime(const std::string& departTime)
{
    m_strDepartTime = departTime;
    m_profile.WriteProfileString(kSettings, kDepartTimeEntry, departTime);
}

void CRouteList::SetAltitude(int altitudeFt, bool save)
{
    m_nAltitude = altitudeFt;
    m_nCurrentAltitude = altitudeFt;
    // Computed points are included, and altitudes set on single points are overwritten.
    for (int i = 0; i < GetSize(); ++i)
        GetPointAt(i)->SetPlannedAltitude(altitudeFt);
    if (save)
        m_profile.WriteProfileInt(kStartUpSection, kAltitudeEntry, altitudeFt);
}

CWaypoint* CRouteList::GetPointAt(int arrayIndex) const
{
    return static_cast<CWaypoint*>(GetAt(arrayIndex));
}

int CRouteList::GetWaypointCount() const
{
    int count = 0;
    for (int i = 0; i < GetSize(); ++i)
        count += GetPointAt(i)->IsRoutePoint();
    return count;
}

int CRouteList::ArrayIndexOf(int routeIndex) const
{
    // An empty leg has no valid index, not even 0, and the index just past the last route point is
    // refused as well.
    if (routeIndex < 0 || routeIndex >= GetWaypointCount())
        throw CInvalidArgException();
    // The first point counts as route point 0 whatever it is; the walk
    // counts route points after it.
    if (routeIndex == 0)
        return 0;
    // With A, two computed points and then B in the array, route index 1 passes places 1 and 2
    // uncounted and answers 3.
    int seen = 0;
    for (int i = 1; i < GetSize(); ++i) {
        if (GetPointAt(i)->IsRoutePoint() && ++seen == routeIndex)
            return i;
    }
    throw CInvalidArgException();
}

CWaypoint* CRouteList::GetWaypointAt(int routeIndex) const
{
    return GetPointAt(ArrayIndexOf(routeIndex));
}

// This cannot append: an index equal to the number of route points throws, so new last points go
// in through Add. The index is looked up before the point is touched, so after a throw the point
// is unchanged and still the caller's.
void CRouteList::InsertWaypointAt(int routeIndex, CWaypoint* point)
{
    const int arrayIndex = ArrayIndexOf(routeIndex);
    point->SetPlannedAltitude(m_nAltitude);
    InsertAt(arrayIndex, point);
}

// Takes an array index, unlike InsertWaypointAt. GetAt runs before the delete, so a throw from it
// leaves the list as it was. RemoveAt must follow directly, because until then the array holds a
// pointer to a deleted point.
void CRouteList::DeleteWaypointAt(int arrayIndex)
{
    delete GetAt(arrayIndex);
    RemoveAt(arrayIndex);
}

void CRouteList::RemoveComputedPoints()
{
    // Walks from the back, since a removal shifts only the points behind it, which have been
    // checked already.
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (!GetPointAt(i)->IsRoutePoint())
            DeleteWaypointAt(i);
    }
}

void CRouteList::ClearPointFlags()
{
    for (int i = 0; i < GetSize(); ++i)
        GetPointAt(i)->SetSelected(0);
}

// After a deletion the index stays put, so the next point is compared with its new neighbour. A
// run A, A, A, B thus shrinks to A, B, and the A that remains is the last of the three.
void CRouteList::RemoveDuplicates()
{
    int i = 0;
    while (i + 1 < GetSize()) {
        if (GetPointAt(i)->IsSame(*GetPointAt(i + 1)))
            DeleteWaypointAt(i);
        else
            ++i;
    }
}

void CRouteList::Reverse()
{
    m_strSid.clear();
    m_strStar.clear();
    RemoveComputedPoints();
    // Holds the surviving points, last one first, while the list is emptied. Points of a SID or
    // STAR are deleted on the way, and their pointers stay in the list only until RemoveAll.
    std::vector<CWaypoint*> kept;
    for (int i = GetSize() - 1; i >= 0; --i) {
        CWaypoint* point = GetPointAt(i);
        if (point->GetSid().empty() && point->GetStar().empty())
            kept.push_back(point);
        else
            delete point;
    }
    // Must be RemoveAll and not DeleteAll: the kept points are still in the list here and are
    // added again below.
    RemoveAll();
    for (CWaypoint* point : kept)
        Add(point);
}

std::string CRouteList::GetDepartureIdent() const
{
    return IsEmpty() ? std::string() : GetPointAt(0)->GetIdent();
}

std::string CRouteList::GetDestinationIdent() const
{
    return IsEmpty() ? std::string() : GetPointAt(GetUpperBound())->GetIdent();
}

std::string CRouteList::GetListTitle() const
{
    if (IsEmpty())
        return {};
    return GetDepartureIdent() + " -> " + GetDestinationIdent();
}

std::string CRouteList::GetTitle() const
{
    const int count = GetWaypointCount();
    if (count < 2)
        return {};
    return GetWaypointAt(0)->GetIdent() + " -> " + GetWaypointAt(count - 1)->GetIdent();
}

void CRouteList::CopyFrom(const CRouteList& other)
{
    // Copying a leg onto itself would delete the very points that are to be copied.
    if (&other == this)
        return;
    DeleteAll();
    m_nFlightType = other.m_nFlightType;
    m_dFuelOnBoard = other.m_dFuelOnBoard;
    m_nSouls = other.m_nSouls;
    m_strRemarks = other.m_strRemarks;
    m_strDestContact = other.m_strDestContact;
    m_strDestTelephone = other.m_strDestTelephone;
    m_nAltitude = other.m_nAltitude;
    m_nCurrentAltitude = other.m_nCurrentAltitude;
    m_strDepartTime = other.m_strDepartTime;
    m_strAlternate = other.m_strAlternate;
    m_strSid = other.m_strSid;
    m_strStar = other.m_strStar;
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* point = new CWaypoint;
        point->CopyFrom(*other.GetPointAt(i));
        Add(point);
    }
}

// Sizes are compared before the points, so the loop can index both lists. Computed points count
// too: a leg holding its climb and descent points differs from the same leg without them. Fuel is
// compared exactly, with no tolerance.
bool CRouteList::IsEqual(const CRouteList& other) const
{
    if (m_nFlightType != other.m_nFlightType || m_dFuelOnBoard != other.m_dFuelOnBoard ||
        m_nSouls != other.m_nSouls || m_strRemarks != other.m_strRemarks ||
        m_strDestContact != other.m_strDestContact || m_strDestTelephone != other.m_strDestTelephone ||
        m_nAltitude != other.m_nAltitude || m_nCurrentAltitude != other.m_nCurrentAltitude ||
        m_strDepartTime != other.m_strDepartTime || m_strAlternate != other.m_strAlternate ||
        m_strSid != other.m_strSid || m_strStar != other.m_strStar || GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        if (!GetPointAt(i)->IsSame(*other.GetPointAt(i)))
            return false;
    }
    return true;
}

void CRouteList::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (!node)
        return;
    m_strDepartTime = parser.GetChildString("DepartTime", node, "");
    m_strAlternate = parser.GetChildString("Alternate", node, "");
    m_nAltitude = parser.GetChildInt("Altitude", node, kMissingAltitudeFt);
    const int version = parser.GetChildInt("Version", node, kOldLegVersion);
    m_strSid = parser.GetChildString("sid", node, "");
    m_strStar = parser.GetChildString("star", node, "");
    m_strRemarks = parser.GetChildString("Remarks", node, "");
    m_strDestContact = parser.GetChildString("DestContact", node, "");
    m_strDestTelephone = parser.GetChildString("DestTelephone", node, "");
    m_nFlightType = parser.GetChildInt("FlightType", node, kFlightTypeUnset);
    // Points are added behind those already present; a caller that wants only the stored ones must
    // start with an empty leg.
    for (CMarkupNode* child = parser.FindChildNode("Waypoint", node); child;
         child = parser.FindNextNode("Waypoint", child)) {
        auto* point = new CWaypoint;
        point->ReadXml(&parser, child);
        Add(point);
    }
    // Comes after the loop because SetAltitude reaches only points already in the list. It also
    // writes the altitude to the profile. Newer legs keep the altitudes their points were read
    // with.
    if (version == kOldLegVersion)
        SetAltitude(m_nAltitude, true);
}

void CRouteList::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    writer.AddChildString(node, "DepartTime", m_strDepartTime);
    writer.AddChildString(node, "Alternate", m_strAlternate);
    writer.AddChildInt(node, "Altitude", m_nAltitude);
    writer.AddChildInt(node, "Version", kLegVersion);
    writer.AddChildString(node, "sid", m_strSid);
    writer.AddChildString(node, "star", m_strStar);
    writer.AddChildString(node, "Remarks", m_strRemarks);
    writer.AddChildString(node, "DestContact", m_strDestContact);
    writer.AddChildString(node, "DestTelephone", m_strDestTelephone);
    writer.AddChildInt(node, "FlightType", m_nFlightType);
    for (int i = 0; i < GetSize(); ++i) {
        // The element is created only for points that are written, so skipped ones leave no empty
        // element behind.
        if (GetPointAt(i)->IsRoutePoint())
            GetPointAt(i)->WriteXml(&writer, writer.AddChildElem("Waypoint", node));
    }
}
