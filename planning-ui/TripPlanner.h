#pragma once
// The two quick ways to replace the whole trip with one leg: from a departure
// to a destination by a router, or from a route typed as text.

#include <string>

class CEntireRouteList;
class CUserWaypointList;
class CWaypoint;

class CTripPlanner {
public:
    // The routers by the index of the routing type the pilot picked.
    enum ERouteType { kDirect = 0, kVorToVor = 1, kGpsDirect = 2, kLowAirways = 3, kHighAirways = 4 };

    static constexpr const char* kNeedEndpoints = "Please enter a departure and a destination before planning.";

    // The trip becomes one leg from a copy of the departure to a copy of the
    // destination, routed by the type; false, with the trip untouched, when
    // either point is missing.
    static bool PlanLeg(CEntireRouteList& trip, const CWaypoint* departure, const CWaypoint* destination,
                        int routeType);
    // The trip becomes the one leg the text describes, at the cruise altitude
    // of its old first leg, its navigation log computed without winds.
    static void PlanFromText(CEntireRouteList& trip, const std::string& text, const CUserWaypointList* userPoints);
};
