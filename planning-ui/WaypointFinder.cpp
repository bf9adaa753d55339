/*
 * Looks up a waypoint from typed text in stages that stop at the first success. FindWaypoint
 * upper-cases the text, tries it as an airport identifier prefix, then in its alternate form, and
 * only then gathers name matches from the loaded lists for the chooser. FindCandidates skips the
 * identifier stages and returns the name matches themselves. Points travel in heap-allocated
 * lists, so each path has to hand a list on or free it.
 */
#include "WaypointFinder.h"

#include "AirportListBase.h"
#include "AirportList.h"
#include "CoreList.h"
#include "DataNames.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "UserWaypointList.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"
#include "WaypointSearch.h"

namespace {

// Counted on the upper-cased text: "KB" is refused and "KBL" is searched. The limit is one higher
// than kMinSearchLength of the search dialog.
constexpr std::size_t kShortestText = 3;

// Takes the point at index out of the list and deletes the rest with it.
CWaypoint* TakeOne(CCoreList* list, int index)
{
    CWaypoint* taken = nullptr;
    // An index out of range, such as the -1 of a chooser without a pick, yields null, yet the list
    // is still freed below.
    if (index >= 0 && index < list->GetSize()) {
        taken = static_cast<CWaypoint*>(list->GetAt(index));
        // Taken out first, or SafeDeleteList would delete the point being returned.
        list->RemoveAt(index);
    }
    SafeDeleteList(list);
    return taken;
}

// The first airport whose identifier (its ICAO one or its location one)
// begins with the text, an exact one first. The airport index also holds
// the cities airports serve: a city names many airports, which the search
// by name offers to the pilot.
CWaypoint* FirstAirportByIdentPrefix(const CAirportListBase& airports, const std::string& prefix)
{
    const auto startsWith = [&prefix](const std::string& ident) { return ident.compare(0, prefix.size(), prefix) == 0; };
    CDataNames::RecordNumbers records;
    airports.GetNames().FindPrefix(prefix, records);
    for (const DWORD record : records) {
        const int r = static_cast<int>(record);
        // FindPrefix also reports records matched through a city, so the identifiers are checked
        // again here.
        if (startsWith(airports.GetIcaoIdent(r)) || startsWith(airports.GetLocationIdent(r)))
            return airports.CreateWaypoint(r);
    }
    return nullptr;
}

} // namespace

CWaypointFinder::SSources CWaypointFinder::Installed()
{
    // The pointers are read once; a finder built from this result does not notice a list that
    // loads later.
    return {theAirportList.load(), theVORList.load(), theNDBList.load(), theWPTList.load(), g_pUserWaypoints};
}

std::vector<std::unique_ptr<CWaypoint>> CWaypointFinder::TakePoints(CCoreList* list)
{
    std::vector<std::unique_ptr<CWaypoint>> points;
    if (!list)
        return points;
    for (int i = 0; i < list->GetSize(); ++i)
        points.emplace_back(static_cast<CWaypoint*>(list->GetAt(i)));
    // Emptied before it is deleted, leaving the unique_ptrs as the only holders of the points.
    list->RemoveAll();
    delete list;
    return points;
}

CCoreList* CWaypointFinder::CollectByName(const std::string& upper) const
{
    auto* candidates = new CCoreList;
    if (m_sources.airports) {
        TakeFoundPoints(m_sources.airports->FindAllByName(upper), *candidates);
        // The airports named by the text before those that only serve a
        // city of that name: "Bellingham" is Bellingham Intl first, which
        // the list then has chosen, not a seaplane base of the town.
        std::vector<CObject*> named, served;
        // This split must run before other lists are added, because it treats everything in
        // candidates as an airport. Each group keeps the order the search gave.
        for (int i = 0; i < candidates->GetSize(); ++i) {
            const auto* airport = static_cast<const CWaypoint*>(candidates->GetAt(i));
            (CDataNames::ToUpper(airport->GetName()).find(upper) != std::string::npos ? named : served)
                .push_back(candidates->GetAt(i));
        }
        candidates->RemoveAll();
        for (const std::vector<CObject*>* group : {&named, &served})
            for (CObject* airport : *group)
                candidates->Add(airport);
    }
    if (m_sources.userPoints)
        TakeFoundPoints(m_sources.userPoints->FindContaining(upper), *candidates);
    for (const CNavInfoData* navaids : {m_sources.vors, m_sources.ndbs, m_sources.fixes}) {
        if (navaids)
            TakeFoundPoints(navaids->FindAllByName(upper), *candidates);
    }
    return candidates;
}

CCoreList* CWaypointFinder::FindCandidates(const std::string& text) const
{
    const std::string upper = CDataNames::ToUpper(text);
    // Unlike FindWaypoint, which goes on with the other lists, this gives nothing while the
    // airports are missing. The result is a list to delete even when empty.
    if (upper.size() < kShortestText || !m_sources.airports)
        return new CCoreList;
    return CollectByName(upper);
}

// The caller must have checked that the airport list is loaded.
CWaypoint* CWaypointFinder::FindAirportByIdent(const std::string& upper) const
{
    if (CWaypoint* found = FirstAirportByIdentPrefix(*m_sources.airports, upper))
        return found;
    const std::string alternate = CAirportListBase::GetAlternateIdent(upper);
    // An empty alternate has to stop here, since an empty prefix matches every identifier.
    return alternate.empty() ? nullptr : FirstAirportByIdentPrefix(*m_sources.airports, alternate);
}

CWaypoint* CWaypointFinder::FindOnlyAlternateAirport(const std::string& upper) const
{
    const std::string alternate = CAirportListBase::GetAlternateIdent(upper);
    if (alternate.empty())
        return nullptr;
    CCoreList* found = m_sources.airports->FindAllByName(alternate);
    return TakeOne(found, found->GetSize() == 1 ? 0 : -1);
}

CWaypoint* CWaypointFinder::FindWaypoint(const std::string& text, const Chooser& choose,
                                         const MessageSink& tell) const
{
    const std::string upper = CDataNames::ToUpper(text);
    if (upper.size() < kShortestText)
        return nullptr;
    if (m_sources.airports) {
        // A matching identifier wins at once, without asking the pilot, even when names elsewhere
        // hold the same text.
        if (CWaypoint* airport = FindAirportByIdent(upper))
            return airport;
    }
    CCoreList* candidates = CollectByName(upper);
    if (candidates->GetSize() == 1)
        return TakeOne(candidates, 0);
    if (candidates->GetSize() == 0 && m_sources.airports) {
        if (CWaypoint* airport = FindOnlyAlternateAirport(upper)) {
            // The early return would otherwise leak the empty list.
            SafeDeleteList(candidates);
            return airport;
        }
    }
    if (candidates->GetSize() == 0) {
        SafeDeleteList(candidates);
        if (tell)
            tell(kNoWaypointFound);
        return nullptr;
    }
    // The chooser runs before TakeOne frees the candidates. Without a chooser, or without a pick,
    // the result is null and no message is sent.
    return TakeOne(candidates, choose ? choose(*candidates) : -1);
}
