#pragma once
// The four lines of the "Route Information" window: the trip up to its first
// stop, that is its first leg. Read from the trip without changing it: a trip
// without legs reads as an empty leg flown by the trip's aircraft. A first
// leg that cannot be flown shows no fuel or time figure.

#include <array>
#include <string>

class CEntireRouteList;

std::array<std::string, 4> RouteInfoLines(const CEntireRouteList& trip);

// The line under them when the first leg burns more fuel than it has aboard
// ("Only 2.0 aboard"): the fuel used alone reads as a flight the fuel
// covers. Empty otherwise, and when the leg cannot be flown.
std::string RouteInfoFuelWarning(const CEntireRouteList& trip);
