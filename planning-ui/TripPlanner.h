#pragma once
// The two quick ways to replace the whole trip with one leg: from a departure
// to a destination by a router, or from a route typed as text.

#include <string>
#include <vector>

class CEntireRouteList;
class CUserWaypointList;
class CWaypoint;

class CTripPlanner {
public:
    // The routers by the index of the routing type the pilot picked.
    enum ERouteType { kDirect = 0, kVorToVor = 1, kGpsDirect = 2, kLowAirways = 3, kHighAirways = 4 };

    static constexpr const char* kNeedEndpoints = "Please enter a departure and a destination before planning.";
    static constexpr const char* kNeedRouteText =
        "Please type the route: identifiers and airways separated by blanks.\n\nThe route was not changed.";
    static constexpr const char* kAirwaysNotLoaded =
        "The airways are still being read. Press OK again in a moment.\n\nThe route was not changed.";

    // Whether a typed route names anything at all: a blank text would
    // replace the trip with nothing.
    static bool HasRouteWords(const std::string& text);

    // The trip becomes one leg from a copy of the departure to a copy of the
    // destination, routed by the type; false, with the trip untouched, when
    // either point is missing.
    static bool PlanLeg(CEntireRouteList& trip, const CWaypoint* departure, const CWaypoint* destination,
                        int routeType);
    // The trip becomes the one leg the text describes, at the altitude typed
    // with its airway routes or else at the cruise altitude of its old first
    // leg, its navigation log computed without winds. A leg
    // made from part of what was typed is no plan of the pilot's: when a word
    // names nothing the route can use, the trip is left as it was and those
    // words are answered (in upper case, in the order typed); an empty answer
    // means the trip was replaced.
    static std::vector<std::string> PlanFromText(CEntireRouteList& trip, const std::string& text,
                                                 const CUserWaypointList* userPoints);
    // What the pilot is told about words of a typed route that were not used;
    // a city of several airports, which the route cannot take for any one of
    // them, is named with its airports' identifiers.
    static std::string DescribeUnusedWords(const std::vector<std::string>& words);
    // The identifiers of the installed airports a word names when it names
    // more than one (a city); empty otherwise.
    static std::string AirportsOfCity(const std::string& word);
};
