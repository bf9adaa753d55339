/*
 * Writes a trip's reports as time-stamped PDF files. The flight plan and flight log hand
 * WriteLegReport a page builder for one leg, which it wraps in a loop over the legs for
 * WriteReport; the weight and balance goes to WriteReport directly. The clock given at
 * construction serves both the file name and the document.
 */
#include "ReportFiles.h"

#include "AppDataPaths.h"
#include "EntireRouteList.h"
#include "PDF.h"
#include "PDFFAAPlan.h"
#include "PDFFlightLog.h"
#include "PDFWeightBalance.h"
#include "Path.h"
#include "RouteList.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kReportsFolder = "Reports/";

} // namespace

CReportFiles::CReportFiles(std::string documentsFolder, ClockSource clock)
    : m_strDocumentsFolder(std::move(documentsFolder)), m_clock(std::move(clock))
{
}

CReportFiles::CReportFiles(const CAppDataPaths& paths, ClockSource clock)
    : CReportFiles(paths.GetDocumentPath(), std::move(clock))
{
}

std::string CReportFiles::MakeTimeStamp(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[64];
    // Zero-padded fields from year to second make 14 digits, so names of one kind sort by local
    // time. tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 prints as 03.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return stamp;
}

std::string CReportFiles::MakeReportPath(const std::string& kind) const
{
    const std::string base = JoinPath(m_strDocumentsFolder, kReportsFolder + kind + MakeTimeStamp(m_clock()));
    std::string path = base + ".pdf";
    std::error_code ignored;
    // A second report of the same kind within one second gets "_2", a third "_3". When the check
    // itself fails, exists returns false and the loop ends with the current path.
    for (int copy = 2; std::filesystem::exists(path, ignored); ++copy)
        path = base + "_" + std::to_string(copy) + ".pdf";
    return path;
}

std::string CReportFiles::WriteReport(CEntireRouteList& trip, const IWindsAloftSource* winds, const std::string& kind,
                                      const std::function<void(CPDF&)>& addPages) const
{
    // The winds must be set before addPages runs, since the page builders work from the trip's
    // legs.
    trip.SetWinds(winds);
    const std::string path = MakeReportPath(kind);
    std::error_code ignored;   // a folder that cannot be made shows as the file's failure
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    CPDF pdf(path);
    pdf.SetClock(m_clock);
    addPages(pdf);
    pdf.Save();
    return path;
}

std::string CReportFiles::WriteLegReport(CEntireRouteList& trip, const IWindsAloftSource* winds,
                                         const std::string& kind,
                                         const std::function<void(CPDF&, const CRouteList&)>& addLegPages) const
{
    // Capturing by reference works because WriteReport runs the lambda before it returns.
    return WriteReport(trip, winds, kind, [&](CPDF& pdf) {
        for (int i = 0; i < trip.GetSize(); ++i)
            addLegPages(pdf, *trip.GetLegAt(i));
    });
}

std::string CReportFiles::WriteFlightPlan(CEntireRouteList& trip, const CPilot& pilot,
                                          const IWindsAloftSource* winds) const
{
    CPDFFAAPlan form;
    CAircraft* aircraft = trip.GetAircraft();
    return WriteLegReport(trip, winds, "FP", [&](CPDF& pdf, const CRouteList& leg) {
        form.AddPlanPage(pdf, pilot, leg, aircraft);
    });
}

std::string CReportFiles::WriteFlightLog(CEntireRouteList& trip, const CPilot& pilot,
                                         const IWindsAloftSource* winds) const
{
    CPDFFlightLog log;
    return WriteLegReport(trip, winds, "FL", [&](CPDF& pdf, const CRouteList& leg) { log.AddFlightLog(pdf, pilot, leg); });
}

std::string CReportFiles::WriteWeightBalance(CEntireRouteList& trip, const CPilot& pilot,
                                             const IWindsAloftSource* winds) const
{
    CPDFWeightBalance page;
    const CAircraft* aircraft = trip.GetAircraft();
    return WriteReport(trip, winds, "WB", [&](CPDF& pdf) {
        // Each leg gets the same page, so three legs give three copies; max keeps one page for a
        // trip without legs.
        for (int i = 0; i < std::max(1, trip.GetSize()); ++i)
            page.AddWeightBalancePage(pdf, pilot, aircraft);
    });
}
