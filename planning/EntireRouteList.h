#pragma once
// The trip: the route of one flight from the first departure to the final
// destination, cut into legs at intermediate stops, with the trip's aircraft,
// the winds aloft its navigation log uses, and the aircraft's position and
// active point for flying it. Each leg after the first begins with a copy of
// the previous leg's last point (the joint point).
//
// Trip-wide indexes count route points across the legs, each joint point
// once: legs of 3, 4 and 5 route points give 10 trip points, and index 3 is
// the second route point of the second leg.
//
// The trip owns its legs and the legs their points; the aircraft, the
// aircraft list and the winds are borrowed.

#include "ChartPoint.h"
#include "CoreList.h"
#include "CoreTime.h"
#include "Distance.h"
#include "RootTime.h"
#include "Speed.h"

#include <string>
#include <vector>

class CAircraft;
class CAircraftList;
class CFile;
class CMarkupNode;
class CRegistryProfile;
class CRouteList;
class CWaypoint;
class CXMLOutFile;
class CXercesXMLParser;
class IWindsAloftSource;

class CEntireRouteList : public CCoreList {
public:
    // No legs. The aircraft is the one the profile last kept (by file name,
    // then by id), else the list's first; without a list, an empty profile.
    CEntireRouteList(CRegistryProfile& profile, const CAircraftList* aircraftList);
    ~CEntireRouteList() override;
    CEntireRouteList(const CEntireRouteList&) = delete;
    CEntireRouteList& operator=(const CEntireRouteList&) = delete;

    // Deletes every leg; no active point.
    void Clear();
    // Forgets every leg without deleting it: the caller has taken them over.
    void DetachLegs();

    // The leg with that index, appending empty legs until it exists.
    CRouteList* GetLegAt(int index);
    // Every leg takes the aircraft's fuel and cruise altitude; the profile
    // keeps its file for the next run. A null aircraft changes nothing.
    void SetAircraft(CAircraft* aircraft);
    CAircraft* GetAircraft() const { return m_pAircraft; }
    // The profile the legs keep their start-up values in.
    CRegistryProfile& GetProfile() const { return m_profile; }
    // Keeps the winds (null for none) and recomputes every leg's navigation
    // log with its climb and descent points: with the winds while the trip
    // uses winds, in still air otherwise.
    void SetWinds(const IWindsAloftSource* winds);
    // The winds the navigation log is computed with; null in still air.
    const IWindsAloftSource* GetWinds() const { return m_bUseWinds ? m_pWinds : nullptr; }
    // Whether the log takes the winds kept (on for a new trip). Changing it
    // recomputes nothing; the next SetWinds does.
    bool GetUseWinds() const { return m_bUseWinds; }
    void SetUseWinds(bool use) { m_bUseWinds = use; }
    // Names the airways of every leg; run again once the airways are loaded.
    void AssignAirways();
    double GetTotalDistance() const;
    // False when a leg holds a segment the aircraft cannot fly.
    bool IsFlyable() const;
    void ClearPointFlags();
    void RemoveComputedPoints();
    // Where "now" comes from for the legs' estimated times.
    void SetClock(const ClockSource& clock);

    // Trip-wide points.
    int GetWaypointCount() const;
    // Null at or beyond the count.
    CWaypoint* GetWaypointAt(int index) const;
    // Every trip-wide point in order, found in one pass: for walks over the
    // whole trip, where GetWaypointAt would search from the start each time.
    std::vector<CWaypoint*> GetWaypoints() const;
    // -1 beyond the end.
    int GetLegIndexOf(int index) const;
    // The last route point of its leg: a stop or the final destination.
    bool IsLegEndPoint(int index) const;
    // Takes the point and inserts it before the point with that index, or
    // appends it to the last leg at the count. Beyond the count nothing is
    // inserted, the point stays the caller's and the answer is false.
    bool InsertWaypoint(int index, CWaypoint* point);
    // Removes and deletes the point; a stop taken out joins its two legs.
    void RemoveWaypoint(int index);
    // Makes an airport or user point an intermediate stop.
    void SplitLegAt(int index);
    // Joins the legs on either side of a stop.
    void JoinLegsAt(int index);
    // Flies the trip the other way, without SID, STAR, active point or winds.
    void Reverse();

    // Copies the legs, aircraft, insert index, position and active index;
    // not the winds.
    void CopyFrom(const CEntireRouteList& other);
    // Takes the other's present position and active point, the state a
    // receiver moves on, and leaves the points as they are.
    void FollowFlightOf(const CEntireRouteList& other);
    bool IsEqual(const CEntireRouteList& other) const;

    // The children of "RouteData"; read legs are appended to the trip.
    // Positions are taken as written: a reader checks AllPositionsOnEarth
    // before anything is computed from them.
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node);
    bool AllPositionsOnEarth() const;
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const;
    // The trip of older binary route files, from the file's position, into
    // the first leg. A damaged or truncated trip, or one with a position
    // off the earth, changes nothing and answers false.
    bool ReadBinary(CFile& file);

    int GetInsertIndex() const { return m_nInsertIndex; }
    void SetInsertIndex(int index) { m_nInsertIndex = index; }
    std::vector<int>& GetComparisonAltitudes() { return m_comparisonAltitudes; }

    // Flying the trip: the position last reported and the active point, the
    // route point the aircraft is flying to.
    // Keeps the position and moves the active point on past points flown by.
    void SetCurrentPosition(const CChartPoint& position);
    const CChartPoint& GetCurrentPosition() const { return m_currentPosition; }
    int GetAutoSequencing() const { return m_nAutoSequencing; }
    // -1 without points, 0 with exactly one.
    int GetActiveIndex();
    // Valid indexes only; the automatic one sequences on, the manual one
    // stays where the pilot put it.
    void SetActiveIndex(int index);
    void SetActiveIndexManual(int index);
    // No point is active.
    void ClearActiveIndex() { m_nActiveIndex = -1; }
    std::string GetActiveIdent() const;
    // Null while no valid point is active.
    const CWaypoint* GetActiveWaypoint() const;
    // The next stop or the destination at or after the active point.
    std::string GetNextStopIdent() const;
    CDistance GetDistanceToActive() const;
    // Along the route to the point, stopping at the end of the active leg.
    CDistance GetDistanceToPoint(int index) const;
    CDistance GetDistanceToLegEnd() const;
    // Zero at a ground speed of 0 or below.
    CCoreTime GetTimeToActive(const CSpeed& groundSpeed) const;
    CCoreTime GetTimeToPoint(const CSpeed& groundSpeed, int index) const;
    CCoreTime GetTimeToLegEnd(const CSpeed& groundSpeed) const;
    double GetTrueCourseToActive() const;
    // Magnetic, with the variation of the airport nearest the position.
    double GetCourseToActive() const;
    // A new user point "D> ident" at the present position.
    CWaypoint* MakeDirectToPoint(const CWaypoint& target) const;
    // A straight line from the present position to the target, which the
    // trip takes over.
    void DirectTo(CWaypoint* target);

    enum class Procedure { Sid, Star };
    // Puts the named SID or STAR on the leg, or takes it off for an empty
    // name. The active point stays on the same point; when that point goes
    // with the old procedure, the new procedure's fix of the same ident, or
    // else the next point left, becomes active. Other fixes put in never
    // become active by themselves: the aircraft may be past them.
    void SetLegProcedure(int legIndex, Procedure procedure, const std::string& name);

private:
    CRouteList* Leg(int index) const;
    CRouteList* NewLeg();
    // The leg and leg route index of a trip-wide index; false beyond the end.
    bool Locate(int index, int& legIndex, int& routeIndex) const;
    // The trip-wide index of the stop that ends the leg holding index; -1
    // beyond the end.
    int LegEndIndexOf(int index) const;
    // Appends the following leg's points (after its joint copy) to the leg
    // and deletes the following leg.
    void MergeWithNextLeg(int legIndex);
    // The point that closes the points read: the first one is where the
    // aircraft stands, the second the active point.
    void StartAtFirstPoint();
    bool HasValidActive() const;
    CAircraft* AircraftById(int id) const;

    CRegistryProfile& m_profile;
    const CAircraftList* m_pAircraftList;
    ClockSource m_clock = SystemClockNow;
    CAircraft* m_pAircraft = nullptr;
    int m_nInsertIndex = -1;
    const IWindsAloftSource* m_pWinds = nullptr;
    bool m_bUseWinds = true;
    CChartPoint m_currentPosition;
    int m_nAutoSequencing = 1;
    int m_nActiveIndex = -1;
    std::vector<int> m_comparisonAltitudes;
};
