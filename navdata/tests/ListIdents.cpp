#include "ListIdents.h"

#include "CoreList.h"
#include "Waypoint.h"

std::vector<std::string> TakeIdents(CCoreList& list)
{
    std::vector<std::string> idents;
    for (int i = 0; i < list.GetSize(); ++i)
        idents.push_back(static_cast<CWaypoint*>(list.GetAt(i))->GetIdent());
    list.DeleteAll();
    return idents;
}

std::vector<std::string> Idents(CCoreList* list)
{
    std::vector<std::string> idents = list ? TakeIdents(*list) : std::vector<std::string>();
    delete list;
    return idents;
}
