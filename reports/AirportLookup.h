#pragma once
// Finds the airport a pilot types for the trip kit's plates: the typed text
// in upper case, then the identifier's other usual form ("SEA" and "KSEA").
// A single match is taken at once; otherwise the matches are left for the
// pilot to choose from.

#include <memory>
#include <string>
#include <vector>

class CAirportListBase;
class CWaypoint;

struct SAirportLookup {
    // The one airport found; null when there is none or a choice to make.
    std::unique_ptr<CWaypoint> taken;
    // Without a taken airport: the matches of the typed text, or those of
    // its other form when the typed text matched nothing. Empty when
    // neither matched anything.
    std::vector<std::unique_ptr<CWaypoint>> candidates;
};

SAirportLookup LookUpAirport(const CAirportListBase& airports, const std::string& text);
