/*
 * Asks each loaded list for matches and gathers them in one result list. TakeFoundPoints moves the
 * pointers and frees only the list that carried them, so no point is copied.
 */
#include "WaypointSearch.h"

#include "CoreList.h"
#include "NavInfoData.h"
#include "UserWaypointList.h"

#include <cctype>

void TakeFoundPoints(CCoreList* found, CCoreList& results)
{
    if (!found)
        return;
    for (int i = 0; i < found->GetSize(); ++i)
        results.Add(found->GetAt(i));
    delete found;
}

void SearchWaypoints(const std::string& text, const SWaypointSearchSources& sources, CCoreList& results)
{
    std::string upper = text;
    // The unsigned char cast matters because toupper is undefined for negative values.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const CNavInfoData* list : {sources.airports, sources.vors, sources.ndbs, sources.fixes}) {
        if (list)
            TakeFoundPoints(list->FindAllByName(upper), results);
    }
    if (sources.userPoints)
        TakeFoundPoints(sources.userPoints->FindContaining(upper), results);
}
