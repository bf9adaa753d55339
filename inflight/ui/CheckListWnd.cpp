/*
 * Shows check lists as a tree of two levels and writes the pilot's marks into the items. A row's
 * m_data is a bare pointer whose type depends on the level: a CCheckList at level 0, an SItemRow
 * owned by m_itemRows at level 1. The level must therefore be tested before each cast. Fill builds
 * the list rows, AddItemRows adds the items of one list when needed, and UpdateMarks copies the
 * state of the items to the rows after a change.
 */
#include "CheckListWnd.h"

#include "Aircraft.h"
#include "ButtonEx.h"
#include "CheckList.h"
#include "CheckListItem.h"
#include "CockpitSources.h"
#include "EntireRouteList.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "NotifyCodes.h"

#include <algorithm>
#include <string>
#include <vector>
#include "WideButton.h"

namespace {

constexpr int kButtonStrip = 60;

// An empty list counts as not done; otherwise it would show a check mark with nothing checked.
bool AllDone(const CCheckList& list)
{
    if (list.GetSize() == 0)
        return false;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list.GetItem(i)->GetMark() == 0)
            return false;
    }
    return true;
}

CAircraft* TripAircraft()
{
    CEntireRouteList* trip = CockpitSources().trip;
    return trip ? trip->GetAircraft() : nullptr;
}

}  // namespace

CCheckListWnd::CCheckListWnd(QWidget* parent) : CTileDialog(parent)
{
    setObjectName("CheckListWnd");
    m_pSelectAll = MakeWideButton(this, kSelectAllId, "Select All");
    m_pClearAll = MakeWideButton(this, kClearAllId, "Clear All");
    m_pSelectAll->SetCommandHandler([this](int) { MarkAll(1); });
    m_pClearAll->SetCommandHandler([this](int) { MarkAll(0); });
    m_pList = new CInflightListCtrl(this, kListId);
    m_pList->SetWideMargin(1);
    m_pList->SetNotifyHandler([this](const SInflightListNotify& notify) { OnRowTapped(notify); });
    // Comes last, because filling needs m_pList to exist.
    SetAircraft(TripAircraft());
}

CCheckListWnd::~CCheckListWnd() = default;

void CCheckListWnd::SetAircraft(CAircraft* aircraft)
{
    // An empty list is filled again even for the same aircraft, which may have gained check lists
    // since.
    if (aircraft == m_pAircraft && m_pList->GetItemCount() > 0)
        return;
    m_pAircraft = aircraft;
    Fill();
    UpdateMarks();
}

void CCheckListWnd::OnAppNotify(int code, void*)
{
    // A page not shown hears no route change: an edit of the aircraft made
    // meanwhile is found when it is shown again.
    if (code == inflight::kPageShown || code == NOTIFY_ROUTE_CHANGED)
        Refill();
    else if (code == inflight::kRelayout)
        SetAircraft(TripAircraft());
}

void CCheckListWnd::Refill()
{
    // The trip's aircraft may be another, or its lists made anew (its
    // editor's OK): no row may keep a list of before. The lists that were
    // open open again, and the pilot keeps his place: the list scrolled as
    // far, and the row selected while the same row is there again.
    std::vector<std::string> opened;
    for (int i = 0; i < m_pList->GetItemCount(); ++i) {
        const CInflightListItem* row = m_pList->GetItem(i);
        // m_value tells that the item rows were made, m_expanded that the list is open now. Names
        // are kept instead of pointers because the lists themselves may have been replaced.
        if (row->GetLevel() == 0 && row->m_value && row->m_expanded)
            opened.push_back(row->GetText(0));
    }
    const int selected = m_pList->GetSelectedIndex();
    const CInflightListItem* selectedRow = m_pList->GetItem(selected);
    // Copied before Fill, which deletes the row it comes from.
    const std::string selectedText = selectedRow ? selectedRow->GetText(0) : std::string();
    const int selectedLevel = selectedRow ? selectedRow->GetLevel() : -1;
    const int scrolled = m_pList->GetScrollPos();

    m_pAircraft = TripAircraft();
    Fill();
    // AddItemRows makes the list longer during this loop, so the count is read afresh each turn.
    // The added rows are of level 1 and are passed over.
    for (int i = 0; i < m_pList->GetItemCount(); ++i) {
        CInflightListItem* row = m_pList->GetItem(i);
        if (row->GetLevel() == 0 && std::find(opened.begin(), opened.end(), row->GetText(0)) != opened.end()) {
            AddItemRows(row);
            m_pList->ExpandItem(row);
        }
    }
    // Looked up only after the lists are open again, since the index counts item rows too.
    const CInflightListItem* again = m_pList->GetItem(selected);
    if (again && again->GetLevel() == selectedLevel && again->GetText(0) == selectedText)
        m_pList->SetSelectedIndex(selected);
    m_pList->SetScrollPos(scrolled);
    UpdateMarks();
}

void CCheckListWnd::AddItemRows(CInflightListItem* row)
{
    auto* list = reinterpret_cast<CCheckList*>(row->m_data);
    for (int i = 0; i < list->GetSize(); ++i) {
        // A row has room for one pointer, but an item row must lead to its item for a tap and to
        // its list for MarkAll. Each record is allocated by itself so that its address holds while
        // the vector grows.
        m_itemRows.push_back(std::make_unique<SItemRow>(SItemRow{list, list->GetItem(i)}));
        CInflightListItem* itemRow = m_pList->InsertItem(
            list->GetItem(i)->GetDesc(), row, reinterpret_cast<std::intptr_t>(m_itemRows.back().get()), true, 0);
        itemRow->m_checkMark = list->GetItem(i)->GetMark() != 0;
    }
    // Keeps the next tap on this row from adding the same items twice.
    row->m_value = 1;
}

void CCheckListWnd::Fill()
{
    // The rows go before the records that their m_data points to.
    m_pList->DeleteAllItems();
    m_itemRows.clear();
    if (m_pAircraft) {
        const CAllCheckList& lists = m_pAircraft->GetCheckLists();
        for (int i = 0; i < lists.GetSize(); ++i) {
            CCheckList* list = lists.GetList(i);
            m_pList->InsertItem(list->GetName(), nullptr, reinterpret_cast<std::intptr_t>(list), false, 1);
        }
    }
    m_pList->RecalcLayout();
}

// An item row answers with the list it belongs to, so the two buttons also work while an item is
// selected. Null when there is no such row.
CCheckList* CCheckListWnd::ListOfRow(int row) const
{
    const CInflightListItem* item = m_pList->GetItem(row);
    if (!item)
        return nullptr;
    if (item->GetLevel() == 0)
        return reinterpret_cast<CCheckList*>(item->m_data);
    return reinterpret_cast<const SItemRow*>(item->m_data)->list;
}

void CCheckListWnd::OnRowTapped(const SInflightListNotify& notify)
{
    CInflightListItem* row = notify.item;
    if (row->GetLevel() == 0 && row->m_value == 0) {
        // The item rows are made the first time their list opens.
        AddItemRows(row);
    } else if (row->GetLevel() == 1) {
        CCheckListItem* item = reinterpret_cast<SItemRow*>(row->m_data)->item;
        // Flips the lowest bit, so 0 becomes 1 and 1 becomes 0. All marks are then refreshed, as
        // the last open item of a list also completes the list's own row.
        item->SetMark(item->GetMark() ^ 1);
        UpdateMarks();
    }
    m_pList->update();
}

// A list's mark is worked out from its items and not from their rows, so it is right even for a
// list that was never opened.
void CCheckListWnd::UpdateMarks()
{
    for (int i = 0; i < m_pList->GetItemCount(); ++i) {
        CInflightListItem* row = m_pList->GetItem(i);
        if (row->GetLevel() == 0)
            row->m_checkMark = AllDone(*reinterpret_cast<const CCheckList*>(row->m_data));
        else
            row->m_checkMark = reinterpret_cast<const SItemRow*>(row->m_data)->item->GetMark() != 0;
    }
    m_pList->update();
}

// Marks the items themselves, so a list whose rows are not yet made is marked too. Does nothing
// when no row is selected.
void CCheckListWnd::MarkAll(int mark)
{
    CCheckList* list = ListOfRow(m_pList->GetSelectedIndex());
    if (!list)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
        list->GetItem(i)->SetMark(mark);
    UpdateMarks();
}

void CCheckListWnd::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    // The buttons stand in the strip below the list, 5 pixels under its edge. At a width of 400,
    // "Select All" covers 205 to 295 and "Clear All" 300 to 390.
    m_pList->setGeometry(0, 0, w, h - kButtonStrip);
    m_pSelectAll->setGeometry(w / 2 + 5, h - 55, w / 4 - 10, 45);
    m_pClearAll->setGeometry(w / 2 + w / 4, h - 55, w / 4 - 10, 45);
}
