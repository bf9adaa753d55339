#pragma once
// Makes the trip's reports as PDF files in the documents folder's "Reports"
// folder, each named by its kind and the local time it was made:
// "FP20240501163000.pdf" for a flight plan, "FL..." for a flight log, "TK..."
// for a trip kit, "WB..." for weight and balance. A second report of one kind
// made in the same second gets "_2" before the extension (then "_3"...), so
// it never replaces the first and still lists as the newer one.

#include "RootTime.h"

#include <ctime>
#include <functional>
#include <string>

class CAppDataPaths;
class CPDF;
class CRouteList;
class CEntireRouteList;
class CPilot;
class IWindsAloftSource;

class CReportFiles {
public:
    // documentsFolder ends with a separator; the clock gives "now".
    explicit CReportFiles(std::string documentsFolder, ClockSource clock = SystemClockNow);
    explicit CReportFiles(const CAppDataPaths& paths, ClockSource clock = SystemClockNow);

    // The path of a new report of the kind ("FP", "FL", "TK", "WB") made
    // now, free of any file already there.
    std::string MakeReportPath(const std::string& kind) const;
    // "20240501163000": the local year, month, day, hour, minute and second.
    static std::string MakeTimeStamp(std::time_t time);

    // Each recomputes the trip's navigation log with the winds (null: calm),
    // writes one FAA form page, or the flight log pages, per leg for the
    // pilot and answers the new file's path. The "Reports" folder is made
    // when it is missing; a file that cannot be written throws
    // CFileException.
    std::string WriteFlightPlan(CEntireRouteList& trip, const CPilot& pilot, const IWindsAloftSource* winds) const;
    std::string WriteFlightLog(CEntireRouteList& trip, const CPilot& pilot, const IWindsAloftSource* winds) const;
    // One weight-and-balance page of the trip's aircraft per leg, or one
    // page for a trip without legs.
    std::string WriteWeightBalance(CEntireRouteList& trip, const CPilot& pilot,
                                   const IWindsAloftSource* winds) const;
    // The same steps for any report: the trip recomputed with the winds, a
    // new file of the kind with the pages addPages puts in it; its path.
    std::string WriteReport(CEntireRouteList& trip, const IWindsAloftSource* winds, const std::string& kind,
                            const std::function<void(CPDF&)>& addPages) const;

private:
    std::string WriteLegReport(CEntireRouteList& trip, const IWindsAloftSource* winds, const std::string& kind,
                               const std::function<void(CPDF&, const CRouteList&)>& addLegPages) const;

    std::string m_strDocumentsFolder;
    ClockSource m_clock;
};
