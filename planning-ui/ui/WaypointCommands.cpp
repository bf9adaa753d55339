/*
 * Routes the waypoint commands and notifications of the main view to their dialogs and applies
 * what those return. Menu commands pass through HasCommand, OnUpdateCommandUI and OnCommand, while
 * the maps, the toolbar and the receiver come in through OnAppNotify; both ways end in the same
 * private handlers. The handlers check the trip or the global waypoint list again where they need
 * it, since a notification does not pass the menu's enabling. New points and the chosen airport
 * are held in unique_ptr until a list takes them or they are dropped.
 */
#include "WaypointCommands.h"

#include "AirportList.h"
#include "AllPrefs.h"
#include "AppNotify.h"
#include "EmergencyLandDlg.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "InfoDlg.h"
#include "LandAirportDlg.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "SearchDlg.h"
#include "SelectStarDlg.h"
#include "SelectWaypointDlg.h"
#include "UserWaypoint.h"
#include "UserWaypointDlg.h"
#include "UserWaypointList.h"
#include "UserWaypointListDlg.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <memory>

namespace {

// Shown both as the reason for the greyed menu command and as the message when the toolbar's
// button is pressed.
const char* const kEmergencyNeedsReceiver =
    "An emergency landing starts from the GPS position: no GPS receiver is connected (GPS, Connect).";

} // namespace

// The trip, the preferences and the parent are kept as plain pointers and not freed here, so they
// must outlive this object.
CWaypointCommands::CWaypointCommands(CEntireRouteList* trip, CAllPrefs* prefs, std::string dataFolder,
                                     std::function<CChartPoint()> aircraft, QWidget* parent)
    : m_pTrip(trip), m_pPrefs(prefs), m_strDataFolder(std::move(dataFolder)), m_aircraft(std::move(aircraft)),
      m_pParent(parent)
{
}

// The list pointer is loaded once into a local, so the null test and the call use the same list
// even if the global one is replaced in between.
int CWaypointCommands::NearestMagVar(const CChartPoint& point)
{
    const CAirportList* airports = theAirportList.load();
    return airports ? airports->GetNearestMagVar(point) : 0;
}

// These ids must match the cases of OnCommand and OnUpdateCommandUI; a new command has to be added
// in all three places.
bool CWaypointCommands::HasCommand(UINT id) const
{
    return id == kUserWaypointsCommand || id == kSearchCommand || id == kEmergencyLandCommand ||
           id == kSelectStarCommand || id == kSelectSidCommand || id == kLandNearbyCommand ||
           id == kRouteInformationCommand;
}

// True means that the id belongs here, even when the command finds nothing to work on, such as
// Land Nearby without a trip.
bool CWaypointCommands::OnCommand(UINT id)
{
    switch (id) {
    case kSearchCommand:
        OnSearch();
        return true;
    case kUserWaypointsCommand:
        OnUserWaypoints();
        return true;
    case kSelectSidCommand:
    case kSelectStarCommand:
        OnSelectProcedure(id == kSelectSidCommand);
        return true;
    case kEmergencyLandCommand:
        OnEmergencyLand();
        return true;
    case kLandNearbyCommand:
        if (m_pTrip)
            LandNearbySelectedPoint(*m_pTrip, m_pParent);
        return true;
    case kRouteInformationCommand:
        // -1 stands for both no trip and no selected point. Index 0 is the first point of the
        // route and valid, hence the test for >= 0.
        if (const int selected = m_pTrip ? FirstSelectedPoint(*m_pTrip) : -1; selected >= 0)
            CInfoDlg::ShowModal(m_pTrip->GetWaypointAt(selected), m_pParent);
        return true;
    default:
        return false;
    }
}

// The second argument of Enable tells the pilot why a command is greyed. The conditions for the
// route commands repeat the tests their handlers make.
bool CWaypointCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    switch (cmdUI.GetID()) {
    case kUserWaypointsCommand:
        cmdUI.Enable(g_pUserWaypoints != nullptr, "The user waypoints are still being read.");
        return true;
    case kSelectSidCommand:
    case kSelectStarCommand:
        cmdUI.Enable(m_pTrip && m_pTrip->GetSize() > 0, "The route has no points yet.");
        return true;
    case kLandNearbyCommand:
    case kRouteInformationCommand:
        cmdUI.Enable(m_pTrip && FirstSelectedPoint(*m_pTrip) >= 0, "Select a point of the route first.");
        return true;
    case kSearchCommand:
        cmdUI.Enable(true);
        return true;
    case kEmergencyLandCommand:
        cmdUI.Enable(m_deviceActive && m_deviceActive(), kEmergencyNeedsReceiver);
        return true;
    default:
        return false;
    }
}

// The code decides what data points to: a CChartPoint for 196, a CCoreList for 197 and a CWaypoint
// for 198. The casts are unchecked, so a sender must pass exactly that type; null is ignored.
void CWaypointCommands::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_OPEN_SEARCH:
        OnSearch();
        break;
    case NOTIFY_EMERGENCY_LAND:
        // The toolbar's button: the landing needs the receiver's position.
        if (m_deviceActive && m_deviceActive())
            OnEmergencyLand();
        else
            AfxMessageBox(kEmergencyNeedsReceiver, MB_ICONWARNING);
        break;
    case NOTIFY_GPS_POSITION:
        // Fixes arrive while the emergency dialog runs its modal loop; at other times m_pEmergency
        // is null and the fix is passed over here.
        if (m_pEmergency)
            m_pEmergency->RefreshAirports();
        break;
    case NOTIFY_MAP_CONTEXT_196:
        if (data)
            OnNewUserWaypoint(*static_cast<const CChartPoint*>(data));
        break;
    case NOTIFY_MAP_CONTEXT_197:
        if (data)
            OnChooseAmong(*static_cast<CCoreList*>(data));
        break;
    case NOTIFY_MAP_CONTEXT_198:
        if (data)
            CInfoDlg::ShowModal(static_cast<const CWaypoint*>(data), m_pParent);
        break;
    default:
        break;
    }
}

void CWaypointCommands::OnSearch()
{
    CSearchDlg dialog(m_pParent);
    dialog.DoModal();
}

void CWaypointCommands::OnUserWaypoints()
{
    if (!g_pUserWaypoints)
        return;
    CUserWaypointListDlg dialog(*g_pUserWaypoints, m_strDataFolder, NearestMagVar, m_pParent);
    dialog.DoModal();
    // Sent each time the dialog closes, whether or not a point was changed, because its result is
    // not looked at.
    AppNotify(NOTIFY_NAVDATA_CHANGED);
}

void CWaypointCommands::OnNewUserWaypoint(const CChartPoint& position)
{
    if (!g_pUserWaypoints)
        return;
    // Position and variation are set before the dialog opens, so the form starts with the place
    // clicked and the variation of the nearest airport. The point joins the list only on OK.
    auto point = std::make_unique<CUserWaypoint>();
    point->SetPosition(position);
    point->SetMagVar(NearestMagVar(position));
    CUserWaypointDlg dialog(NearestMagVar, m_pParent);
    dialog.SetUserWaypoint(point.get());
    if (dialog.DoModal() != IDOK)
        return;
    g_pUserWaypoints->Add(point.release());
    try {
        g_pUserWaypoints->Save(m_strDataFolder);
    } catch (const CFileException& error) {
        AfxMessageBox(CUserWaypointListDlg::kSaveFailed + error.m_strFileName, MB_ICONWARNING);
    }
}

// The list is both input and answer: afterwards it holds the one chosen point, or nothing on
// Cancel. With five candidates and row 2 chosen, four are deleted and the third is left at index
// 0.
void CWaypointCommands::OnChooseAmong(CCoreList& candidates)
{
    if (candidates.GetSize() == 0)
        return;
    CSelectWaypointDlg dialog(m_pParent);
    dialog.SetWaypointList(&candidates);
    if (dialog.DoModal() != IDOK) {
        candidates.DeleteAll();
        return;
    }
    // Only the chosen point stays for the map to add.
    CObject* chosen = candidates.GetAt(dialog.GetSelection());
    // The chosen point has to leave the list before DeleteAll, which would otherwise delete it
    // with the rest.
    candidates.RemoveAt(dialog.GetSelection());
    candidates.DeleteAll();
    candidates.Add(chosen);
}

void CWaypointCommands::OnSelectProcedure(bool sid)
{
    if (!m_pTrip || m_pTrip->GetSize() == 0)
        return;
    CSelectStarDlg dialog(*m_pTrip, m_pParent);
    // The mode has to be set before DoModal, as the dialog needs it when it lists the procedures.
    dialog.SetSidMode(sid ? 1 : 0);
    dialog.DoModal();
}

void CWaypointCommands::OnEmergencyLand()
{
    // The dialog asks for the airports in a box through this callback. It loads the airport list
    // on each call, and without one it adds nothing.
    CEmergencyLandDlg dialog(
        [](const CChartRect& box, CCoreList& airports) {
            if (const CAirportList* list = theAirportList.load())
                list->AddInRect(box, airports);
        },
        m_pPrefs ? m_pPrefs->GetEmergencyFilter() : nullptr, m_aircraft, m_pParent);
    dialog.SetFilterEditor(m_editEmergencyFilter);
    // The pointer is to a local dialog, so it is set only for the modal loop and cleared at once;
    // a later fix must not reach a dialog that is gone.
    m_pEmergency = &dialog;
    const int result = dialog.DoModal();
    m_pEmergency = nullptr;
    std::unique_ptr<CWaypoint> airport = dialog.TakeChosenAirport();
    if (result != IDOK || !airport || !m_divert)
        return;
    // The position is asked for now, not taken from when the list opened, because the aircraft has
    // moved on while the pilot was choosing. The airport is lent to the callback and freed on
    // return.
    m_divert(m_aircraft ? m_aircraft() : CChartPoint(), *airport);
    AppNotify(NOTIFY_ROUTE_CHANGED);
}
