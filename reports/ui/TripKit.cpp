/*
 * Builds one PDF by walking the trip's legs and adding the ticked pages of each leg in a fixed
 * order, then the plates of the chosen airports after the last leg. Choices and airports come with
 * the call, while map settings, charts and plates come from the sources given at construction. A
 * single map writer serves the whole kit, so its count of pages without a map covers all legs and
 * can be turned into a message after the write. The airport list is made in a separate step, which
 * lets a caller edit it before writing.
 */
#include "TripKit.h"

#include "EntireRouteList.h"
#include "PDF.h"
#include "PDFApproach.h"
#include "PDFFAAPlan.h"
#include "PDFFlightLog.h"
#include "PDFMap.h"
#include "Plates.h"
#include "RasterList.h"
#include "ReportFiles.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

// Ties a series code to the member that ticks it, so one loop can test any series through a
// pointer to member.
struct SSeriesChoice {
    int series;
    int STripKitChoices::*chosen;
};

// The order the chart pages of a leg follow.
constexpr SSeriesChoice kSeriesOrder[] = {
    {CPDFMap::kSectional, &STripKitChoices::sectional},   {CPDFMap::kTAC, &STripKitChoices::tac},
    {CPDFMap::kWAC, &STripKitChoices::wac},               {CPDFMap::kLowEnroute, &STripKitChoices::lowEnroute},
    {CPDFMap::kHighEnroute, &STripKitChoices::highEnroute},
};

} // namespace

// Keeps a reference to the files object and copies only the pointers in the sources, so what they
// refer to must outlive the trip kit.
CTripKit::CTripKit(const CReportFiles& files, STripKitSources sources) : m_files(files), m_sources(sources) {}

bool CTripKit::HasChartSeries(const CRasterList* rasters, int series)
{
    // No raster list counts as no charts installed, and so does a series code the switch doesn't
    // know.
    if (!rasters)
        return false;
    switch (series) {
    case CPDFMap::kSectional: return rasters->HasSectionals();
    case CPDFMap::kWAC: return rasters->HasWACs();
    case CPDFMap::kLowEnroute: return rasters->HasLowEnroutes();
    case CPDFMap::kHighEnroute: return rasters->HasHighEnroutes();
    case CPDFMap::kTAC: return rasters->HasTACs();
    default: return false;
    }
}

std::vector<std::unique_ptr<CWaypoint>> CTripKit::AirportsWithPlates(const CEntireRouteList& trip,
                                                                     const CPlates* plates)
{
    std::vector<std::unique_ptr<CWaypoint>> airports;
    if (!plates)
        return airports;
    for (int i = 0; i < trip.GetWaypointCount(); ++i) {
        const CWaypoint* point = trip.GetWaypointAt(i);
        if (point->GetType() != CWaypoint::kAirport || !plates->FindFirstPlate(point->GetIdent()))
            continue;
        // A trip that lands where it started, or passes an airport twice,
        // prints its plates once.
        const auto listed = std::find_if(airports.begin(), airports.end(), [&](const auto& airport) {
            return airport->GetIdent() == point->GetIdent();
        });
        // For KSEA, KPDX, KSEA the third point finds the first copy and is skipped, which leaves
        // two airports in first-seen order.
        if (listed != airports.end())
            continue;
        // The list owns separate waypoints, so removing one from it leaves the trip as it was.
        auto copy = std::make_unique<CWaypoint>();
        copy->CopyFrom(*point);
        airports.push_back(std::move(copy));
    }
    return airports;
}

std::string CTripKit::Write(CEntireRouteList& trip, const CPilot& pilot, const IWindsAloftSource* winds,
                            const STripKitChoices& choices,
                            const std::vector<std::unique_ptr<CWaypoint>>& airports)
{
    // Cleared before the write, because the callback sets it only at its end; if the write throws,
    // the count of an earlier kit must not remain.
    m_nMapsNotDrawn = 0;
    return m_files.WriteReport(trip, winds, "TK", [&](CPDF& pdf) {
        CPDFFAAPlan form;
        CPDFFlightLog log;
        CPDFMap map(m_sources.mapSettings, m_sources.rasters);
        for (int i = 0; i < trip.GetSize(); ++i) {
            const CRouteList& leg = *trip.GetLegAt(i);
            if (choices.faaForm)
                form.AddPlanPage(pdf, pilot, leg, trip.GetAircraft());
            if (choices.flightLog)
                log.AddFlightLog(pdf, pilot, leg);
            if (choices.overview)
                map.AddOverviewMap(pdf, pilot, leg);
            if (choices.stripMaps)
                map.AddStripMaps(pdf, pilot, leg, choices.GetStripScale());
            for (const SSeriesChoice& entry : kSeriesOrder) {
                // A tick alone is not enough, since the choices may name a series that is not
                // installed.
                if (choices.*entry.chosen && HasChartSeries(m_sources.rasters, entry.series))
                    map.AddChartPages(pdf, pilot, leg, entry.series);
            }
        }
        if (choices.approach && m_sources.plates) {
            // Borrowed pointers; the waypoints stay owned by the caller's list, which lasts
            // through this call.
            std::vector<const CWaypoint*> chosen;
            for (const auto& airport : airports)
                chosen.push_back(airport.get());
            // The choices are ints, and brace initialization refuses to narrow an int to bool,
            // hence the comparisons.
            const CPDFApproach::SMinimums minimums{choices.appTakeOff != 0, choices.appAlternate != 0,
                                                   choices.appRadar != 0};
            CPDFApproach().AddApproachPages(pdf, pilot, *m_sources.plates, chosen, minimums,
                                            CPDFApproach::kTwoPerPage);
        }
        // Read after the last leg, when the map writer has added its final page.
        m_nMapsNotDrawn = map.GetMapsNotDrawn();
    });
}

std::string CTripKit::MapsNotDrawnMessage() const
{
    if (m_nMapsNotDrawn == 0)
        return {};
    // A count of 1 gives "on 1 page", a count of 3 "on 3 pages".
    return "The map could not be drawn on " + std::to_string(m_nMapsNotDrawn) +
           (m_nMapsNotDrawn == 1 ? " page" : " pages") + " of the trip kit; those pages say so in place of the map.";
}
