#pragma once
// The route builders the legs use, done by the router. Each call makes a
// router of its own, so a build sees the navigation lists installed at that
// moment (the data loader installs them after start-up).

#include "RouteBuilder.h"
#include "Router.h"

class CRouterRouteBuilder : public IRouteBuilder {
public:
    // tell receives what a build has to tell the user.
    explicit CRouterRouteBuilder(CRouter::MessageSink tell = {});

    CCoreList* Build(const CWaypoint& departure, const CWaypoint& destination, int routeType, int altitudeFt,
                     int legAltitudeFt) override;
    CCoreList* BuildGpsSegment(const CWaypoint& previous, const CWaypoint& next) override;
    CCoreList* BuildAirwaySegment(const CWaypoint& previous, const CWaypoint& next, int airwayClass, int altitudeFt,
                                  int legAltitudeFt) override;

private:
    CRouter::MessageSink m_tell;
};
