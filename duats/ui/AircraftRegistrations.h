#pragma once
// The aircraft the DUATS dialogs offer by registration, sorted; "--" stands
// for an aircraft without one.

#include <string>
#include <vector>

class CAircraftList;

// An empty list for a null one.
std::vector<std::string> AircraftRegistrations(const CAircraftList* aircraftList);
