/*
 * Pairs a map of airports having plates with a tree that is filled on demand: airports first, then
 * procedures, then single pages for the minimums titles. Map messages rebuild or select the
 * airport rows, and list taps open a row or post the chosen plate to the owner. Each row carries
 * the address of an item held in m_rowItems, so rows and items must be replaced together. The
 * selected ident outlives a rebuild, which is how the same airport is opened again.
 */
#include "InflightPlateMapSlctWnd.h"

#include "AppMessages.h"
#include "ApproachSelectionItem.h"
#include "ButtonEx.h"
#include "ChartGlobals.h"
#include "CockpitMessages.h"
#include "CockpitSources.h"
#include "DetermineActiveWindow.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "InflightMapPlateMenu.h"
#include "MapPlateWnd.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PageMapNotify.h"
#include "Plate.h"
#include "Plates.h"
#include "Waypoint.h"
#include "WideButton.h"
#include "ZoomMenuPlacement.h"

#include <QMetaObject>

namespace {

// Titles whose pages are listed one by one under the title.
bool IsMinimumsTitle(const std::string& title)
{
    return title == "ALTERNATE MINIMUMS" || title == "TAKE-OFF MINIMUMS" || title == "TAKEOFF MINIMUMS" ||
           title == "RADAR MINIMUMS";
}

std::vector<CPlate*> AirportPlates(const std::string& ident)
{
    // Without a loaded plate collection the result is an empty list, so callers need no check of
    // their own.
    const CPlates* plates = thePlates;
    return plates ? plates->FindAirportPlates(ident) : std::vector<CPlate*>{};
}

// Rows store the item's address as an integer; a row with data 0 gives null.
const CApproachSelectionItem* ItemOf(std::intptr_t data)
{
    return reinterpret_cast<const CApproachSelectionItem*>(data);
}

}  // namespace

CInflightPlateMapSlctWnd::CInflightPlateMapSlctWnd(QWidget* parent, CDisplayMapPrefs* display)
    : QWidget(parent), m_pDisplay(display)
{
    setObjectName("PlateSelectMap");
    m_pMap = new CMapPlateWnd(this);
    if (m_pDisplay)
        m_pMap->SetDisplayPrefs(m_pDisplay);
    // Set through the map, not m_pDisplay, so that it also works when the map uses its own
    // settings. Settings passed in by the page are changed for the page as well.
    m_pMap->GetDisplayPrefs()->SetProcMarkers(1);
    m_pMap->GetDisplayPrefs()->SetBackground(2);
    m_pMap->DisableZoomSave();
    m_pList = new CInflightListCtrl(this, kListId);
    m_pList->SetColorScheme(1);
    m_pList->SetNotifyHandler([this](const SInflightListNotify& notify) { OnListTap(notify); });
    // The menu takes the map as its zoom target, so the map has to exist by now.
    m_pMenu = new CInflightMapPlateMenu(this, m_pMap);
    m_pMenu->SetNotifyHandler([this](const SInflightListNotify&) { OnMenuTap(); });
    m_pClose = MakeWideButton(this, kCloseId, "Close");
    m_pClose->SetCommandHandler([](int) { NotifyApp(inflight::kCloseMenus); });
    Layout();
}

CInflightPlateMapSlctWnd::~CInflightPlateMapSlctWnd()
{
    // The map waits for its running build before it goes, and before the
    // settings it draws with.
    m_pMap->DestroyWindow();
    delete m_pMap;
    m_rowItems.DeleteAll();
}

void CInflightPlateMapSlctWnd::resizeEvent(QResizeEvent*)
{
    Layout();
}

void CInflightPlateMapSlctWnd::Layout()
{
    const int right = width();
    const int bottom = height();
    if (right <= 0 || bottom <= 0)
        return;
    // The longer side is halved and the list takes the odd pixel: at 801 by 480 the map is 400
    // wide and the list 401. A square window is stacked.
    if (right > bottom) {
        m_pMap->setGeometry(0, 0, right / 2, bottom);
        m_pList->setGeometry(right / 2, 0, right - right / 2, bottom);
    } else {
        m_pMap->setGeometry(0, 0, right, bottom / 2);
        m_pList->setGeometry(0, bottom / 2, right, bottom - bottom / 2);
    }
    // Both go to the bottom of the stack so that the zoom menu and its close button stay above
    // them.
    m_pMap->lower();
    m_pList->lower();
    PlaceZoomMenu(*m_pMenu, *m_pClose, m_pMap->geometry(), m_menuShown);
}

CInflightListItem* CInflightPlateMapSlctWnd::AddRow(const std::string& text, CInflightListItem* parent,
                                                     const std::string& name, const std::string& itemText,
                                                     const CPlate* plate, bool recalc, int hasChildren)
{
    // m_rowItems owns the item; the row only refers to it and must not outlive it.
    auto* item = new CApproachSelectionItem(name, itemText, plate);
    m_rowItems.Add(item);
    return m_pList->InsertItem(text, parent, reinterpret_cast<std::intptr_t>(item), recalc, hasChildren);
}

void CInflightPlateMapSlctWnd::DeleteRows()
{
    // Rows go before the items they point to, so no row is left with the address of a deleted
    // item.
    m_pList->DeleteAllItems();
    m_rowItems.DeleteAll();
}

void CInflightPlateMapSlctWnd::RebuildList()
{
    DeleteRows();
    // The airports the map shows, not all its build holds beyond the window.
    for (const SPlateMap& marker : m_pMap->GetRenderer()->GetPlateAirports()) {
        const CPlate* plate = marker.plate;
        if (!plate)
            continue;
        const std::string text =
            plate->GetIdent() + " (" + plate->GetCity() + "/" + plate->GetAirportName() + ")";
        // The row is marked as having children although none exist yet; its m_value is still 0,
        // which makes the first opening fill it.
        AddRow(text, nullptr, plate->GetIdent(), plate->GetCity(), plate, false, 1);
    }
    // The rows were added without a recalculation each, so one is done here for the whole batch.
    m_pList->RecalcLayout();
    SelectAirport(m_selectedIdent);
}

void CInflightPlateMapSlctWnd::AddProcedureRows(CInflightListItem* airport, const std::string& ident)
{
    std::string lastTitle;
    for (const CPlate* plate : AirportPlates(ident)) {
        const std::string& title = plate->GetTitle();
        // Only neighbours are compared: titles A, A, B give two rows, and the first plate of a run
        // is the one its row opens.
        if (title == lastTitle)
            continue;
        lastTitle = title;
        AddRow(title, airport, plate->GetIdent(), title, plate, true, IsMinimumsTitle(title) ? 1 : 0);
    }
    // Marks the airport as filled, even if it had no plates, so that opening it again does not add
    // the rows twice.
    airport->m_value = 1;
}

void CInflightPlateMapSlctWnd::AddPageRows(CInflightListItem* procedure, const std::string& ident,
                                           const std::string& title)
{
    int page = 0;
    for (const CPlate* plate : AirportPlates(ident)) {
        // Only plates of this title are counted: for titles X, T, T the rows of T read "Page 1"
        // and "Page 2".
        if (plate->GetTitle() == title)
            AddRow("Page " + std::to_string(++page), procedure, plate->GetIdent(), title, plate, true, 0);
    }
    procedure->m_value = 1;
}

void CInflightPlateMapSlctWnd::SelectAirport(const std::string& ident)
{
    // Kept even when no row matches, so a later rebuild can still open the airport once the map
    // shows it.
    m_selectedIdent = ident;
    // The count is read on each pass because filling an airport adds rows to the list. Those rows
    // are below level 0 and are skipped.
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        CInflightListItem* item = m_pList->GetItem(row);
        if (item->GetLevel() != 0 || ItemOf(item->m_data)->m_name != ident)
            continue;
        if (item->m_value == 0)
            AddProcedureRows(item, ident);
        m_pList->ExpandItem(item);
        m_pList->SetSelectedIndex(row);
        m_pList->ScrollToItem(row);
    }
    m_pList->update();
}

void CInflightPlateMapSlctWnd::OnListTap(const SInflightListNotify& notify)
{
    const CApproachSelectionItem* chosen = ItemOf(notify.data);
    if (!chosen || !notify.item)
        return;
    // An airport tap only fills the row on first use, and so does a tap on a minimums title. Other
    // procedures and single pages go on to PostShowPlate.
    if (notify.level == 0) {
        if (notify.value == 0)
            AddProcedureRows(notify.item, chosen->m_name);
        return;
    }
    if (notify.level == 1 && IsMinimumsTitle(chosen->m_text)) {
        if (notify.value == 0)
            AddPageRows(notify.item, chosen->m_name, chosen->m_text);
        return;
    }
    PostShowPlate(chosen->m_pPlate);
}

void CInflightPlateMapSlctWnd::PostShowPlate(const CPlate* plate)
{
    // Queued so that the tap is fully handled before the owner reacts, and dropped if this view is
    // destroyed first. Only the pointer is kept, so the plate must still exist when the call runs.
    QMetaObject::invokeMethod(
        this, [this, plate] {
            if (m_onShowPlate)
                m_onShowPlate(plate);
        },
        Qt::QueuedConnection);
}

void CInflightPlateMapSlctWnd::OnMenuTap()
{
    // Row 2, for example, sets level 5. This change brings no view-changed notice, so the check
    // marks are updated by hand.
    m_pMap->SetZoomLevel(CInflightMapPlateMenu::LevelOfRow(m_pMenu->GetSelectedIndex()), true, true);
    m_pMenu->UpdateChecks();
}

void CInflightPlateMapSlctWnd::OnMapMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_PLATE_PICKED) {
        if (const auto* marker = reinterpret_cast<const SPlateMap*>(wParam); marker && marker->plate)
            SelectAirport(marker->plate->GetIdent());
    } else if (message == WM_PLATE_MAP_REBUILT) {
        // The rows must exist before the pending airport can be selected. It is then forgotten, so
        // later rebuilds return to whatever was selected last.
        RebuildList();
        if (m_pPendingAirport) {
            SelectAirport(m_pPendingAirport->GetAtaIdent());
            m_pPendingAirport.reset();
        }
    }
}

const CWaypoint* CInflightPlateMapSlctWnd::GetSelectedAirport() const
{
    // Procedure and page rows carry a plate too, so the airport is found from a selected row of
    // any level.
    const CApproachSelectionItem* item = ItemOf(m_pList->GetItemData(m_pList->GetSelectedIndex()));
    return item && item->m_pPlate ? item->m_pPlate->GetAirport() : nullptr;
}

void CInflightPlateMapSlctWnd::OnAppNotify(int code, void* data)
{
    // Runs before the switch, so a menu shown or hidden by this code is already placed when the
    // rest is handled.
    if (FollowTileMenuCode(code, m_menuShown))
        Layout();
    switch (code) {
    case inflight::kSoftKeyQuery:
        if (auto* status = static_cast<CInflightButtonStatus*>(data))
            status->m_tileHasMenu = 1;
        break;
    case inflight::kPlatePage:
        if (const auto* airport = static_cast<const CWaypoint*>(data)) {
            m_pMap->CenterOn(airport->GetPosition());
            m_pMap->SetZoomLevel(kPlateZoomLevel, true, true);
            // The airport may have no row until the map has been rebuilt around it, so a copy
            // waits for WM_PLATE_MAP_REBUILT. A newer request replaces one still waiting.
            m_pPendingAirport = std::make_unique<CWaypoint>();
            m_pPendingAirport->CopyFrom(*airport);
        }
        break;
    case inflight::kActiveWindowProbe:
        if (auto* probe = static_cast<CDetermineActiveWindow*>(data)) {
            for (const void* window : {static_cast<const void*>(this), static_cast<const void*>(m_pMenu),
                                       static_cast<const void*>(m_pMap), static_cast<const void*>(m_pList)})
                probe->Answer(window);
        }
        break;
    case inflight::kPlateSelectShown:
        // Where the aircraft is: the receiver's position, or without one (none
        // connected, or lost) the last known, where the nearest list searches.
        if (!m_centred && CockpitSources().gps)
            m_pMap->SetCenterPoint(CockpitSources().gps->GetPosition());
        // Centring is done for the first showing only; later ones leave the map where it was.
        m_centred = true;
        break;
    case NOTIFY_RENDERER_EVENT:
        RebuildList();
        break;
    default:
        break;
    }
    // Map and menu get every code, including those handled above; the menu relies on this for the
    // zoom keys and its check marks.
    NotifyPageMap(*m_pMap, code, data);
    m_pMenu->OnAppNotify(code, data);
}
