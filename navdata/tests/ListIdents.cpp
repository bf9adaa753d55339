#include "ListIdents.h"

#include "CoreList.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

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
    if (!list) {
        ADD_FAILURE() << "the lookup gave no list";
        return {};
    }
    std::vector<std::string> idents = TakeIdents(*list);
    delete list;
    return idents;
}
