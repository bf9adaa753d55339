#include "EntireRouteList.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "EarthPosition.h"
#include "Exception.h"
#include "FileNumbers.h"
#include "FileString.h"
#include "MarkupNode.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "StartUpSection.h"
#include "Waypoint.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

constexpr char kAircraftFileEntry[] = "AircraftFile";
constexpr char kAircraftIdEntry[] = "Aircraft";

// The smallest binary point record: version, two empty strings, seven numbers.
constexpr std::uint64_t kMinPointRecordBytes = 4 + 5 + 5 + 4 + 4 + 8 + 8 + 4 + 4 + 4;

// Stands in for an aircraft when the program has no aircraft list; one for
// every such trip, so that copies of a trip never hold a deleted one.
CAircraft& EmptyAircraft()
{
    static CAircraft empty;
    return empty;
}

} // namespace

CEntireRouteList::CEntireRouteList(CRegistryProfile& profile, const CAircraftList* aircraftList)
    : m_profile(profile)
    , m_pAircraftList(aircraftList)
{
    const std::string file = m_profile.GetProfileString(kStartUpSection, kAircraftFileEntry, "");
    if (aircraftList) {
        if (!file.empty())
            m_pAircraft = aircraftList->FindByFileName(file);
        if (!m_pAircraft)
            m_pAircraft =
                aircraftList->FindById(m_profile.GetProfileInt(kStartUpSection, kAircraftIdEntry, CAircraft::kNoId));
        if (!m_pAircraft && aircraftList->GetSize() > 0)
            m_pAircraft = aircraftList->GetAircraft(0);
    } else {
        m_pAircraft = &EmptyAircraft();
    }
}

CEntireRouteList::~CEntireRouteList()
{
    DeleteAll();
}

void CEntireRouteList::Clear()
{
    m_nAutoSequencing = 1;
    m_nActiveIndex = -1;
    DeleteAll();
}

void CEntireRouteList::DetachLegs()
{
    m_nAutoSequencing = 1;
    m_nActiveIndex = -1;
    RemoveAll();
}

CRouteList* CEntireRouteList::Leg(int index) const
{
    return static_cast<CRouteList*>(GetAt(index));
}

CRouteList* CEntireRouteList::NewLeg()
{
    auto* leg = new CRouteList(m_profile, m_pAircraft);
    leg->SetClock(m_clock);
    return leg;
}

CRouteList* CEntireRouteList::GetLegAt(int index)
{
    if (index < 0)
        return Leg(index);   // the caller's error: throws
    while (GetSize() <= index)
        Add(NewLeg());
    return Leg(index);
}

void CEntireRouteList::SetAircraft(CAircraft* aircraft)
{
    if (!aircraft)
        return;
    m_pAircraft = aircraft;
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->SetAircraft(aircraft);
    m_profile.WriteProfileString(kStartUpSection, kAircraftFileEntry, aircraft->GetFilePath());
}

void CEntireRouteList::SetWinds(const IWindsAloftSource* winds)
{
    m_pWinds = winds;
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->ComputeNavLog(m_pAircraft, GetWinds(), true);
}

void CEntireRouteList::AssignAirways()
{
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->AssignAirways();
}

double CEntireRouteList::GetTotalDistance() const
{
    double total = 0;
    for (int i = 0; i < GetSize(); ++i)
        total += Leg(i)->GetTotalDistance();
    return total;
}

bool CEntireRouteList::IsFlyable() const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (!Leg(i)->IsFlyable())
            return false;
    }
    return true;
}

void CEntireRouteList::ClearPointFlags()
{
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->ClearPointFlags();
}

void CEntireRouteList::RemoveComputedPoints()
{
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->RemoveComputedPoints();
}

void CEntireRouteList::SetClock(const ClockSource& clock)
{
    m_clock = clock;
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->SetClock(clock);
}

int CEntireRouteList::GetWaypointCount() const
{
    int count = 0;
    for (int i = 0; i < GetSize(); ++i)
        count += Leg(i)->GetWaypointCount() - (i > 0 ? 1 : 0);
    return count;
}

bool CEntireRouteList::Locate(int index, int& legIndex, int& routeIndex) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (i > 0)
            ++index;   // the leg's copy of the joint point has no index of its own
        const int count = Leg(i)->GetWaypointCount();
        if (index < count) {
            legIndex = i;
            routeIndex = index;
            return true;
        }
        index -= count;
    }
    return false;
}

CWaypoint* CEntireRouteList::GetWaypointAt(int index) const
{
    int legIndex = 0;
    int routeIndex = 0;
    return Locate(index, legIndex, routeIndex) ? Leg(legIndex)->GetWaypointAt(routeIndex) : nullptr;
}

std::vector<CWaypoint*> CEntireRouteList::GetWaypoints() const
{
    std::vector<CWaypoint*> points;
    for (int i = 0; i < GetSize(); ++i) {
        const CRouteList* leg = Leg(i);
        // As Locate counts: a leg's first point is its route point 0, and
        // each leg after the first shares it with the leg before.
        int left = leg->GetWaypointCount();
        for (int p = 0; p < leg->GetSize() && left > 0; ++p) {
            if (p > 0 && !leg->GetPointAt(p)->IsRoutePoint())
                continue;
            --left;
            if (p > 0 || i == 0)
                points.push_back(leg->GetPointAt(p));
        }
    }
    return points;
}

int CEntireRouteList::GetLegIndexOf(int index) const
{
    int legIndex = 0;
    int routeIndex = 0;
    return Locate(index, legIndex, routeIndex) ? legIndex : -1;
}

bool CEntireRouteList::IsLegEndPoint(int index) const
{
    int legIndex = 0;
    int routeIndex = 0;
    return Locate(index, legIndex, routeIndex) && routeIndex == Leg(legIndex)->GetWaypointCount() - 1;
}

int CEntireRouteList::LegEndIndexOf(int index) const
{
    int legIndex = 0;
    int routeIndex = 0;
    return Locate(index, legIndex, routeIndex) ? index + Leg(legIndex)->GetWaypointCount() - 1 - routeIndex : -1;
}

bool CEntireRouteList::InsertWaypoint(int index, CWaypoint* point)
{
    if (index < 0)
        throw CInvalidArgException();
    int legIndex = 0;
    int routeIndex = 0;
    if (index == GetWaypointCount()) {
        CRouteList* leg = GetLegAt(std::max(GetSize() - 1, 0));
        point->SetPlannedAltitude(leg->GetAltitude());
        leg->Add(point);
    } else if (Locate(index, legIndex, routeIndex)) {
        Leg(legIndex)->InsertWaypointAt(routeIndex, point);
    } else {
        return false;
    }
    if (m_nActiveIndex >= index)
        ++m_nActiveIndex;
    return true;
}

void CEntireRouteList::MergeWithNextLeg(int legIndex)
{
    CRouteList* leg = Leg(legIndex);
    CRouteList* next = Leg(legIndex + 1);
    for (int i = 1; i < next->GetSize(); ++i)
        leg->Add(next->GetAt(i));
    if (next->GetSize() > 1)   // a leg may hold no more than its copy of the joint
        next->RemoveAt(1, next->GetSize() - 1);
    RemoveAt(legIndex + 1);
    SafeDeleteList(next);
}

void CEntireRouteList::RemoveWaypoint(int index)
{
    if (index < 0)
        throw CInvalidArgException();
    RemoveComputedPoints();
    int legIndex = 0;
    int routeIndex = 0;
    if (!Locate(index, legIndex, routeIndex))
        return;
    CRouteList* leg = Leg(legIndex);
    if (routeIndex == leg->GetSize() - 1 && legIndex + 1 < GetSize())
        MergeWithNextLeg(legIndex);
    leg->DeleteWaypointAt(routeIndex);
    if (m_nActiveIndex > index)
        --m_nActiveIndex;
}

void CEntireRouteList::SplitLegAt(int index)
{
    RemoveComputedPoints();
    CWaypoint* stop = GetWaypointAt(index);
    if (!stop || (stop->GetType() != CWaypoint::kAirport && stop->GetType() != CWaypoint::kUserPoint))
        return;
    const int legIndex = GetLegIndexOf(index);
    CRouteList* leg = Leg(legIndex);
    int at = 0;
    while (leg->GetAt(at) != stop)
        ++at;
    if (at == leg->GetUpperBound())
        return;   // already the end of its leg
    CRouteList* newLeg = NewLeg();
    auto* joint = new CWaypoint;
    joint->CopyFrom(*stop);
    newLeg->Add(joint);
    for (int i = at + 1; i < leg->GetSize(); ++i)
        newLeg->Add(leg->GetAt(i));
    leg->RemoveAt(at + 1, leg->GetSize() - at - 1);
    InsertAt(legIndex + 1, newLeg);
}

void CEntireRouteList::JoinLegsAt(int index)
{
    if (index < 0)
        throw CInvalidArgException();
    RemoveComputedPoints();
    int legIndex = 0;
    int routeIndex = 0;
    if (Locate(index, legIndex, routeIndex) && routeIndex == Leg(legIndex)->GetSize() - 1 &&
        legIndex + 1 < GetSize())
        MergeWithNextLeg(legIndex);
}

void CEntireRouteList::Reverse()
{
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->Reverse();
    for (int i = 0, j = GetUpperBound(); i < j; ++i, --j) {
        CObject* leg = GetAt(i);
        SetAt(i, GetAt(j));
        SetAt(j, leg);
    }
    m_nAutoSequencing = 1;
    m_nActiveIndex = -1;
    SetWinds(nullptr);
    m_nInsertIndex = -1;
}

void CEntireRouteList::CopyFrom(const CEntireRouteList& other)
{
    if (&other == this)
        return;
    Clear();
    m_pAircraft = other.m_pAircraft;
    m_nInsertIndex = other.m_nInsertIndex;
    for (int i = 0; i < other.GetSize(); ++i) {
        CRouteList* leg = NewLeg();
        leg->CopyFrom(*other.Leg(i));
        Add(leg);
    }
    FollowFlightOf(other);
}

void CEntireRouteList::FollowFlightOf(const CEntireRouteList& other)
{
    m_currentPosition = other.m_currentPosition;
    m_nActiveIndex = other.m_nActiveIndex;
}

bool CEntireRouteList::IsEqual(const CEntireRouteList& other) const
{
    if (GetSize() != other.GetSize() || m_pAircraft != other.m_pAircraft ||
        m_nInsertIndex != other.m_nInsertIndex ||
        m_currentPosition.GetLatitude() != other.m_currentPosition.GetLatitude() ||
        m_currentPosition.GetLongitude() != other.m_currentPosition.GetLongitude() ||
        m_nActiveIndex != other.m_nActiveIndex)
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        if (!Leg(i)->IsEqual(*other.Leg(i)))
            return false;
    }
    return true;
}

CAircraft* CEntireRouteList::AircraftById(int id) const
{
    return m_pAircraftList ? m_pAircraftList->FindById(id) : nullptr;
}

void CEntireRouteList::StartAtFirstPoint()
{
    if (GetWaypointCount() >= 2) {
        m_currentPosition = GetWaypointAt(0)->GetPosition();
        m_nActiveIndex = 1;
    } else {
        m_nActiveIndex = -1;
    }
    m_nAutoSequencing = 1;
}

void CEntireRouteList::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (!node)
        return;
    CAircraft* aircraft = nullptr;
    const int id = parser.GetChildInt(kAircraftIdEntry, node, CAircraft::kNoId);
    if (id != CAircraft::kNoId)
        aircraft = AircraftById(id);
    if (!aircraft && m_pAircraftList) {
        const std::string file =
            parser.GetChildString(kAircraftFileEntry, parser.FindChildNode("Globals", node), "");
        if (!file.empty())
            aircraft = m_pAircraftList->FindByFileName(file);
    }
    if (aircraft)
        m_pAircraft = aircraft;
    for (CMarkupNode* child = parser.FindChildNode("RouteLeg", node); child;
         child = parser.FindNextNode("RouteLeg", child)) {
        CRouteList* leg = NewLeg();
        leg->ReadXml(parser, child);
        // A leg with no point to fly would throw the trip-wide numbering off
        // by the joint it lacks, hiding a point of the legs around it.
        if (leg->GetWaypointCount() == 0) {
            delete leg;
            continue;
        }
        // A later leg begins with the point the one before ends at; one that
        // does not would lose its first point to that joint.
        if (GetSize() > 0) {
            const CRouteList* before = Leg(GetSize() - 1);
            const CWaypoint* joint = before->GetWaypointAt(before->GetWaypointCount() - 1);
            if (!joint->IsSame(*leg->GetWaypointAt(0))) {
                auto* copy = new CWaypoint;
                copy->CopyFrom(*joint);
                leg->InsertWaypointAt(0, copy);
            }
        }
        Add(leg);
    }
    StartAtFirstPoint();
}

bool CEntireRouteList::AllPositionsOnEarth() const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CRouteList* leg = Leg(i);
        for (int p = 0; p < leg->GetSize(); ++p) {
            if (!IsOnEarth(leg->GetPointAt(p)->GetPosition()))
                return false;
        }
    }
    return true;
}

void CEntireRouteList::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    CMarkupNode* globals = writer.AddChildElem("Globals", node);
    if (m_pAircraft)
        writer.AddChildString(globals, kAircraftFileEntry, m_pAircraft->GetFilePath());
    for (int i = 0; i < GetSize(); ++i)
        Leg(i)->WriteXml(writer, writer.AddChildElem("RouteLeg", node));
}

bool CEntireRouteList::ReadBinary(CFile& file)
{
    std::int32_t version = 0;
    std::string departTime;
    std::string alternate;
    double unusedReal = 0;
    std::int32_t altitudeFt = 0;
    std::int32_t unusedInt = 0;
    std::int32_t aircraftId = 0;
    std::int32_t count = 0;
    if (!ReadFileInt32(file, version) || !ReadFileString(file, departTime) || !ReadFileString(file, alternate) ||
        !ReadFileDouble(file, unusedReal) || !ReadFileInt32(file, altitudeFt) || !ReadFileInt32(file, unusedInt) ||
        !ReadFileInt32(file, aircraftId) || !ReadFileInt32(file, count))
        return false;
    if (count < 0 || static_cast<std::uint64_t>(count) > RemainingFileBytes(file) / kMinPointRecordBytes)
        return false;
    std::vector<std::unique_ptr<CWaypoint>> points;
    for (std::int32_t i = 0; i < count; ++i) {
        points.push_back(std::make_unique<CWaypoint>());
        if (!points.back()->ReadBinary(file) || !IsOnEarth(points.back()->GetPosition()))
            return false;
    }

    if (m_pAircraftList) {
        CAircraft* aircraft = m_pAircraftList->FindById(aircraftId);
        if (!aircraft && m_pAircraftList->GetSize() > 0)
            aircraft = m_pAircraftList->GetAircraft(0);
        if (aircraft)
            m_pAircraft = aircraft;
    }
    CRouteList* leg = GetLegAt(0);
    leg->SetDepartTime(departTime);
    leg->SetAlternate(alternate);
    for (auto& point : points)
        leg->Add(point.release());
    // After the points, so that they take the altitude: the record keeps none.
    leg->SetAltitude(altitudeFt, true);
    SetWinds(nullptr);
    StartAtFirstPoint();
    return true;
}
