#pragma once
// Finding points by part of a name for the "Search" dialog: airports first,
// then VORs, NDBs, fixes and the pilot's own points, each in the order its
// list gives them. A list that is not loaded is passed over.

#include <string>

class CCoreList;
class CNavInfoData;
class CUserWaypointList;

struct SWaypointSearchSources {
    const CNavInfoData* airports = nullptr;
    const CNavInfoData* vors = nullptr;
    const CNavInfoData* ndbs = nullptr;
    const CNavInfoData* fixes = nullptr;
    const CUserWaypointList* userPoints = nullptr;
};

// The fewest characters a search is made with.
constexpr int kMinSearchLength = 2;

// Moves the points of a list a search made to the end of results and deletes
// the list; nothing when none was made.
void TakeFoundPoints(CCoreList* found, CCoreList& results);

// Appends a new waypoint to results for every identifier or name that holds
// the text, in upper case; results owns them.
void SearchWaypoints(const std::string& text, const SWaypointSearchSources& sources, CCoreList& results);
