#include "MetarList.h"

#include "AirportList.h"
#include "GreatCircle.h"
#include "Metar.h"
#include "NavListGlobals.h"
#include "ProcessDuats.h"
#include "ReportText.h"
#include "StationAirport.h"
#include "Token.h"
#include "Waypoint.h"

using namespace ReportText;

namespace {
constexpr const char* kMetarSectionMarker = "***  Surface Observations";
constexpr std::size_t kDuatsStationOffset = 6;   // after "METAR " or "SPECI "
constexpr std::size_t kXMStationOffset = 3;
constexpr std::size_t kShortestReport = 12;
} // namespace

CMetarList::~CMetarList()
{
    DeleteAll();
}

CMetar* CMetarList::GetMetar(int index) const
{
    return static_cast<CMetar*>(GetAt(index));
}

int CMetarList::Compare(CObject* newItem, CObject* element)
{
    const int order = static_cast<CMetar*>(newItem)->GetStation().compare(static_cast<CMetar*>(element)->GetStation());
    return order < 0 ? kLess : order > 0 ? kGreater : kEqual;
}

int CMetarList::ParseDuatsReply(const CProcessDuats& reply)
{
    DeleteAll();
    ForEachDuatsReport(reply, [this](const std::string& report) { AddReport(report, kDuatsStationOffset); });
    return reply.GetLineCount();
}

void CMetarList::ForEachDuatsReport(const CProcessDuats& reply, const std::function<void(const std::string&)>& hand)
{
    const int count = reply.GetLineCount();
    for (int i = reply.FindSection(0, kMetarSectionMarker); i < count; i = reply.FindSection(i, kMetarSectionMarker)) {
        std::string report;
        for (++i; i < count; ++i) {
            const std::string line = TrimRight(reply.GetLine(i));
            if (StartsWith(line, "***"))
                break;
            if (StartsWith(line, "METAR") || StartsWith(line, "SPECI")) {
                if (!report.empty())
                    hand(report);
                report = line;
                continue;
            }
            // A report wrapped onto the next lines; "no ..." lines say a
            // station has nothing, and text before the first report is a
            // heading, not part of any report.
            const std::string continuation = TrimLeft(line);
            if (!report.empty() && !StartsWith(continuation, "no"))
                report += " " + continuation;
        }
        if (!report.empty())
            hand(report);
        ++i;
    }
}

int CMetarList::AddXMReports(const std::vector<std::string>& reports)
{
    for (const std::string& report : reports)
        AddReport(report, kXMStationOffset);
    return static_cast<int>(reports.size());
}

void CMetarList::AddReport(const std::string& text, std::size_t offset)
{
    const CAirportList* airports = theAirportList.load();
    if (text.size() < kShortestReport || !airports)
        return;
    // A corrected report may say so before its station ("METAR COR KXYZ").
    if (Cut(text, offset, 4) == "COR ")
        offset += 4;
    const std::string station(Cut(text, offset, 4));
    CWaypoint* waypoint = FindStationAirport(*airports, station, station);
    if (!waypoint && station.size() == 4)
        waypoint = FindStationAirport(*airports, station.substr(1), station);
    if (!waypoint)
        return;

    const CTokenList tokens(text, ' ');
    // Entries are looked up by the station field, the key the list is ordered
    // by, so a repeated report always replaces the earlier one.
    if (CMetar* known = Find(station)) {
        known->Decode(tokens, text, false);
        delete waypoint;
        return;
    }
    auto* metar = new CMetar(station, waypoint);
    metar->Decode(tokens, text, false);
    Add(metar);
}

CMetar* CMetarList::Find(const std::string& station) const
{
    int low = 0;
    int high = GetSize();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (GetMetar(middle)->GetStation() < station)
            low = middle + 1;
        else
            high = middle;
    }
    for (int i = low; i < GetSize(); ++i) {
        const std::string& text = GetMetar(i)->GetStation();
        if (text == station)
            return GetMetar(i);
        if (text > station)
            break;
    }
    return nullptr;
}

CMetar* CMetarList::FindNearest(const CChartPoint& point, double distanceNm) const
{
    CMetar* best = nullptr;
    double bestNm = 9999999;
    for (int i = 0; i < GetSize(); ++i) {
        const double nm = GreatCircleDistanceNm(point, GetMetar(i)->GetPosition());
        if (nm < bestNm) {
            bestNm = nm;
            best = GetMetar(i);
        }
    }
    return best && bestNm < distanceNm ? best : nullptr;
}

int CMetarList::UpdateFlightCategories(int lifrVisibility, int lifrCeiling, int ifrVisibility, int ifrCeiling,
                                       int mvfrVisibility, int mvfrCeiling)
{
    for (int i = 0; i < GetSize(); ++i)
        GetMetar(i)->SetFlightCategory(lifrVisibility, lifrCeiling, ifrVisibility, ifrCeiling, mvfrVisibility,
                                       mvfrCeiling);
    return GetSize();
}
