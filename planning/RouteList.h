#pragma once
// One leg of a trip: the ordered points from a departure to a destination or
// an intermediate stop, with what a flight plan needs for the leg (aircraft,
// cruise altitude, departure time, alternate, SID and STAR, flight type, fuel
// and souls on board, remarks, destination contact). Besides the route points
// a leg may hold computed points of the vertical profile (type 20 and above),
// which route indexes skip and array indexes count. The leg owns its points.

#include "CoreList.h"
#include "RootTime.h"

#include <string>
#include <utility>
#include <vector>

class CAircraft;
class CChartPoint;
class CMarkupNode;
class CRegistryProfile;
class CUserWaypointList;
class CWaypoint;
class CXMLOutFile;
class CXercesXMLParser;
class IWindsAloftSource;

class CRouteList : public CCoreList {
public:
    // The flight types; kFlightTypeUnset until the pilot chooses one.
    enum { kFlightTypeUnset = -1, kFlightTypeVFR = 0, kFlightTypeIFR = 1, kFlightTypeDVFR = 2 };
    // Why a leg cannot be flown.
    static constexpr const char* kProfileNotFlyable =
        "The aircraft cannot climb and descend between these points at its rates";
    static constexpr const char* kHeadwindNotFlyable = "A headwind is as strong as the aircraft's airspeed";
    static constexpr const char* kCrosswindNotFlyable = "A crosswind is as strong as the aircraft's airspeed";

    // An empty leg. The departure time, souls on board and, without an
    // aircraft, the altitude start from the last values kept in the profile;
    // with an aircraft, its fuel on board and cruise altitude.
    CRouteList(CRegistryProfile& profile, CAircraft* aircraft);
    ~CRouteList() override;
    CRouteList(const CRouteList&) = delete;
    CRouteList& operator=(const CRouteList&) = delete;

    // Takes the aircraft's fuel on board and cruise altitude (without one,
    // no fuel and the last altitude kept in the profile). The aircraft is
    // borrowed.
    void SetAircraft(CAircraft* aircraft);
    CAircraft* GetAircraft() const { return m_pAircraft; }
    // Sets the departure time and keeps it in the profile for the next leg.
    void SetDepartTime(const std::string& departTime);
    const std::string& GetDepartTime() const { return m_strDepartTime; }
    // The departure as a UTC time of day, "HHMM", by the leg's clock ("+60"
    // an hour from now); empty when the text gives no time.
    std::string GetDepartureUtc() const;
    // Sets the cruise and working altitude and every point's planned
    // altitude; with save the profile keeps it for the next leg.
    void SetAltitude(int altitudeFt, bool save);
    int GetAltitude() const { return m_nAltitude; }
    int GetCurrentAltitude() const { return m_nCurrentAltitude; }
    void SetCurrentAltitude(int altitudeFt) { m_nCurrentAltitude = altitudeFt; }

    // Points by array index (every point).
    CWaypoint* GetPointAt(int arrayIndex) const;
    // Route points only. The route index must be below GetWaypointCount and
    // the array index below GetSize: others throw CInvalidArgException and
    // change nothing.
    int GetWaypointCount() const;
    CWaypoint* GetWaypointAt(int routeIndex) const;
    // Inserts before the route point with that index, after any computed
    // points in front of it, at the leg's altitude. The leg takes the point.
    void InsertWaypointAt(int routeIndex, CWaypoint* point);
    void DeleteWaypointAt(int arrayIndex);
    void RemoveComputedPoints();
    void ClearPointFlags();
    // Of two neighbours that are the same point, drops the first.
    void RemoveDuplicates();
    // Flies the leg the other way: no computed, SID or STAR points and no
    // SID or STAR name remain.
    void Reverse();

    // Idents of the first and last points; empty for an empty leg.
    std::string GetDepartureIdent() const;
    std::string GetDestinationIdent() const;
    // "FIRST -> LAST" over every point; empty for an empty leg.
    std::string GetListTitle() const;
    // "FIRST -> LAST" over the route points; empty below two of them.
    std::string GetTitle() const;

    // Navigation log. Recomputed as a whole after every change: with the
    // profile, the climb and descent points are made afresh first; then each
    // segment gets its altitude, wind, course, distance, ground speed, time
    // and fuel on its first point, every point its estimated time, and the
    // segments between navaids and fixes their airways. Nothing happens
    // without an aircraft or with fewer than two points. The winds are
    // borrowed; null means calm.
    void ComputeNavLog(const CAircraft* aircraft, const IWindsAloftSource* winds, bool withProfile);
    // One pass over the segments and the estimated times.
    void ComputeSegments(const CAircraft& aircraft);
    // The mean wind of each segment on both its points, at their segment
    // altitudes; without winds every point is calm.
    void AssignWinds(const IWindsAloftSource* winds);
    // False when the last log found a segment the aircraft cannot fly (a
    // headwind at least as strong as its airspeed, or a crosswind no heading
    // holds the course against: the segment keeps its ground speed, 0 or below, with no time and no fuel, and the points
    // after it have no estimated time), or when the last profile could not
    // fit its climb and descent into the leg (every point then keeps its
    // planned altitude, and no point after the first has an estimated time).
    bool IsFlyable() const { return GetNotFlyableReason().empty(); }
    // Why the leg cannot be flown; empty when it can.
    const std::string& GetNotFlyableReason() const;
    // False when the last log could give the segment that starts at this
    // array index no true time or fuel: one into a headwind at least as
    // strong as the airspeed or across a crosswind as strong, or any segment of a leg whose profile did not
    // fit (its figures would be those of a flight at the planned altitude
    // from the ground up). Such a segment's time and fuel, the leg's totals
    // and the estimated times after it are no figures to show.
    bool IsSegmentFlyable(int arrayIndex) const;
    // The true airspeed the log flies the segment that starts at this array
    // index at: climb, cruise at the segment's altitude, or descent.
    double GetSegmentAirspeed(const CAircraft& aircraft, int arrayIndex) const;
    // The true heading that holds the course of the segment that starts at
    // this array index in its wind, for the leg's aircraft: the course turned
    // into the crosswind. False where there is none (no aircraft, or a
    // crosswind as strong as the airspeed).
    bool GetSegmentTrueHeading(int arrayIndex, double& headingDeg) const;
    // Empty when the last profile reached the planned cruise altitude; else
    // says that the climb and descent do not fit below it and how high the
    // leg gets. The log then holds the figures of that lower flight.
    const std::string& GetCruiseNotReached() const { return m_strCruiseNotReached; }
    // Empty when every airway of the leg, as the last log labelled them, has
    // its minimum en-route altitude at or below the altitude the leg plans
    // there now; else names each that has not, with both altitudes.
    std::string GetBelowMea() const;
    // Where "now" comes from for the estimated times: the system clock
    // unless a test hands in its own.
    void SetClock(ClockSource clock) { m_clock = std::move(clock); }
    const ClockSource& GetClock() const { return m_clock; }

    // Totals of the log: nautical miles over every point, seconds and fuel
    // over every segment.
    double GetTotalDistance() const;
    double GetTotalTime() const;
    double GetFuelUsed(bool withStartup) const;
    double GetStartupFuel() const;
    // The fuel of the segments, start-up fuel not included, "%.1f".
    std::string FormatFuelUsed() const;
    // Nautical miles over the ground to climb from the departure to the
    // working altitude, and to descend from it to the destination, in the
    // winds the last log found on the first and last segments: where the log
    // puts its top of climb and start of descent. 0 without an aircraft,
    // with fewer than two points or without a rate.
    double GetClimbDistance(const CAircraft* aircraft) const;
    double GetDescentDistance(const CAircraft* aircraft) const;

    // Names the airway, and its minimum en-route altitude, on the first point
    // of every segment between two navaids or fixes that one airway joins.
    void AssignAirways();
    // The airway leading from one position to the other within 3 degrees of
    // the course at every step and never farther than limitNm from the
    // target; empty when there is none. meaFt receives the highest minimum
    // en-route altitude on the way. An altitude of -1 means the leg's.
    std::string FindAirwayBetween(const CChartPoint& from, const CChartPoint& to, int& meaFt,
                                  const std::string& filter, double course, int altitudeFt, double limitNm) const;

    // Typed route text, flight-plan texts and procedures.
    // Replaces the points by those a route typed as on a flight plan names
    // (identifiers, airways between them, "*G", "*V[-ft]", "*J[-ft]" for a
    // route builder's stretch); tokens that name nothing add nothing and are
    // answered, in the order typed (upper case), so that the pilot can be
    // told. Does nothing while the airway list is not loaded. The user
    // waypoints are borrowed and may be null.
    std::vector<std::string> SetFromRouteString(const std::string& text, const CUserWaypointList* userPoints);
    // A new point for an identifier, the navaid or fix nearest `near` when
    // several share it; null for none or for fewer than three characters.
    static CWaypoint* FindPointByName(const std::string& token, const CChartPoint* near,
                                      const CUserWaypointList* userPoints);
    // New lists of new points along an airway: from the point to a position,
    // or to where the airway meets the next one. Null when the airway cannot
    // be followed.
    static CCoreList* ExpandAirway(const std::string& airway, const CWaypoint& from, const CChartPoint& to);
    static CCoreList* ExpandAirwayJunction(const std::string& airway, const CWaypoint& from,
                                           const std::string& nextAirway);
    // Flight-plan fields: the ends as a flight plan names them, the route of
    // flight, and "HHMM" of the time en route and of the fuel endurance at
    // the aircraft's cruise flow ("0000" without one). A leg that cannot be
    // flown has no time en route: empty.
    std::string GetDeparturePlanIdent() const;
    std::string GetDestinationPlanIdent() const;
    std::string FormatRouteString() const;
    std::string FormatTimeEnroute() const;
    std::string FormatFuelEndurance(const CAircraft* aircraft) const;
    // Puts the fixes of the departure's SID (the destination's STAR) of that
    // name into the leg in place of any before; an unknown procedure leaves
    // the leg without one.
    void SetSid(const std::string& name);
    void RemoveSid();
    void SetStar(const std::string& name);
    void RemoveStar();
    // Rebuilds the points between departure and destination by route type
    // (IRouteBuilder), keeping the SID and STAR. The altitude (feet, -1 for
    // the leg's own) goes to the airway builder.
    void BuildRoute(int routeType, int altitudeFt);

    // Copies everything but the aircraft, with copies of every point.
    void CopyFrom(const CRouteList& other);
    // The same values and the same points in the same order; the aircraft
    // is not compared.
    bool IsEqual(const CRouteList& other) const;

    // Reads the children of a "RouteLeg" element, appending its points;
    // nothing without a node.
    void ReadXml(CXercesXMLParser& parser, CMarkupNode* node);
    // Writes the children of a "RouteLeg" element; computed points are left
    // out.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const;

    int GetFlightType() const { return m_nFlightType; }
    void SetFlightType(int flightType) { m_nFlightType = flightType; }
    const std::string& GetAlternate() const { return m_strAlternate; }
    void SetAlternate(const std::string& alternate) { m_strAlternate = alternate; }
    const std::string& GetSidName() const { return m_strSid; }
    void SetSidName(const std::string& sid) { m_strSid = sid; }
    const std::string& GetStarName() const { return m_strStar; }
    void SetStarName(const std::string& star) { m_strStar = star; }
    double GetFuelOnBoard() const { return m_dFuelOnBoard; }
    void SetFuelOnBoard(double fuel) { m_dFuelOnBoard = fuel; }
    int GetSouls() const { return m_nSouls; }
    void SetSouls(int souls) { m_nSouls = souls; }
    const std::string& GetRemarks() const { return m_strRemarks; }
    void SetRemarks(const std::string& remarks) { m_strRemarks = remarks; }
    std::string GetDestinationContact() const { return m_strDestContact; }
    void SetDestinationContact(const std::string& contact) { m_strDestContact = contact; }
    std::string GetDestinationPhone() const { return m_strDestTelephone; }
    void SetDestinationPhone(const std::string& telephone) { m_strDestTelephone = telephone; }

private:
    // The array index of the route point with that route index; throws
    // CInvalidArgException when there is none.
    int ArrayIndexOf(int routeIndex) const;
    // The altitude the profile kept from the last leg.
    int SavedAltitude() const;
    // The estimated time over every point from the departure time on.
    void ComputeEtas();
    // What GetCruiseNotReached says after a profile that fitted.
    std::string DescribeCruiseNotReached() const;
    // What GetBelowMea says of the route points, their airways labelled.
    static std::string DescribeBelowMea(const std::vector<CWaypoint*>& routePoints);
    // The climb and descent points afresh, in still air or in the winds of
    // the last log.
    void ComputeProfile(const CAircraft& aircraft, bool inLoggedWinds);
    // Winds, then the segments and times twice (see ComputeNavLog).
    void ComputeWindsAndSegments(const CAircraft& aircraft, const IWindsAloftSource* winds);

    CRegistryProfile& m_profile;
    CAircraft* m_pAircraft = nullptr;
    int m_nAltitude = 0;
    int m_nCurrentAltitude = 0;
    int m_nFlightType = kFlightTypeUnset;
    std::string m_strDepartTime;
    std::string m_strAlternate;
    std::string m_strSid;
    std::string m_strStar;
    double m_dFuelOnBoard = 0;
    int m_nSouls = 0;
    std::string m_strRemarks;
    std::string m_strDestContact;
    std::string m_strDestTelephone;
    ClockSource m_clock = SystemClockNow;
    std::string m_strProfileProblem;
    std::string m_strSegmentProblem;
    std::string m_strCruiseNotReached;
};
