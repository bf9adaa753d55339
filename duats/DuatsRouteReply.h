#pragma once
// The route table of the host's online flight planner, read from the
// session's text: every entry opens with a line beginning "---+", its next
// line names the kind of point, and the line two further on gives its
// position as "dd:mm[:ss]" latitude and longitude, west longitudes written
// as positive numbers.

#include <string>
#include <vector>

class CEntireRouteList;

struct SDuatsRoutePoint {
    enum EKind { kAirport = 1, kVOR = 2, kNDB = 3, kFix = 4, kWaypoint = 5, kRnav = 6 };
    int kind = 0;
    double latitude = 0;
    // East positive, as the program keeps longitudes.
    double longitude = 0;
};

// The entries whose kind and position could be read, in table order.
std::vector<SDuatsRoutePoint> ParseDuatsRouteReply(const std::string& text);

// The kind a type line gives; 0 when the line is too short to tell.
int DuatsRouteKind(const std::string& typeLine);

// "dd:mm[:ss]" in degrees; 0 without a minutes part.
double DuatsRouteAngle(const std::string& token);

// Clears the trip and fills its first leg with the navigation points the
// table names (the first one found within 0.01 degrees of each position;
// a new point for "Wpt" and "RNAV" entries), then gives the leg the cruise
// altitude, which the profile keeps. Positions that match nothing are left
// out. A text without a readable entry changes nothing and answers false.
bool BuildRouteFromDuatsReply(const std::string& text, int altitudeHundredsFt, CEntireRouteList& trip);
