#pragma once
// A route builder for the tests of legs: a rebuild puts one point "MID"
// between copies of its ends; each shorthand token gives one point named
// after the builder asked ("GPS" or "AWY"). Every call is remembered.

#include "CoreList.h"
#include "RouteBuilder.h"
#include "Waypoint.h"

#include <string>
#include <vector>

class FakeRouteBuilder : public IRouteBuilder {
public:
    CCoreList* Build(const CWaypoint& departure, const CWaypoint& destination, int routeType, int altitudeFt,
                     int legAltitudeFt) override
    {
        legAltitudes.push_back(legAltitudeFt);
        calls.push_back("Build " + departure.GetIdent() + " " + destination.GetIdent() + " " +
                        std::to_string(routeType) + " " + std::to_string(altitudeFt));
        auto* list = new CCoreList;
        list->Add(Copy(departure));
        list->Add(new CWaypoint("MID", "", CChartPoint(0.2, 1), CWaypoint::kVOR, 0, 0, 0));
        list->Add(Copy(destination));
        return list;
    }
    CCoreList* BuildGpsSegment(const CWaypoint& previous, const CWaypoint& next) override
    {
        return Answer("GPS " + previous.GetIdent() + " " + next.GetIdent());
    }
    CCoreList* BuildAirwaySegment(const CWaypoint& previous, const CWaypoint& next, int airwayClass, int altitudeFt,
                                  int legAltitudeFt) override
    {
        legAltitudes.push_back(legAltitudeFt);
        return Answer("AWY " + previous.GetIdent() + " " + next.GetIdent() + " " + std::to_string(airwayClass) + " " +
                      std::to_string(altitudeFt));
    }

    static CWaypoint* Copy(const CWaypoint& point)
    {
        auto* copy = new CWaypoint;
        copy->CopyFrom(point);
        return copy;
    }
    CCoreList* Answer(const std::string& call)
    {
        calls.push_back(call);
        auto* list = new CCoreList;
        list->Add(new CWaypoint(call.substr(0, 3), "", CChartPoint(0.1, 1), CWaypoint::kGPSPoint, 0, 0, 0));
        return list;
    }

    std::vector<std::string> calls;
    // The leg's altitude each rebuild and airway token was given.
    std::vector<int> legAltitudes;
};
