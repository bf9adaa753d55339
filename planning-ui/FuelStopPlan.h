#pragma once
// The stops of a planned trip between its departure and its destination, and
// where to look for the next one: a distance, the point where the fuel runs
// down to a reserve, or a flying time along the trip's last leg. The plan
// owns its points; the trip it rebuilds gets copies.

#include "ChartPoint.h"

#include <memory>
#include <string>
#include <vector>

class CAircraft;
class CEntireRouteList;
class CWaypoint;

class CFuelStopPlan {
public:
    enum EBasis { kDistance = 0, kFuelRemaining = 1, kTime = 2 };

    // A stop closer than this to the start of the leg is no stop.
    static constexpr double kShortestSearchNm = 5;
    static constexpr const char* kNotFound = "A stop could not be found.\nPlease check your parameters and try again.";
    static constexpr const char* kNoAircraft =
        "The trip has no aircraft to work out the distance from.\nPlease choose an aircraft on the plan page.";

    // What the pilot asked for: the basis and the values of its fields (the
    // times as typed, "HHMM").
    struct SSearch {
        EBasis basis = kDistance;
        double distanceNm = 0;
        std::string reserveText;
        std::string timeText;
    };
    // Where to look: a point on the last leg, or the reason why not.
    struct SSearchPoint {
        bool found = false;
        double distanceNm = 0;
        CChartPoint position;
        std::string refusal;
    };

    CFuelStopPlan();
    ~CFuelStopPlan();
    CFuelStopPlan(const CFuelStopPlan&) = delete;
    CFuelStopPlan& operator=(const CFuelStopPlan&) = delete;

    // Keeps copies of the two points (either may be null).
    void SetEndpoints(const CWaypoint* departure, const CWaypoint* destination);
    // Takes the stop over and appends it; a stop of the same identifier as
    // the last one is deleted instead (false).
    bool AddStop(CWaypoint* stop);
    void RemoveStop(int index);
    int GetStopCount() const { return static_cast<int>(m_stops.size()); }
    const CWaypoint& GetStop(int index) const { return *m_stops.at(index); }

    // Makes the trip one leg from the departure to the first stop, one
    // between each two stops and one to the destination, at the altitude of
    // its first leg.
    void RebuildTrip(CEntireRouteList& trip) const;

    // "HHMM" as hours; false unless the text is exactly four digits with
    // minutes below 60.
    static bool ReadHoursMinutes(const std::string& text, double& hours);
    // The distance to look for a stop at; refused (with the message to show)
    // when the fields do not give one. The aircraft may be null.
    static SSearchPoint SearchDistance(const SSearch& search, const CAircraft* aircraft);
    // The point along the trip's last leg at the distance the search gives,
    // when it lies more than 5 nm from the leg's start and short of its end.
    static SSearchPoint FindSearchPoint(CEntireRouteList& trip, const SSearch& search);

private:
    std::unique_ptr<CWaypoint> m_pDeparture;
    std::unique_ptr<CWaypoint> m_pDestination;
    std::vector<std::unique_ptr<CWaypoint>> m_stops;
};
