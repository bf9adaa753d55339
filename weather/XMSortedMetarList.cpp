#include "XMSortedMetarList.h"

#include "Metar.h"

int CXMSortedMetarList::Compare(CObject* newItem, CObject* element)
{
    const int order = static_cast<CMetar*>(newItem)->GetStation().compare(static_cast<CMetar*>(element)->GetStation());
    return order < 0 ? kLess : order > 0 ? kGreater : kEqual;
}

CMetar* CXMSortedMetarList::GetMetar(int index) const
{
    return static_cast<CMetar*>(GetAt(index));
}
