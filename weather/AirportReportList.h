#pragma once
// The airports inside the in-flight map's view that have a METAR, a TAF or a
// city forecast of the current satellite-weather products, ordered by
// identifier. A rebuild keeps the entries (and their drawing members) of
// airports that stay in view and removes the others. The list owns its
// entries.

#include "SortedList.h"

#include <string>

class CAirportReportXM;
class CChartRect;
class CWaypoint;
class CXMCurrent;

class CAirportReportList : public CSortedList {
public:
    CAirportReportList() = default;
    ~CAirportReportList() override;
    CAirportReportList(const CAirportReportList&) = delete;
    CAirportReportList& operator=(const CAirportReportList&) = delete;

    // Rebuilds the entries for the box from the store (theXMCurrent when
    // none is given), holding the store's lock while it reads the products.
    // Without a store every entry is removed.
    void BuildForRect(const CChartRect& box);
    void BuildForRect(const CChartRect& box, CXMCurrent* store);

    // The first entry of that airport identifier; null when none.
    CAirportReportXM* FindByIdent(const std::string& ident) const;
    // Clears the present and has-report flags of every entry.
    void ResetFlags();
    // Deletes the entries not marked present, keeping the order of the rest.
    void RemoveAbsent();

    CAirportReportXM* GetEntry(int index) const;
    int Compare(CObject* newItem, CObject* element) override;

private:
    // The entry of the airport, made when there is none, marked present.
    CAirportReportXM& Mark(const CWaypoint& airport);
};
