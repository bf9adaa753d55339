/*
 * Keeps a list box in step with the object list a derived page supplies. Row numbers double as
 * list indexes, so each change alters the object list first, then refills the box from it and
 * restores a selection. Derived pages create the objects, word their lines and run their dialogs.
 */
#include "ObjectListPage.h"

#include "CoreList.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CObjectListPage::CObjectListPage(UINT templateId, int listId, CAircraft* workingCopy, QWidget* parent)
    : CAircraftEditorPage(templateId, workingCopy, parent), m_pList(new QListWidget(this)), m_pSide(new QVBoxLayout)
{
    SetControlId(m_pList, listId);
    const auto makeButton = [this](const char* text, int id, void (CObjectListPage::*handler)()) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        SetControlId(button, id);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return button;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton("&Add", kAddId, &CObjectListPage::OnAdd));
    buttons->addWidget(m_pEdit = makeButton("&Edit", kEditId, &CObjectListPage::OnEdit));
    buttons->addWidget(m_pDelete = makeButton("&Delete", kDeleteId, &CObjectListPage::OnDelete));
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(m_pList);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(m_pSide);
    // The selection, not the current row: a click makes its row current
    // before it selects it, and the buttons read no line as picked then.
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });
}

// Filling waits for this call because List and LineText are pure virtual and cannot be used from
// the constructor.
void CObjectListPage::InitPage()
{
    FillList();
    UpdateButtons();
}

void CObjectListPage::FillList()
{
    m_pList->clear();
    const CCoreList& list = List();
    for (int i = 0; i < list.GetSize(); ++i)
        m_pList->addItem(LineText(list.GetAt(i)));
    OnFilled();
}

void CObjectListPage::UpdateButtons()
{
    const bool selected = SelectedRow() >= 0;
    m_pEdit->setEnabled(selected);
    m_pDelete->setEnabled(selected);
}

void CObjectListPage::OnAdd()
{
    // The new object belongs to this method until the dialog returns IDOK; on any other result it
    // is deleted and the list stays untouched.
    CObject* object = NewObject();
    if (EditObject(object) != IDOK) {
        delete object;
        return;
    }
    List().Add(object);
    FillList();
    // Add appends, so the new object is on the last row.
    Select(m_pList->count() - 1);
    UpdateButtons();
}

void CObjectListPage::OnEdit()
{
    const int row = SelectedRow();
    if (row < 0 || EditObject(List().GetAt(row)) != IDOK)
        return;
    FillList();
    // The refill cleared the selection; an edit does not move the object, so its old row still
    // fits.
    Select(row);
}

void CObjectListPage::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Deleted while the list can still give its pointer; RemoveAt then drops the entry.
    delete List().GetAt(row);
    List().RemoveAt(row);
    FillList();
    // The next object moves up into the freed row. Of three rows, deleting row 1 selects the new
    // row 1; deleting row 2 leaves two rows, so nothing is selected.
    Select(row < m_pList->count() ? row : -1);
    UpdateButtons();
}

int CObjectListPage::SelectedRow() const
{
    const QListWidgetItem* item = m_pList->currentItem();
    return item && item->isSelected() ? m_pList->row(item) : -1;
}

void CObjectListPage::Select(int row)
{
    m_pList->setCurrentRow(row);
}
