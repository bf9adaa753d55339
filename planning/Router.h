#pragma once
// The automatic route builders of a leg: between a departure and a
// destination they find the en-route points by one of five route types
// (direct, VOR to VOR, GPS direct, low airways, high airways). A router is
// the context of one build; every build makes a new output list that the
// caller takes over with its waypoints. The departure and destination are
// borrowed and only read. The navigation lists are the installed ones; a
// list not installed reads as empty.

#include "CoreObject.h"
#include "Waypoint.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CAirwayList;
class CAirwayRouter;
class CAirportList;
class CChartPoint;
class CCoreList;
class CVORList;
class CWPTList;

class CRouter : public CCoreObject {
public:
    enum {
        kDirect = 0,
        kVorToVor = 1,
        kGpsDirect = 2,
        kLowAirways = 3,
        kHighAirways = 4,
    };
    // Airway classes of the airway builder.
    static constexpr int kLowClass = 1;
    static constexpr int kHighClass = 0;
    // No altitude given to the airway builder: it may then tell the user
    // why it built nothing, and rejects a route too roundabout to fly.
    static constexpr int kNoAltitude = -1;

    static constexpr const char* kNoDeparturePoint = "Unable to Build Route (No Departure Point Found)";
    static constexpr const char* kNoDestinationPoint = "Unable to Build Route (No Destination Point Found)";
    // Also told when no way over the airways joins an entry to an exit.
    static constexpr const char* kRouteTooLong = "Unable to Build Route.";
    // Told when the airways join them only above the leg's altitude; the
    // altitude follows, then kBelowMeaEnd.
    static constexpr const char* kBelowMea = "Unable to Build Route: no airways join these points at or below ";
    static constexpr const char* kBelowMeaEnd =
        " ft, the leg's altitude, without flying below an airway's minimum en-route altitude. Raise the leg's "
        "altitude, or choose another route.";

    // Receives what a build tells the user (shown in a message box with OK).
    using MessageSink = std::function<void(const std::string& text)>;

    explicit CRouter(MessageSink tell = {});
    ~CRouter() override;

    // The route of the type between the two points: a copy of the departure,
    // the builder's points, a copy of the destination. The altitudes (feet,
    // or kNoAltitude) matter to the airway types only: an altitude asked
    // for takes the airways flown there, however roundabout, quietly;
    // without one the airways are those flown at the leg's altitude (any,
    // without that either), and a roundabout way is refused and said. Types
    // other than 1 to 4 build nothing between the ends.
    CCoreList* Build(const CWaypoint& departure, const CWaypoint& destination, int routeType, int altitudeFt,
                     int legAltitudeFt = kNoAltitude);
    // The points a GPS-direct or an airway build puts between two points of
    // a typed route, without the two points. A typed airway stretch that
    // cannot be built is always said, with or without an altitude.
    CCoreList* BuildGpsSegment(const CWaypoint& previous, const CWaypoint& next);
    CCoreList* BuildAirwaySegment(const CWaypoint& previous, const CWaypoint& next, int classFlag, int altitudeFt,
                                  int legAltitudeFt = kNoAltitude);

    // One airway candidate: new waypoints from the entry to the exit along
    // the shortest way over the airways, fixes on a straight stretch left
    // out. The caller owns the list and its waypoints.
    CCoreList* BuildAirwayPath(const CChartPoint& entry, const CChartPoint& exit, int classFlag, int altitudeFt);
    // Removes and deletes the positions whose navaid or fix has no name.
    void DropUnnamedPoints(CCoreList& points) const;
    // A copy of the departure in front, a copy of the destination at the end.
    void AddEndPoints(CCoreList& list) const;

private:
    // The builders fill the output list of the current build with the
    // points between departure and destination.
    void BuildVorRoute();
    void BuildGpsRoute();
    // tellWhy: say why nothing was built (else quiet, as the best-wind search
    // that tries altitude after altitude wants). Without an altitude asked
    // for, the search keeps to the leg's altitude and the length is checked.
    void BuildAirwayRoute(int classFlag, int altitudeFt, bool tellWhy, int legAltitudeFt);
    // BuildAirwayPath for a way the path search found from the entry, as
    // graph point numbers.
    CCoreList* NavaidPath(const CChartPoint& entry, const std::vector<int>& way) const;
    // Sets the ends of a new build and gives it a new, empty output list.
    void Start(const CWaypoint& departure, const CWaypoint& destination);
    // The named point at an airway position: the first VOR, else the first
    // fix, within 0.001 degree; null when there is none. Caller owns it.
    // Each airway graph point is looked up once per router.
    CWaypoint* FindNavaidAt(const CChartPoint& position) const;
    // The same for a graph point the search gave, at the position.
    CWaypoint* FindNavaidAt(int graphPoint, const CChartPoint& position) const;
    CWaypoint* LookUpNavaidAt(const CChartPoint& position) const;
    // Up to two airway points near the departure (or the destination) by
    // which the route enters (or leaves) the airways; new CChartPoint objects.
    CCoreList* FindAirwayEnds(bool atDeparture, int classFlag) const;
    // The candidates of one box, best first, moved out of the points into
    // ends; withCourse keeps only those on the way.
    void PickAirwayEnds(CCoreList& points, CCoreList& ends, bool atDeparture, bool withCourse) const;
    void Tell(const std::string& text) const;
    // The path search of every airway candidate, made on the first.
    CAirwayRouter& AirwayRouter();

    MessageSink m_tell;
    const CAirwayList* m_pAirways;
    const CVORList* m_pVORs;
    const CWPTList* m_pFixes;
    const CAirportList* m_pAirports;
    const CWaypoint* m_pDeparture = nullptr;
    const CWaypoint* m_pDestination = nullptr;
    CCoreList* m_pOutput = nullptr;
    // By airway graph point: the navaid there, null for none.
    mutable std::unordered_map<int, std::unique_ptr<CWaypoint>> m_navaidsAt;
    // The path search of every airway candidate, made on the first.
    std::unique_ptr<CAirwayRouter> m_pAirwayRouter;
};
