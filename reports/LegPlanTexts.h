#pragma once
// The flight-plan fields a leg gives the flight plan form: departure and
// destination as flight-plan identifiers, the route of flight, the time en
// route and the fuel endurance. Points named by radial and distance ask the
// VOR source (null: by position).

#include <string>

class CAircraft;
class CRouteList;
class IRadialDistanceSource;

// The flight-plan identifier of the leg's first or last point; empty for an
// empty leg.
std::string GetDeparturePlanIdent(const CRouteList& leg, const IRadialDistanceSource* vors);
std::string GetDestinationPlanIdent(const CRouteList& leg, const IRadialDistanceSource* vors);
// SID, the airways and the idents of the points between departure and
// destination that do not continue the airway last named, then the STAR;
// blank-separated.
std::string FormatRouteString(const CRouteList& leg, const IRadialDistanceSource* vors);
// The leg's total time as "HHMM", minutes truncated.
std::string FormatTimeEnroute(const CRouteList& leg);
// How long the leg's fuel on board lasts at the aircraft's cruise fuel flow,
// "HHMM"; "0000" without an aircraft or a fuel flow.
std::string FormatFuelEndurance(const CRouteList& leg, const CAircraft* aircraft);
