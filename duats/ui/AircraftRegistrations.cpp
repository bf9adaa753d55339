/*
 * Collects one entry per aircraft and sorts the texts, so a position in the result is not an index
 * into the aircraft list; equal registrations stay as separate entries.
 */
#include "AircraftRegistrations.h"

#include "Aircraft.h"
#include "AircraftList.h"

#include <algorithm>

std::vector<std::string> AircraftRegistrations(const CAircraftList* aircraftList)
{
    std::vector<std::string> registrations;
    for (int index = 0; aircraftList && index < aircraftList->GetSize(); ++index) {
        const std::string& registration = aircraftList->GetAircraft(index)->GetRegistration();
        registrations.push_back(registration.empty() ? "--" : registration);
    }
    std::sort(registrations.begin(), registrations.end());
    return registrations;
}
