#include "WaypointDialogs.h"

#include "ChartPoint.h"
#include "CoreList.h"
#include "Waypoint.h"
#include "WaypointFinder.h"
#include "WinApp.h"

#if __has_include("SelectWaypointDlg.h")
#include "SelectWaypointDlg.h"
#define QZ_HAS_SELECT_WAYPOINT 1
#endif
#if __has_include("InfoDlg.h")
#include "InfoDlg.h"
#define QZ_HAS_WAYPOINT_INFO 1
#endif
#if __has_include("LandAirportDlg.h")
#include "LandAirportDlg.h"
#define QZ_HAS_LAND_AIRPORT 1
#endif

namespace {

SWaypointDialogs MakeDialogs()
{
    SWaypointDialogs dialogs;
#ifdef QZ_HAS_SELECT_WAYPOINT
    dialogs.choose = [](CCoreList& candidates, QWidget* parent) {
        CSelectWaypointDlg dialog(parent);
        dialog.SetWaypointList(&candidates);
        return dialog.DoModal() == IDOK ? dialog.GetSelection() : -1;
    };
#endif
#ifdef QZ_HAS_WAYPOINT_INFO
    dialogs.showInfo = [](CWaypoint& point, QWidget* parent) {
        CInfoDlg dialog(parent);
        dialog.SetWaypoint(&point);
        dialog.DoModal();
    };
#endif
#ifdef QZ_HAS_LAND_AIRPORT
    dialogs.chooseAirportNear = [](const CChartPoint& centre, QWidget* parent) -> CWaypoint* {
        CLandAirportDlg dialog(parent);
        dialog.SetCenter(centre);
        return dialog.DoModal() == IDOK ? dialog.GetSelection() : nullptr;
    };
#endif
    return dialogs;
}

} // namespace

SWaypointDialogs& WaypointDialogs()
{
    static SWaypointDialogs dialogs = MakeDialogs();
    return dialogs;
}

CWaypoint* FindTypedWaypoint(const std::string& text, QWidget* parent)
{
    const SWaypointDialogs& dialogs = WaypointDialogs();
    return CWaypointFinder(CWaypointFinder::Installed())
        .FindWaypoint(
            text,
            [&dialogs, parent](CCoreList& candidates) {
                return dialogs.choose ? dialogs.choose(candidates, parent) : -1;
            },
            [](const std::string& message) { AfxMessageBox(message); });
}
