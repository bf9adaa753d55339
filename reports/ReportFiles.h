#pragma once
// Makes the trip's reports as PDF files in the documents folder's "Reports"
// folder, each named by its kind and the local time it was made:
// "FP20240501163000.pdf" for a flight plan, "FL..." for a flight log. Two
// reports of one kind made in the same second share the name; the later
// one replaces the earlier.

#include "RootTime.h"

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

    // The path of a report of the kind ("FP", "FL") made now.
    std::string MakeReportPath(const std::string& kind) const;

    // Each recomputes the trip's navigation log with the winds (null: calm),
    // writes one FAA form page, or the flight log pages, per leg for the
    // pilot and answers the new file's path. The "Reports" folder is made
    // when it is missing; a file that cannot be written throws
    // CFileException.
    std::string WriteFlightPlan(CEntireRouteList& trip, const CPilot& pilot, const IWindsAloftSource* winds) const;
    std::string WriteFlightLog(CEntireRouteList& trip, const CPilot& pilot, const IWindsAloftSource* winds) const;

private:
    std::string WriteReport(CEntireRouteList& trip, const IWindsAloftSource* winds, const std::string& kind,
                            const std::function<void(CPDF&, const CRouteList&)>& addLegPages) const;

    std::string m_strDocumentsFolder;
    ClockSource m_clock;
};
