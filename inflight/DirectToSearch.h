#pragma once
// The identifier search of the direct-to window: the airports, then the
// VORs, NDBs and fixes whose identifier begins with the typed text, and the
// icons a result row shows.

#include <string>

class CCoreList;
class CWaypoint;

namespace directto {

// The list shows no more rows than this, however many points match.
constexpr int kMaxRows = 300;

// Appends new waypoints the caller owns. Blanks round the text do not count;
// fewer than two characters find nothing.
void Search(const std::string& text, CCoreList& results);
// The row a search selects: with a target, the first result with the
// target's identifier (-1 when none has it); without one, the first row.
// -1 for no results.
int SelectedRow(const CCoreList& results, const std::string* targetIdent);
// The type icon of a point: airports by their type flags (controlled,
// serviced, private, none), VORs, NDBs and fixes; "" for other types.
std::string TypeIconName(const CWaypoint& point);

}  // namespace directto
