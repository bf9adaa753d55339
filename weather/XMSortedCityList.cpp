#include "XMSortedCityList.h"

#include "XMCityForecast.h"

int CXMSortedCityList::Compare(CObject*, CObject*)
{
    return kEqual;
}

CXMCityForecast* CXMSortedCityList::GetCity(int index) const
{
    return static_cast<CXMCityForecast*>(GetAt(index));
}
