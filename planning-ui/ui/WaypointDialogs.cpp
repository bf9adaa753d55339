/*
 * Ties the replaceable waypoint dialogs to the real ones and looks up typed waypoints with them.
 * WaypointDialogs hands out one shared set of callbacks, and FindTypedWaypoint runs the finder
 * with that set's choice dialog.
 */
#include "WaypointDialogs.h"

#include "ChartPoint.h"
#include "CoreList.h"
#include "InfoDlg.h"
#include "LandAirportDlg.h"
#include "SelectWaypointDlg.h"
#include "Waypoint.h"
#include "WaypointFinder.h"
#include "WinApp.h"

namespace {

SWaypointDialogs MakeDialogs()
{
    SWaypointDialogs dialogs;
    dialogs.choose = [](CCoreList& candidates, QWidget* parent) {
        CSelectWaypointDlg dialog(parent);
        dialog.SetWaypointList(&candidates);
        // Row 0 is a valid choice, so Cancel has to be -1.
        return dialog.DoModal() == IDOK ? dialog.GetSelection() : -1;
    };
    dialogs.showInfo = [](CWaypoint& point, QWidget* parent) {
        CInfoDlg::ShowModal(&point, parent);
    };
    dialogs.chooseAirportNear = [](const CChartPoint& centre, QWidget* parent) -> CWaypoint* {
        CLandAirportDlg dialog(parent);
        dialog.SetCenter(centre);
        // release() passes the new airport to the caller, who must delete it.
        return dialog.DoModal() == IDOK ? dialog.GetSelection().release() : nullptr;
    };
    return dialogs;
}

} // namespace

// The set is built at the first call and returned by reference, so an entry replaced by one caller
// holds for all later ones.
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
                // An empty entry counts as Cancel, since calling an empty std::function would
                // throw.
                return dialogs.choose ? dialogs.choose(candidates, parent) : -1;
            },
            [](const std::string& message) { AfxMessageBox(message); });
}
