/*
 * Shows the pilots in a list whose row numbers equal their indexes in m_pilots, and lets the user
 * add, edit and delete them. Each change goes through m_edits inside Store, which reports a failed
 * file write, and FillList then rebuilds the rows so that they match the pilots again. Changes
 * take effect as they are made rather than when the page is applied. The pilot list is held by
 * reference and must outlive the page.
 */
#include "PilotListDlg.h"

#include "FileException.h"
#include "Pilot.h"
#include "PilotInfoDlg.h"
#include "PilotList.h"
#include "QtText.h"
#include "WinApp.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

CPilotListDlg::CPilotListDlg(CPilotList& pilots, QWidget* parent)
    : CPrefsPage(parent), m_pilots(pilots), m_edits(pilots), m_pList(new QListWidget(this)),
      m_pEdit(new QPushButton(QStringLiteral("Edit"), this)), m_pDelete(new QPushButton(QStringLiteral("Delete"), this))
{
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    m_pList->setObjectName(QString::number(kListId));
    add->setObjectName(QString::number(kAddId));
    m_pEdit->setObjectName(QString::number(kEditId));
    m_pDelete->setObjectName(QString::number(kDeleteId));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, m_pEdit, m_pDelete}) {
        button->setFixedWidth(70);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
}

// A pilot without a name gets a placeholder text, so the row is still visible and can be picked.
QString CPilotListDlg::LineText(const CPilot& pilot)
{
    const std::string line = pilot.GetNameLine();
    return line.empty() ? QString::fromLatin1(kNoName) : ToQString(line);
}

// Rebuilds all rows and selects the given one. An index outside the list, such as -1, leaves
// nothing selected.
void CPilotListDlg::FillList(int selected)
{
    m_pList->clear();
    for (int i = 0; i < m_pilots.GetSize(); ++i)
        m_pList->addItem(LineText(*m_pilots.GetPilot(i)));
    if (selected >= 0 && selected < m_pList->count())
        m_pList->setCurrentRow(selected);
    // Called directly because a refill that selects nothing need not raise the selection signal,
    // and the buttons also depend on the row count.
    UpdateButtons();
}

void CPilotListDlg::UpdateButtons()
{
    const bool chosen = !m_pList->selectedItems().isEmpty();
    m_pEdit->setEnabled(chosen);
    // Deleting needs at least two rows, so the last remaining pilot cannot be removed with the
    // button.
    m_pDelete->setEnabled(chosen && m_pList->count() >= 2);
}

// Runs a change and turns a CFileException into a message box; other exceptions pass through. When
// the change throws, an index assigned from its result keeps its earlier value, so callers set a
// usable one first.
template <class Change>
void CPilotListDlg::Store(Change change)
{
    try {
        change();
    } catch (const CFileException& error) {
        AfxMessageBox("The pilots file could not be written:\n" + std::string(error.what()), MB_ICONERROR);
    }
}

void CPilotListDlg::OnAdd()
{
    auto pilot = std::make_unique<CPilot>();
    CPilotInfoDlg dialog(this);
    dialog.SetPilot(pilot.get());
    // On cancel the unique_ptr frees the new pilot, and the list has not been touched.
    if (dialog.DoModal() != IDOK)
        return;
    int index = -1;
    // Ownership is released only here, as the pilot is handed to Add. If Add throws, index stays
    // -1 and no row is selected.
    Store([&] { index = m_edits.Add(pilot.release()); });
    FillList(index);
}

void CPilotListDlg::OnEdit()
{
    const int row = m_pList->currentRow();
    // A double click gets here without passing the Edit button, and a list can have a current row
    // that is not selected, so both are checked.
    if (m_pList->selectedItems().isEmpty() || row < 0)
        return;
    CPilotInfoDlg dialog(this);
    dialog.SetPilot(m_pilots.GetPilot(row));
    if (dialog.DoModal() != IDOK)
        return;
    // A new name may belong elsewhere in the list, which is kept by name.
    int index = row;
    // Resort returns the pilot's row after the move, so the selection follows the pilot: if a
    // rename moves it from row 0 to row 2, row 2 is selected.
    Store([&] { index = m_edits.Resort(row); });
    FillList(index);
}

void CPilotListDlg::OnDelete()
{
    const int row = m_pList->currentRow();
    if (m_pList->selectedItems().isEmpty() || row < 0)
        return;
    Store([&] { m_edits.Delete(row); });
    // Nothing is selected after a delete, so Edit and Delete stay disabled until the user picks
    // another pilot.
    FillList(-1);
}
