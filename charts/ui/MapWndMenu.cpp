// The vector map's right-click menu and its commands.
#include "MapWnd.h"

#include "AirportList.h"
#include "BuildImageBase.h"
#include "DisplayMapPrefs.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "SearchResultsList.h"
#include "TipElement.h"
#include "VORList.h"
#include "WPTList.h"
#include "ZuriraZaruvStateList.h"
#include "Waypoint.h"

#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace {

// The command number travels in the action's data, and ShowContextMenu reads it back from the
// chosen action, so a caption can change without touching the dispatch.
QAction* AddCommand(QMenu& menu, const char* caption, int command, bool enabled)
{
    QAction* action = menu.addAction(caption);
    action->setData(command);
    action->setEnabled(enabled);
    return action;
}

// A new point for a navigation item of the map, or null. Airports are found
// by their identifier, the others by their record.
std::unique_ptr<CWaypoint> WaypointForItem(const CTipElement& item)
{
    const int record = item.GetIndex();
    CWaypoint* point = nullptr;
    // An unloaded list or any other kind leaves the pointer null, so callers must test the result.
    switch (item.GetKind()) {
    case 1:
        if (const CAirportList* airports = theAirportList.load())
            point = airports->FindFirstByPrefix(item.GetKey());
        break;
    case 2:
        if (const CVORList* vors = theVORList.load())
            point = vors->BuildWaypoint(record);
        break;
    case 3:
        if (const CNDBList* ndbs = theNDBList.load())
            point = ndbs->BuildWaypoint(record);
        break;
    case 4:
        if (const CWPTList* fixes = theWPTList.load())
            point = fixes->BuildWaypoint(record);
        break;
    default:
        break;
    }
    // The caller owns the point: the raw pointer from the list is wrapped here and freed with the
    // result.
    return std::unique_ptr<CWaypoint>(point);
}

// Whether the airport directory holds an entry the identifier finds.
bool HasDirectoryEntry(const std::string& ident)
{
    return SearchDirectoryByText(ident)->GetSize() > 0;
}

} // namespace

QMenu* CMapWnd::BuildContextMenu(POINT windowPoint)
{
    // Commands turn the clicked pixel into a ground point and an item of the shown picture, so
    // without a shown builder there is no menu.
    if (m_inTile || !m_pShownBuilder || m_noScrollBars)
        return nullptr;
    // Kept because the command runs after the menu has closed, when the pointer is elsewhere;
    // OnMenuCommand reads the place from here.
    m_menuPoint = windowPoint;
    const int index = ItemIndexAt(windowPoint);
    const CTipElement* item = index > 0 ? ItemAt(index) : nullptr;
    const int level = GetZoomLevel();

    auto* menu = new QMenu(this);
    // Levels run from 1 to the level count: with 10 levels, level 10 greys Zoom In and level 1
    // greys Zoom Out.
    AddCommand(*menu, "Zoom In", kCmdZoomIn, level < m_pSettings->GetZoomLevelCount());
    AddCommand(*menu, "Zoom Out", kCmdZoomOut, level > 1);
    menu->addSeparator();
    if (item && item->GetKind() == kItemTfr)
        AddCommand(*menu, "TFR", kCmdTfr, true);
    AddCommand(*menu, "METAR", kCmdMetar, true);
    menu->addSeparator();
    // Kinds 1 to 4 are the ones WaypointForItem can turn into a point.
    if (item && item->GetKind() >= 1 && item->GetKind() <= 4 && item->GetIndex() != 0) {
        AddCommand(*menu, "Waypoint Information", kCmdWaypointInfo, true);
        QMenu* more = menu->addMenu("Additional Information");
        AddCommand(*more, "Web Information", kCmdWebInfo, true);
        // The kind is tested first, so the directory is searched for airports only; for the other
        // kinds the entry is greyed without a search.
        AddCommand(*more, "Vidavu Verev", kCmdDirectory, item->GetKind() == 1 && HasDirectoryEntry(item->GetKey()));
        menu->addSeparator();
    }
    AddCommand(*menu, "Add User Waypoint", kCmdAddUserWaypoint, level > 1);
    return menu;
}

void CMapWnd::ShowContextMenu(POINT windowPoint)
{
    // The menu has the window as its parent, but this pointer deletes it on return. It must
    // outlive the dispatch below, since the chosen action belongs to it.
    std::unique_ptr<QMenu> menu(BuildContextMenu(windowPoint));
    if (!menu)
        return;
    // exec blocks until the menu closes and gives null when it is dismissed, so then no command
    // runs.
    if (QAction* chosen = menu->exec(mapToGlobal(QPoint(windowPoint.x, windowPoint.y))))
        OnMenuCommand(chosen->data().toInt());
}

void CMapWnd::OnMenuCommand(int command)
{
    // Handled before the builder test because it uses neither the clicked point nor an item.
    if (command == kCmdTrackGps) {
        OnTrackGps();
        return;
    }
    // Tested again, since events were processed while the menu was open and the picture may have
    // changed.
    if (!m_pShownBuilder)
        return;
    CChartPoint point = GroundPointAt(m_menuPoint);
    const int index = ItemIndexAt(m_menuPoint);
    CTipElement* item = index > 0 ? ItemAt(index) : nullptr;
    switch (command) {
    case kCmdZoomIn:
    case kCmdZoomOut:
        // The clicked point becomes the centre before the level changes, so the zoom closes in on,
        // or backs away from, that point.
        m_center = point;
        m_pSettings->SetCenter(point);
        command == kCmdZoomIn ? ZoomIn() : ZoomOut();
        break;
    case kCmdWaypointInfo:
    case kCmdWebInfo:
        if (item)
            if (std::unique_ptr<CWaypoint> waypoint = WaypointForItem(*item))
                Notify(command == kCmdWaypointInfo ? NOTIFY_MAP_CONTEXT_198 : NOTIFY_SHOW_WEB_INFO, waypoint.get());
        break;
    case kCmdDirectory:
        if (item && item->GetKind() == 1)
            if (std::unique_ptr<CWaypoint> airport = WaypointForItem(*item)) {
                // The identifier comes from the airport found in the list, not from the item's
                // key. Both it and the airport are gone when this block ends.
                std::string ident = airport->GetIdent();
                Notify(NOTIFY_DIRECTORY_SHOW_AIRPORT, &ident);
            }
        break;
    case kCmdAddUserWaypoint:
        Notify(NOTIFY_MAP_CONTEXT_196, &point);
        InvalidateImage();
        break;
    case kCmdTfr:
        if (item) {
            // The TFR layer's tip index is the TFR's place in the TFR list.
            int tfrIndex = item->GetIndex();
            Notify(NOTIFY_MAP_SHOW_TFR, &tfrIndex);
        }
        break;
    case kCmdMetar:
        Notify(NOTIFY_MAP_CONTEXT_200, &point);
        break;
    default:
        break;
    }
}
