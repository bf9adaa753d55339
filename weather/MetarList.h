#pragma once
// Decoded METARs ordered by station, from the surface observations of a
// briefing or the reports of a satellite-weather product. Only stations of
// the installed airport data are kept; a station reported again is decoded
// again in place, so its latest report wins. The list owns its reports.

#include "SortedList.h"

#include <functional>
#include <string>
#include <vector>

class CChartPoint;
class CMetar;
class CProcessDuats;

class CMetarList : public CSortedList {
public:
    CMetarList() = default;
    ~CMetarList() override;
    CMetarList(const CMetarList&) = delete;
    CMetarList& operator=(const CMetarList&) = delete;

    // Deletes every report, then decodes every "Surface Observations"
    // section of the reply. Returns the reply's line count.
    int ParseDuatsReply(const CProcessDuats& reply);
    // Hands on each METAR or SPECI of the reply's "Surface Observations"
    // sections, its wrapped lines joined, whether or not its station is known.
    static void ForEachDuatsReport(const CProcessDuats& reply, const std::function<void(const std::string&)>& hand);
    // The report texts of a satellite-weather product (station at offset 3).
    // Returns how many texts were given.
    int AddXMReports(const std::vector<std::string>& reports);
    // Decodes one report whose station field begins at offset. Texts under
    // 12 characters and stations missing from the airport data are dropped.
    void AddReport(const std::string& text, std::size_t offset);

    CMetar* Find(const std::string& station) const;
    // The report nearest the point, when it is nearer than distanceNm.
    CMetar* FindNearest(const CChartPoint& point, double distanceNm) const;
    // Sets every report's flight category by the user's limits; returns the
    // count of reports.
    int UpdateFlightCategories(int lifrVisibility, int lifrCeiling, int ifrVisibility, int ifrCeiling,
                               int mvfrVisibility, int mvfrCeiling);
    CMetar* GetMetar(int index) const;

    int Compare(CObject* newItem, CObject* element) override;
};
