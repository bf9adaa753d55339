/*
 * Fills a combo box with the names of an aircraft's check lists and shows the items of the chosen
 * one in a box below it. A change of list runs FillItems, which hands that list to the item box
 * and has it rebuild its rows. Ticks live in the check list items, not in the widgets, so
 * switching lists leaves them as they are. The aircraft has to be set before OnInitDialog, which
 * reads the lists once.
 */
#include "CheckListDlg.h"

#include "Aircraft.h"
#include "CheckList.h"
#include "CheckListItem.h"
#include "CheckListItemBox.h"
#include "QtText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CCheckListDlg::CCheckListDlg(QWidget* parent)
    : CDialog(kTemplateId, "Check Lists", parent), m_pLists(new QComboBox(this)), m_pItems(new CCheckListItemBox(this))
{
    SetControlId(m_pLists, kListsId);
    SetControlId(m_pItems, kItemsId);
    m_pItems->setMinimumSize(360, 300);
    auto* buttons = new QHBoxLayout;
    const auto addButton = [this, buttons](const char* text, int id) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        SetControlId(button, id);
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    connect(addButton("Clear All", kClearAllId), &QPushButton::clicked, this, [this] { OnClearAll(); });
    connect(addButton("Select All", kSelectAllId), &QPushButton::clicked, this, [this] { OnSelectAll(); });
    buttons->addStretch();
    connect(addButton("Close", IDOK), &QPushButton::clicked, this, [this] { OnOK(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLists);
    layout->addWidget(m_pItems);
    layout->addLayout(buttons);
    connect(m_pLists, &QComboBox::currentIndexChanged, this, [this] {
        FillItems();
        m_pItems->setCurrentRow(0);
    });
}

void CCheckListDlg::OnInitDialog()
{
    const int lists = m_pAircraft ? m_pAircraft->GetCheckLists().GetSize() : 0;
    {
        // Adding the first name already changes the current index, which would run FillItems too
        // early; the explicit call after this block fills the box once.
        const QSignalBlocker block(m_pLists);
        for (int i = 0; i < lists; ++i)
            m_pLists->addItem(ToQString(m_pAircraft->GetCheckLists().GetList(i)->GetName()));
        m_pLists->setCurrentIndex(lists > 0 ? 0 : -1);
    }
    FillItems();
    m_pItems->setCurrentRow(0);
    GetDlgItem(kClearAllId)->setEnabled(lists > 0);
    GetDlgItem(kSelectAllId)->setEnabled(lists > 0);
}

void CCheckListDlg::FillItems()
{
    // The index is -1 with no lists, and the item box then keeps its null list.
    const int index = m_pLists->currentIndex();
    if (!m_pAircraft || index < 0)
        return;
    m_pItems->SetItemList(m_pAircraft->GetCheckLists().GetList(index));
    m_pItems->FillItems();
    m_pItems->setFocus();
}

void CCheckListDlg::SetAllMarks(int mark)
{
    CCheckList* list = m_pItems->GetItemList();
    for (int i = 0; list && i < list->GetSize(); ++i)
        list->GetItem(i)->SetMark(mark);
    // Rows are painted from the marks, so a repaint is enough; a refill would lose the current
    // row.
    m_pItems->viewport()->update();
}
