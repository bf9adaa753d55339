#pragma once
// What the waypoint information's "Local" page says of a point: its title and
// rows of label and value, from the navigation lists the point came from. A
// list that is not loaded leaves its rows out.

#include <string>
#include <vector>

class CAirportList;
class CCommList;
class CNDBList;
class CVORList;
class CWPTList;
class CWaypoint;

struct SWaypointFactSources {
    const CAirportList* airports = nullptr;
    const CCommList* comms = nullptr;
    const CVORList* vors = nullptr;
    const CNDBList* ndbs = nullptr;
    const CWPTList* fixes = nullptr;
};

struct SWaypointFact {
    std::string label;
    std::string value;
};

class CWaypointFacts {
public:
    CWaypointFacts(const CWaypoint& point, const SWaypointFactSources& sources);

    // The name; a fix without one is titled by its identifier in the data.
    const std::string& GetTitle() const { return m_strTitle; }
    // "Position" first, then the rows of the point's kind.
    const std::vector<SWaypointFact>& GetRows() const { return m_rows; }

private:
    std::string m_strTitle;
    std::vector<SWaypointFact> m_rows;
};

// The radio rows of a point: an airport's frequencies, the data of the VOR
// or NDB found at the point's position (none when no navaid lies there).
std::vector<SWaypointFact> CommFacts(const CWaypoint& point, const SWaypointFactSources& sources);

// An airport's longest runway in feet. A route file stores no runway length,
// so a point read from one carries none: the airport's record at the point,
// with the same identifier, tells it then.
int AirportLongestRunway(const CWaypoint& point, const CAirportList* airports);

// A runway length as the pages show it: the feet followed by the unit given,
// or "Unknown" where the data hold no length (stored as 0), which must never
// read as a runway of 0 ft.
std::string RunwayLengthText(int lengthFt, const std::string& unit = {});

// The address of the maker's airport information page for an airport, below
// serverBase, with the identifier encoded for a URL.
std::string AirportInfoPageAddress(const std::string& serverBase, const std::string& ident);
