#pragma once
// The airport a weather report's station field names.

#include <string>

class CAirportList;
class CWaypoint;

// A new waypoint of the airport whose identifier (its own, its four-letter
// code or its short form) equals key; null when there is none. The name
// index the lookup reads also holds airport names, which never count. An
// airport found under another key than the station itself must not carry a
// four-letter code other than the station's: other countries' stations share
// their last three letters with U.S. identifiers (SBGR is not KBGR).
CWaypoint* FindStationAirport(const CAirportList& airports, const std::string& key, const std::string& station);
