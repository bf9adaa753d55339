#include "WaypointSearch.h"

#include "CoreList.h"
#include "NavInfoData.h"
#include "UserWaypointList.h"

#include <cctype>

namespace {

// Moves the found points to the end of results and deletes the list.
void TakeAll(CCoreList* found, CCoreList& results)
{
    if (!found)
        return;
    for (int i = 0; i < found->GetSize(); ++i)
        results.Add(found->GetAt(i));
    delete found;
}

} // namespace

void SearchWaypoints(const std::string& text, const SWaypointSearchSources& sources, CCoreList& results)
{
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const CNavInfoData* list : {sources.airports, sources.vors, sources.ndbs, sources.fixes}) {
        if (list)
            TakeAll(list->FindAllByName(upper), results);
    }
    if (sources.userPoints)
        TakeAll(sources.userPoints->FindContaining(upper), results);
}
