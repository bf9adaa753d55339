/*
 * Edits the profile's check lists and their items in two list boxes, where the selection on the
 * left decides what the right one shows. One button table serves both sides: AddButtons makes the
 * buttons from it, UpdateButtons enables them by its rules, and Run sends a click to the method
 * for lists or for items. Those methods change the working copy first and then call FillLists,
 * which rebuilds both boxes from it and keeps the selected row numbers. Signals are blocked during
 * a rebuild, so a method that changes the selection or the count calls UpdateButtons itself.
 */
#include "AircraftCheckListDlg.h"

#include "Aircraft.h"
#include "CheckList.h"
#include "CheckListItem.h"
#include "QtText.h"
#include "TextEditItemDlg.h"
#include "WinApp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// When a button can be pressed, judged by the selected row on its own side; ListSelected looks at
// the left box even for a button on the right.
enum class EEnable { Always, Selected, NotFirst, NotLast, ListSelected };

struct SButton {
    const char* text;
    CAircraftCheckListDlg::EAction action;
    int listsId;
    int itemsId;
    EEnable enable;
};
using EAction = CAircraftCheckListDlg::EAction;
// The order matters: AddButtons puts the first three in the upper row and the rest in the lower
// one.
constexpr SButton kButtons[] = {
    {"New", EAction::New, 1093, 1094, EEnable::ListSelected},
    {"Edit", EAction::Edit, 1067, 1068, EEnable::Selected},
    {"Delete", EAction::Delete, 1355, 1356, EEnable::Selected},
    {"Top", EAction::Top, 1095, 1099, EEnable::NotFirst},
    {"Up", EAction::Up, 1096, 1100, EEnable::NotFirst},
    {"Down", EAction::Down, 1097, 1101, EEnable::NotLast},
    {"Bottom", EAction::Bottom, 1098, 1102, EEnable::NotLast},
};

} // namespace

CAircraftCheckListDlg::CAircraftCheckListDlg(CAircraft* workingCopy, QWidget* parent)
    : CAircraftEditorPage(kTemplateId, workingCopy, parent), m_pLists(new QListWidget), m_pItems(new QListWidget)
{
    SetControlId(m_pLists, kListsId);
    SetControlId(m_pItems, kItemsId);
    auto* layout = new QHBoxLayout(this);
    for (const bool lists : {true, false}) {
        auto* box = new QGroupBox(lists ? QStringLiteral("Check List") : QStringLiteral("Check List Item"), this);
        auto* column = new QVBoxLayout(box);
        column->addWidget(lists ? m_pLists : m_pItems);
        layout->addWidget(box);
    }
    // Comes after the loop, because AddButtons finds each group box as the parent its list box got
    // from the layout.
    AddButtons(true);
    AddButtons(false);
    // The selection, not the current row: a click makes its row current
    // before it selects it, and the list read as picked at that moment was
    // none. The list of lists stays as it is under the click.
    connect(m_pLists, &QListWidget::itemSelectionChanged, this, [this] {
        FillItems(-1);
        UpdateButtons();
    });
    connect(m_pItems, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pLists, &QListWidget::itemDoubleClicked, this, [this] { OnEditList(); });
    connect(m_pItems, &QListWidget::itemDoubleClicked, this, [this] { OnEditItem(); });
}

void CAircraftCheckListDlg::AddButtons(bool lists)
{
    QWidget* box = (lists ? m_pLists : m_pItems)->parentWidget();
    // Two rows under each list, editing above moving, so that the two lists
    // side by side fit a low screen's width.
    auto* rows = new QGridLayout;
    constexpr int kEditButtons = 3;
    for (int index = 0; index < static_cast<int>(std::size(kButtons)); ++index) {
        const SButton& entry = kButtons[index];
        auto* button = new QPushButton(QString::fromLatin1(entry.text), box);
        SetControlId(button, lists ? entry.listsId : entry.itemsId);
        // In a dialog, Enter would otherwise press an auto-default button.
        button->setAutoDefault(false);
        const bool moves = index >= kEditButtons;
        // Top, at index 3, lands in column 0 of the lower row and Bottom, at index 6, in column 3.
        rows->addWidget(button, moves ? 1 : 0, moves ? index - kEditButtons : index);
        connect(button, &QPushButton::clicked, this, [this, lists, action = entry.action] { Run(lists, action); });
    }
    // The cast relies on the constructor having given each group box a QVBoxLayout.
    static_cast<QVBoxLayout*>(box->layout())->addLayout(rows);
}

void CAircraftCheckListDlg::InitPage()
{
    UpdateButtons();
    FillLists();
}

// A current row that is not selected counts as none, so the result is -1 then as well as in an
// empty box.
int CAircraftCheckListDlg::SelectedRow(const QListWidget* box)
{
    const QListWidgetItem* item = box->currentItem();
    return item && item->isSelected() ? box->row(item) : -1;
}

// The row in the left box is used as the index in the working copy, so both must be in the same
// order whenever this is called.
CCoreList* CAircraftCheckListDlg::SelectedItems() const
{
    const int list = SelectedRow(m_pLists);
    return list < 0 ? nullptr : m_pAircraft->GetCheckLists().GetList(list);
}

void CAircraftCheckListDlg::FillLists()
{
    // Clearing and reselecting would otherwise run the selection handler, which refills the items
    // with none picked.
    const QSignalBlocker blockLists(m_pLists);
    const QSignalBlocker blockItems(m_pItems);
    // Both rows are read before the boxes are cleared, as clearing loses them.
    const int listRow = SelectedRow(m_pLists);
    const int itemRow = SelectedRow(m_pItems);
    m_pLists->clear();
    m_pItems->clear();
    const CAllCheckList& lists = m_pAircraft->GetCheckLists();
    for (int i = 0; i < lists.GetSize(); ++i)
        m_pLists->addItem(ToQString(lists.GetList(i)->GetName()));
    // A row past the end, left over when the lists have become fewer, turns into no selection.
    m_pLists->setCurrentRow(listRow < lists.GetSize() ? listRow : -1);
    FillItems(itemRow);
}

void CAircraftCheckListDlg::FillItems(int itemRow)
{
    // Blocked here too, since the selection handler calls this without FillLists; it then updates
    // the buttons itself.
    const QSignalBlocker blockItems(m_pItems);
    m_pItems->clear();
    const CCheckList* list = static_cast<CCheckList*>(SelectedItems());
    if (!list)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
        m_pItems->addItem(ToQString(list->GetItem(i)->GetDesc()));
    m_pItems->setCurrentRow(itemRow < list->GetSize() ? itemRow : -1);
}

void CAircraftCheckListDlg::UpdateButtons()
{
    const int listRow = SelectedRow(m_pLists);
    // Without a selected list no item counts as selected, so the item buttons are all off.
    const int itemRow = listRow < 0 ? -1 : SelectedRow(m_pItems);
    const auto enabled = [](EEnable rule, int row, int count, bool listSelected) {
        switch (rule) {
        case EEnable::Always:
            return true;
        case EEnable::ListSelected:
            return listSelected;
        case EEnable::Selected:
            return row >= 0;
        case EEnable::NotFirst:
            return row > 0;
        case EEnable::NotLast:
            // With three rows, row 2 is the last and fails 2 < 2, so Down and Bottom go off. A
            // single row can't be moved either way.
            return row >= 0 && row < count - 1;
        }
        return false;
    };
    for (const SButton& entry : kButtons) {
        // A new list needs no list selected; only a new item does.
        const EEnable listRule = entry.enable == EEnable::ListSelected ? EEnable::Always : entry.enable;
        GetDlgItem(entry.listsId)->setEnabled(enabled(listRule, listRow, m_pLists->count(), listRow >= 0));
        GetDlgItem(entry.itemsId)->setEnabled(enabled(entry.enable, itemRow, m_pItems->count(), listRow >= 0));
    }
}

// The text goes in as the dialog's first content and comes back changed only on OK.
bool CAircraftCheckListDlg::AskText(unsigned caption, std::string& text)
{
    CTextEditItemDlg dialog(this);
    dialog.SetCaptionId(caption);
    dialog.SetText(text);
    if (dialog.DoModal() != IDOK)
        return false;
    text = dialog.GetText();
    return true;
}

void CAircraftCheckListDlg::OnNewList()
{
    std::string name;
    if (!AskText(CTextEditItemDlg::kNewListCaption, name))
        return;
    auto* list = new CCheckList;
    list->SetName(name);
    const int index = m_pAircraft->GetCheckLists().Add(list);
    m_pLists->addItem(ToQString(name));
    // FillLists keeps the selected row number, so the new line must exist and be selected before
    // it runs. With two lists already there, the new one is row 2 and stays picked.
    m_pLists->setCurrentRow(index);
    FillLists();
    UpdateButtons();
}

void CAircraftCheckListDlg::OnEditList()
{
    auto* list = static_cast<CCheckList*>(SelectedItems());
    std::string name = list ? list->GetName() : std::string();
    // The null check comes first, so without a selected list no dialog opens.
    if (!list || !AskText(CTextEditItemDlg::kEditListCaption, name))
        return;
    list->SetName(name);
    // A new name changes neither selection nor count, so the buttons can stay as they are.
    FillLists();
}

void CAircraftCheckListDlg::OnDeleteList()
{
    const int row = SelectedRow(m_pLists);
    if (row < 0 || AfxMessageBox(kDeleteListQuestion, MB_YESNO) != IDYES)
        return;
    CAllCheckList& lists = m_pAircraft->GetCheckLists();
    // The list is reached through its row, so it is deleted before RemoveAt drops that row.
    // Nothing may read the entry in between.
    delete lists.GetAt(row);
    lists.RemoveAt(row);
    // Without this FillLists would keep the row number and pick the list that moved up into it,
    // and a second Delete would hit that one.
    m_pLists->setCurrentRow(-1);
    FillLists();
    UpdateButtons();
}

void CAircraftCheckListDlg::OnNewItem()
{
    CCoreList* items = SelectedItems();
    std::string text;
    if (!items || !AskText(CTextEditItemDlg::kNewItemCaption, text))
        return;
    auto* item = new CCheckListItem;
    item->SetDesc(text);
    const int index = items->Add(item);
    m_pItems->addItem(ToQString(text));
    // Selected ahead of the rebuild, as for a new list, so that FillLists keeps the new item
    // picked.
    m_pItems->setCurrentRow(index);
    FillLists();
    UpdateButtons();
}

void CAircraftCheckListDlg::OnEditItem()
{
    CCoreList* items = SelectedItems();
    const int row = SelectedRow(m_pItems);
    if (!items || row < 0)
        return;
    auto* item = static_cast<CCheckListItem*>(items->GetAt(row));
    std::string text = item->GetDesc();
    if (!AskText(CTextEditItemDlg::kEditItemCaption, text))
        return;
    item->SetDesc(text);
    FillLists();
}

void CAircraftCheckListDlg::OnDeleteItem()
{
    CCoreList* items = SelectedItems();
    const int row = SelectedRow(m_pItems);
    if (!items || row < 0 || AfxMessageBox(kDeleteItemQuestion, MB_YESNO) != IDYES)
        return;
    delete items->GetAt(row);
    items->RemoveAt(row);
    // Drops the selection so that the item moving up into this row isn't picked in its place.
    m_pItems->setCurrentRow(-1);
    FillLists();
    UpdateButtons();
}

void CAircraftCheckListDlg::Run(bool lists, EAction action)
{
    // With nothing selected the row is -1 and Up would ask for -2, but the move methods return
    // early in that case.
    const int row = SelectedRow(lists ? m_pLists : m_pItems);
    const int last = (lists ? m_pLists : m_pItems)->count() - 1;
    switch (action) {
    case EAction::New:
        return lists ? OnNewList() : OnNewItem();
    case EAction::Edit:
        return lists ? OnEditList() : OnEditItem();
    case EAction::Delete:
        return lists ? OnDeleteList() : OnDeleteItem();
    case EAction::Top:
        return lists ? MoveList(0) : MoveItem(0);
    case EAction::Up:
        return lists ? MoveList(row - 1) : MoveItem(row - 1);
    case EAction::Down:
        return lists ? MoveList(row + 1) : MoveItem(row + 1);
    case EAction::Bottom:
        return lists ? MoveList(last) : MoveItem(last);
    }
}

void CAircraftCheckListDlg::MoveList(int to)
{
    const int row = SelectedRow(m_pLists);
    if (row < 0)
        return;
    CAllCheckList& lists = m_pAircraft->GetCheckLists();
    // The working copy moves first, so that the selection handler set off by the next line finds
    // the moved list at its new row.
    lists.MoveItem(row, to);
    m_pLists->setCurrentRow(std::clamp(to, 0, lists.GetSize() - 1));
    FillLists();
    UpdateButtons();
}

void CAircraftCheckListDlg::MoveItem(int to)
{
    CCoreList* items = SelectedItems();
    const int row = SelectedRow(m_pItems);
    if (!items || row < 0)
        return;
    items->MoveItem(row, to);
    // Up on row 0 asks for -1 and stays at 0. A selected row means at least one item, so the upper
    // bound is never below 0.
    m_pItems->setCurrentRow(std::clamp(to, 0, items->GetSize() - 1));
    FillLists();
    UpdateButtons();
}
