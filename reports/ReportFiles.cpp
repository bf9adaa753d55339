#include "ReportFiles.h"

#include "AppDataPaths.h"
#include "EntireRouteList.h"
#include "PDF.h"
#include "PDFFAAPlan.h"
#include "PDFFlightLog.h"
#include "Path.h"
#include "RouteList.h"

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

std::string CReportFiles::MakeReportPath(const std::string& kind) const
{
    const std::time_t now = m_clock();
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return JoinPath(m_strDocumentsFolder, kReportsFolder + kind + stamp + ".pdf");
}

std::string CReportFiles::WriteReport(CEntireRouteList& trip, const IWindsAloftSource* winds, const std::string& kind,
                                      const std::function<void(CPDF&, const CRouteList&)>& addLegPages) const
{
    trip.SetWinds(winds);
    const std::string path = MakeReportPath(kind);
    std::error_code ignored;   // a folder that cannot be made shows as the file's failure
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    CPDF pdf(path);
    pdf.SetClock(m_clock);
    for (int i = 0; i < trip.GetSize(); ++i)
        addLegPages(pdf, *trip.GetLegAt(i));
    pdf.Save();
    return path;
}

std::string CReportFiles::WriteFlightPlan(CEntireRouteList& trip, const CPilot& pilot,
                                          const IWindsAloftSource* winds) const
{
    CPDFFAAPlan form;
    CAircraft* aircraft = trip.GetAircraft();
    return WriteReport(trip, winds, "FP", [&](CPDF& pdf, const CRouteList& leg) {
        form.AddPlanPage(pdf, pilot, leg, aircraft);
    });
}

std::string CReportFiles::WriteFlightLog(CEntireRouteList& trip, const CPilot& pilot,
                                         const IWindsAloftSource* winds) const
{
    CPDFFlightLog log;
    return WriteReport(trip, winds, "FL", [&](CPDF& pdf, const CRouteList& leg) { log.AddFlightLog(pdf, pilot, leg); });
}
