#include "XMSortedTAFList.h"

#include "FullTAF.h"
#include "Waypoint.h"

namespace {
const std::string& AirportName(CObject* item)
{
    static const std::string none;
    const CWaypoint* airport = static_cast<CFullTAF*>(item)->GetAirport();
    return airport ? airport->GetName() : none;
}
} // namespace

int CXMSortedTAFList::Compare(CObject* newItem, CObject* element)
{
    const int order = AirportName(newItem).compare(AirportName(element));
    return order < 0 ? kLess : order > 0 ? kGreater : kEqual;
}

CFullTAF* CXMSortedTAFList::GetForecast(int index) const
{
    return static_cast<CFullTAF*>(GetAt(index));
}
