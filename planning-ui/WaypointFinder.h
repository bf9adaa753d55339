#pragma once
// Turning what a pilot typed in a planning dialog into a waypoint: an
// airport by its identifier (in either of its United States forms), or else
// every airport, user point, VOR, NDB and fix whose name or identifier
// contains the text, from which the pilot picks one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAirportListBase;
class CCoreList;
class CNavInfoData;
class CUserWaypointList;
class CWaypoint;

class CWaypointFinder {
public:
    static constexpr const char* kNoWaypointFound = "No waypoint found";

    // The lists to search; a null list is one that has not loaded.
    struct SSources {
        const CAirportListBase* airports = nullptr;
        const CNavInfoData* vors = nullptr;
        const CNavInfoData* ndbs = nullptr;
        const CNavInfoData* fixes = nullptr;
        const CUserWaypointList* userPoints = nullptr;
    };
    // The application's installed lists.
    static SSources Installed();

    // The index of the candidate the pilot picked; -1 when none was.
    using Chooser = std::function<int(CCoreList& candidates)>;
    using MessageSink = std::function<void(const std::string&)>;

    explicit CWaypointFinder(const SSources& sources) : m_sources(sources) {}

    // A new list, in the order airports, user points, VORs, NDBs, fixes, of
    // every point matching the upper-cased text by name (the airports whose
    // own name holds it before those serving a city of that name); empty for two
    // characters or fewer and while the airport list has not loaded. The
    // caller deletes it with its points.
    CCoreList* FindCandidates(const std::string& text) const;

    // The quick plan's lookup: the airport whose identifier begins with the
    // text (or with its other form); else the one point matching by name;
    // else the one the chooser picks out of several. "No waypoint found" goes
    // to tell when nothing matches. Null for two characters or fewer. The
    // caller owns the point.
    CWaypoint* FindWaypoint(const std::string& text, const Chooser& choose, const MessageSink& tell) const;

    // The points of a new list, taken over; the list itself is deleted.
    static std::vector<std::unique_ptr<CWaypoint>> TakePoints(CCoreList* list);

private:
    CCoreList* CollectByName(const std::string& upper) const;
    CWaypoint* FindAirportByIdent(const std::string& upper) const;
    // The single airport named by the other form of the identifier; null
    // when none or several are.
    CWaypoint* FindOnlyAlternateAirport(const std::string& upper) const;

    SSources m_sources;
};
