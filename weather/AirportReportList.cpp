#include "AirportReportList.h"

#include "AirportReportXM.h"
#include "ChartRect.h"
#include "FullTAF.h"
#include "Metar.h"
#include "Waypoint.h"
#include "XMCityForecast.h"
#include "XMCurrent.h"
#include "XMProductType36.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMSortedCityList.h"
#include "XMSortedMetarList.h"
#include "XMSortedTAFList.h"

#include <memory>

CAirportReportList::~CAirportReportList()
{
    DeleteAll();
}

void CAirportReportList::BuildForRect(const CChartRect& box)
{
    BuildForRect(box, theXMCurrent.load());
}

void CAirportReportList::BuildForRect(const CChartRect& box, CXMCurrent* store)
{
    ResetFlags();
    if (store) {
        CSingleLock* lock = store->Lock();
        if (const CXMProductType5* product = store->GetProductType5()) {
            const std::unique_ptr<CXMSortedMetarList> metars(product->GetMetarsInRect(box));
            for (int i = 0; i < metars->GetSize(); ++i) {
                if (const CWaypoint* airport = metars->GetMetar(i)->GetStationWaypoint())
                    Mark(*airport).m_bHasMetar = true;
            }
        }
        if (const CXMProductType42* product = store->GetProductType42()) {
            const std::unique_ptr<CXMSortedTAFList> tafs(product->GetTafsInRect(box));
            for (int i = 0; i < tafs->GetSize(); ++i) {
                if (const CWaypoint* airport = tafs->GetForecast(i)->GetAirport())
                    Mark(*airport).m_bHasTaf = true;
            }
        }
        if (const CXMProductType36* product = store->GetProductType36()) {
            const std::unique_ptr<CXMSortedCityList> cities(product->GetCitiesInRect(box));
            for (int i = 0; i < cities->GetSize(); ++i)
                Mark(*cities->GetCity(i)->GetAirport()).m_bHasCityForecast = true;
        }
        store->Unlock(lock);
    }
    RemoveAbsent();
}

CAirportReportXM& CAirportReportList::Mark(const CWaypoint& airport)
{
    CAirportReportXM* entry = FindByIdent(airport.GetIdent());
    if (!entry) {
        entry = new CAirportReportXM(airport);
        Add(entry);
    }
    entry->m_bPresent = true;
    return *entry;
}

CAirportReportXM* CAirportReportList::FindByIdent(const std::string& ident) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetEntry(i)->GetAirport().GetIdent() == ident)
            return GetEntry(i);
    }
    return nullptr;
}

void CAirportReportList::ResetFlags()
{
    for (int i = 0; i < GetSize(); ++i) {
        CAirportReportXM* entry = GetEntry(i);
        entry->m_bPresent = entry->m_bHasMetar = entry->m_bHasTaf = entry->m_bHasCityForecast = false;
    }
}

void CAirportReportList::RemoveAbsent()
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (!GetEntry(i)->m_bPresent) {
            delete GetEntry(i);
            RemoveAt(i);
        }
    }
}

CAirportReportXM* CAirportReportList::GetEntry(int index) const
{
    return static_cast<CAirportReportXM*>(GetAt(index));
}

int CAirportReportList::Compare(CObject* newItem, CObject* element)
{
    const int order = static_cast<CAirportReportXM*>(newItem)->GetAirport().GetIdent().compare(
        static_cast<CAirportReportXM*>(element)->GetAirport().GetIdent());
    return order < 0 ? kLess : order > 0 ? kGreater : kEqual;
}
