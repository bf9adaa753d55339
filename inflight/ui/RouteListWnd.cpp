/*
 * Lists the route's points and edits the route through a menu of leg commands. RefreshList
 * rebuilds the rows, UpdateGpsColumns rewrites the cells of existing rows after a fix, and
 * OnLegCommand acts on the selected row. Adding and modifying take two steps: EditPoint opens a
 * picker, and a later kEditCommitted makes CommitEdit change the route. m_pPending marks an
 * insertion and m_pModifyOriginal a modification, and starting one clears the other. The trip is
 * fetched from CockpitSources at each use and may be null.
 */
#include "RouteListWnd.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "CockpitSources.h"
#include "CockpitWindowCodes.h"
#include "DetermineActiveWindow.h"
#include "EntireRouteList.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "InflightModalCodes.h"
#include "ListWindowLayout.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PointPickerWnd.h"
#include "RouteListRows.h"
#include "Speed.h"
#include "TilePageWnd.h"
#include "Waypoint.h"
#include "WideButton.h"

#include <QPainter>

namespace {

// A caption's position is the command number that OnLegCommand receives, so this order must match
// the command constants.
constexpr const char* kLegCommands[] = {"Add at End",    "Insert before", "Modify", "Delete",      "Activate Leg",
                                        "Hold Waypoint", "Info",          "Approach", "Select SID", "Select STAR"};

// The commands that act on the selected row are tested as one range, so their numbers must stay
// together. Add at End, Select SID and Select STAR lie outside it and work without a row.
bool NeedsRow(int command)
{
    return command >= CRouteListWnd::kInsertBefore && command <= CRouteListWnd::kApproach;
}

double GroundSpeedKt()
{
    CMovingMapCtrl* gps = CockpitSources().gps;
    return gps ? gps->GetSpeed().GetValue(CSpeed::Knots) : 0;
}

}  // namespace

CRouteListWnd::CRouteListWnd(QWidget* parent) : CTileDialog(parent)
{
    setObjectName("RouteListWnd");
    m_pList = new CInflightListCtrl(this, kListId);
    m_pList->SetColorScheme(1);
    m_pList->SetColumnCount(5);
    // These are starting widths; RecalcLayout replaces them with widths computed from the window's
    // own.
    for (const auto& [column, width] : {std::pair{0, 40}, {1, 125}, {2, 80}, {3, 80}, {4, 160}})
        m_pList->SetColumnWidth(column, width);
    for (int column = 2; column <= 4; ++column)
        m_pList->SetColumnFormat(column, Qt::AlignHCenter);
    m_pList->SetStretchColumn(1);
    m_pList->SetNotifyHandler([this](const SInflightListNotify&) { OnRouteItemChosen(); });

    m_pMenu = new CInflightListCtrl(this, kMenuId);
    m_pMenu->SetColorScheme(0);
    for (const char* command : kLegCommands)
        m_pMenu->InsertItem(command, nullptr, 0, false, 0);
    m_pMenu->SetNotifyHandler([this](const SInflightListNotify&) { OnLegCommand(m_pMenu->GetSelectedIndex()); });

    m_pClose = MakeWideButton(this, kCloseId, "Close");
    m_pClose->SetCommandHandler([](int) { NotifyApp(inflight::kCloseMenus); });

    // RefreshList also updates the menu's items and ShowMenu touches the Close button, so all
    // three controls must exist by now.
    RefreshList();
    ShowMenu(false);
}

CRouteListWnd::~CRouteListWnd() = default;

void CRouteListWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_ROUTE_CHANGED:
    case NOTIFY_ROUTE_REDRAW:
        RefreshList();
        break;
    case NOTIFY_GPS_POSITION:
        UpdateGpsColumns();
        break;
    case inflight::kSelectedRouteIdent:
        // The answer is written into the caller's string, which stays untouched when no row is
        // selected.
        if (data && m_pList->GetSelectedIndex() >= 0)
            *static_cast<std::string*>(data) = m_pList->GetItem(m_pList->GetSelectedIndex())->GetText(1);
        break;
    case inflight::kSelectedRouteIndex:
        if (data && m_pList->GetSelectedIndex() >= 0)
            *static_cast<int*>(data) = m_pList->GetSelectedIndex();
        break;
    case inflight::kSoftKeyQuery:
        if (data)
            static_cast<CInflightButtonStatus*>(data)->m_tileHasMenu = 1;
        break;
    case inflight::kLeaveEdit:
        CloseEdit();
        break;
    case inflight::kEditCommitted:
        // This changes the route only; the picker stays open until kLeaveEdit arrives.
        CommitEdit(static_cast<const CWaypoint*>(data));
        break;
    case inflight::kActiveWindowProbe:
        if (auto* probe = static_cast<CDetermineActiveWindow*>(data)) {
            for (const void* window : {static_cast<const void*>(this), static_cast<const void*>(m_pList),
                                       static_cast<const void*>(m_pMenu)})
                probe->Answer(window);
        }
        break;
    case inflight::kToggleTileMenu:
        ShowMenu(!m_menuVisible);
        break;
    case inflight::kCloseTileMenu:
        ShowMenu(false);
        break;
    default:
        break;
    }
}

void CRouteListWnd::RefreshList()
{
    m_pList->DeleteAllItems();
    if (CEntireRouteList* trip = CockpitSources().trip) {
        for (const SRouteListRow& row : routelist::RowsAfterRouteChange(*trip, GroundSpeedKt())) {
            // New rows carry just the identifier and the time. The icon, bearing and distance stay
            // empty until UpdateGpsColumns fills them after a position notification.
            CInflightListItem* item = m_pList->InsertItem("", nullptr, 0, false, 0);
            item->SetText(1, row.ident);
            item->SetText(4, row.time);
        }
    }
    m_pList->RecalcLayout();
    // The rows are new, so the commands that need a selected row are checked again.
    UpdateMenuItems();
}

void CRouteListWnd::UpdateGpsColumns()
{
    CEntireRouteList* trip = CockpitSources().trip;
    if (!trip)
        return;
    CMovingMapCtrl* gps = CockpitSources().gps;
    const std::vector<SRouteListRow> rows =
        routelist::RowsAfterFix(*trip, gps && gps->IsDeviceActive(), GroundSpeedKt());
    // Stops at the shorter of the two, as the trip may have changed since the rows were last
    // built.
    for (int i = 0; i < static_cast<int>(rows.size()) && i < m_pList->GetItemCount(); ++i) {
        const SRouteListRow& row = rows[static_cast<std::size_t>(i)];
        CInflightListItem* item = m_pList->GetItem(i);
        // Items are reused from fix to fix, so a row that no longer has an icon must lose its old
        // one.
        if (const CGDImage* icon = m_icons.Get(row.icon))
            item->SetImage(0, icon);
        else
            item->RemoveImage(0);
        item->SetText(2, row.bearing);
        item->SetText(3, row.distance);
        item->SetText(4, row.time);
    }
    m_pList->update();
    UpdateMenuItems();
}

void CRouteListWnd::UpdateMenuItems()
{
    const bool rowChosen = m_pList->GetSelectedIndex() >= 0;
    for (int command = 0; command < kLegCommandCount; ++command)
        m_pMenu->SetItemEnabled(command, rowChosen || !NeedsRow(command));
    m_pMenu->update();
}

void CRouteListWnd::ShowMenu(bool show)
{
    m_menuVisible = show;
    m_pMenu->setVisible(show);
    m_pClose->setVisible(show);
}

void CRouteListWnd::OnRouteItemChosen()
{
    UpdateMenuItems();
    // The request to close menus goes out first, so that it cannot close the menu opened next.
    NotifyApp(inflight::kCloseMenus);
    ShowMenu(true);
}

void CRouteListWnd::OnLegCommand(int command)
{
    CEntireRouteList* trip = CockpitSources().trip;
    const int row = m_pList->GetSelectedIndex();
    // The menu's selection is cleared even when the command is refused below, so no command stays
    // marked. The row was taken from the route list, which keeps its selection.
    m_pMenu->SetSelectedIndex(-1);
    if (!trip || (NeedsRow(command) && row < 0))
        return;
    switch (command) {
    case kAddAtEnd:
    case kInsertBefore:
        // -1 stands for the end and is resolved at the commit, so points added in the meantime are
        // counted.
        m_insertIndex = command == kAddAtEnd ? -1 : row;
        m_modifyIndex = -1;
        m_pModifyOriginal.reset();
        // The new point stays outside the route until the commit, so leaving the edit changes
        // nothing in the trip.
        m_pPending = std::make_unique<CWaypoint>();
        EditPoint(*m_pPending);
        break;
    case kModify:
        m_pPending.reset();
        m_modifyIndex = row;
        // Keeps a copy of the point besides its row, because the route may change while the picker
        // is open; PointBeingModified finds the point again by comparing with it.
        m_pModifyOriginal = std::make_unique<CWaypoint>();
        m_pModifyOriginal->CopyFrom(*trip->GetWaypointAt(row));
        EditPoint(*m_pModifyOriginal);
        break;
    case kDelete:
        trip->RemoveWaypoint(row);
        // The list is not touched here: this notification leads back to RefreshList, which drops
        // the row.
        NotifyApp(NOTIFY_ROUTE_CHANGED);
        break;
    case kActivateLeg:
        trip->SetActiveIndex(row);
        UpdateMenuItems();
        break;
    case kHoldWaypoint:
        trip->SetActiveIndexManual(row);
        UpdateMenuItems();
        break;
    case kInfo:
        // The information panel over the list, which stays in view below it
        // without the menu.
        if (CWaypoint* point = trip->GetWaypointAt(row)) {
            if (ToggleTileInfo(this, *point))
                ShowMenu(false);
            else
                NotifyApp(inflight::kOpenInformation, point);
        }
        break;
    case kApproach:
        if (CWaypoint* point = trip->GetWaypointAt(row))
            NotifyApp(inflight::kPlatePageFromModal, point);
        break;
    case kSelectSid:
        NotifyApp(inflight::kSelectSid);
        break;
    case kSelectStar:
        NotifyApp(inflight::kSelectStar);
        break;
    default:
        break;
    }
}

void CRouteListWnd::EditPoint(const CWaypoint& point)
{
    // A new edit replaces a picker that is still open; deleting a null pointer does nothing.
    delete m_pPicker;
    m_pPicker = new CPointPickerWnd(this, point);
    m_pPicker->setGeometry(rect());
    m_pPicker->show();
    m_pPicker->raise();
}

void CRouteListWnd::CloseEdit()
{
    if (m_pPicker) {
        // The picker's own button may be what ended the edit.
        m_pPicker->hide();
        // Deletion waits for the event loop, so a handler running in the picker can still return.
        // Clearing the pointer at once makes CommitEdit ignore any later commit.
        m_pPicker->deleteLater();
        m_pPicker = nullptr;
    }
}

void CRouteListWnd::CommitEdit(const CWaypoint* chosen)
{
    CEntireRouteList* trip = CockpitSources().trip;
    // Only the window whose picker chose the point acts on it.
    if (!m_pPicker || !chosen || !trip)
        return;
    if (m_pPending) {
        m_pPending->CopyFrom(*chosen);
        // With four points in the route, Add at End gives 4, while Insert before on row 2 gives 2.
        const int at = m_insertIndex < 0 ? trip->GetWaypointCount() : m_insertIndex;
        // After a successful insertion the trip holds the point, so ownership is released here.
        // With an empty identifier or a refused insertion it stays with m_pPending, and the reset
        // below deletes it.
        if (!m_pPending->GetIdent().empty() && trip->InsertWaypoint(at, m_pPending.get()))
            m_pPending.release();
        m_pPending.reset();
    } else if (CWaypoint* modified = PointBeingModified(*trip)) {
        modified->CopyFrom(*chosen);
    }
    // The edit's state is cleared before the notification, which may lead straight back into this
    // window.
    m_modifyIndex = -1;
    m_pModifyOriginal.reset();
    NotifyApp(NOTIFY_ROUTE_CHANGED);
}

// Finds the point the edit began on, even if it has moved. The remembered row is tried first, so
// that of two equal points the chosen one wins; then the whole route is searched. If the point was
// at row 2 and another was inserted before it, row 2 no longer matches and the search finds row 3.
// Null means the point is gone, and the commit then modifies nothing.
CWaypoint* CRouteListWnd::PointBeingModified(CEntireRouteList& trip) const
{
    if (!m_pModifyOriginal)
        return nullptr;
    const auto isOriginal = [&](int index) {
        // The index is checked first because the route may have become shorter than the remembered
        // row.
        const CWaypoint* point = index >= 0 && index < trip.GetWaypointCount() ? trip.GetWaypointAt(index) : nullptr;
        return point && point->IsSame(*m_pModifyOriginal);
    };
    if (isOriginal(m_modifyIndex))
        return trip.GetWaypointAt(m_modifyIndex);
    for (int i = 0; i < trip.GetWaypointCount(); ++i) {
        if (isOriginal(i))
            return trip.GetWaypointAt(i);
    }
    return nullptr;
}

void CRouteListWnd::RecalcLayout()
{
    const int w = width();
    const int h = height();
    m_pList->setGeometry(0, 0, w, h);
    // The list takes the full width, so it must lie beneath the menu and Close, which cover its
    // right edge.
    m_pList->lower();
    const std::array<int, 5> columns = RouteListColumns(w);
    for (int column = 0; column < 5; ++column)
        m_pList->SetColumnWidth(column, columns[static_cast<std::size_t>(column)]);
    m_pList->RecalcLayout();
    m_pMenu->setGeometry(w - kMenuWidth, 0, kMenuWidth, h - kCloseHeight);
    m_pClose->setGeometry(w - kMenuWidth, h - kCloseHeight, kMenuWidth, kCloseHeight);
    // An open picker covers the whole page and has to follow its size.
    if (m_pPicker)
        m_pPicker->setGeometry(rect());
}

void CRouteListWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}

void CRouteListWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}
