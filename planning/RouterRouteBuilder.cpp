#include "RouterRouteBuilder.h"

// The legs and the router count route types and airway classes alike.
static_assert(int(IRouteBuilder::kDirect) == CRouter::kDirect && int(IRouteBuilder::kVorToVor) == CRouter::kVorToVor);
static_assert(int(IRouteBuilder::kGpsDirect) == CRouter::kGpsDirect);
static_assert(int(IRouteBuilder::kLowAirways) == CRouter::kLowAirways &&
              int(IRouteBuilder::kHighAirways) == CRouter::kHighAirways);
static_assert(int(IRouteBuilder::kLowAirwayClass) == CRouter::kLowClass &&
              int(IRouteBuilder::kHighAirwayClass) == CRouter::kHighClass);
static_assert(CRouter::kNoAltitude == -1, "the legs ask for no altitude with -1");

CRouterRouteBuilder::CRouterRouteBuilder(CRouter::MessageSink tell)
    : m_tell(std::move(tell))
{
}

CCoreList* CRouterRouteBuilder::Build(const CWaypoint& departure, const CWaypoint& destination, int routeType,
                                      int altitudeFt, int legAltitudeFt)
{
    return CRouter(m_tell).Build(departure, destination, routeType, altitudeFt, legAltitudeFt);
}

CCoreList* CRouterRouteBuilder::BuildGpsSegment(const CWaypoint& previous, const CWaypoint& next)
{
    return CRouter(m_tell).BuildGpsSegment(previous, next);
}

CCoreList* CRouterRouteBuilder::BuildAirwaySegment(const CWaypoint& previous, const CWaypoint& next, int airwayClass,
                                                   int altitudeFt, int legAltitudeFt)
{
    return CRouter(m_tell).BuildAirwaySegment(previous, next, airwayClass, altitudeFt, legAltitudeFt);
}
