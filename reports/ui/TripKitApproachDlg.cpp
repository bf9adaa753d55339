/*
 * Edits a list of airports that belongs to the caller, directly and without a working copy, so
 * changes hold as soon as they are made. Rows in the list box stand for positions in that list,
 * which is why adding and removing both end by refilling the box. An added airport comes from a
 * lookup that either settles on one or hands back candidates to choose from. The caller sets the
 * list before opening the dialog; without one the box stays empty and nothing can be added.
 */
#include "TripKitApproachDlg.h"

#include "AirportList.h"
#include "AirportLookup.h"
#include "CoreList.h"
#include "NavListGlobals.h"
#include "QtText.h"
#include "SelectWaypointDlg.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString AirportText(const CWaypoint& airport)
{
    return ToQString(airport.GetName() + " (" + airport.GetIdent() + ")");
}

} // namespace

CTripKitApproachDlg::CTripKitApproachDlg(QWidget* parent)
    : CDialog(kTemplateId, "Approaches", parent), m_pList(new QListWidget(this)), m_pIdent(new QLineEdit(this)),
      m_pRemove(new QPushButton(QStringLiteral("Remove"), this))
{
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    SetControlId(m_pList, kListId);
    SetControlId(m_pIdent, kIdentId);
    SetControlId(add, kAddId);
    SetControlId(m_pRemove, kRemoveId);
    // Close ends the dialog as OK, as there is nothing left to confirm or undo.
    SetControlId(close, IDOK);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pList, 0, 0, 3, 1);
    layout->addWidget(m_pIdent, 0, 1);
    layout->addWidget(add, 1, 1);
    layout->addWidget(m_pRemove, 2, 1);
    layout->addWidget(close, 3, 1);
    // Enter in the identifier field then adds the airport instead of closing the dialog.
    add->setDefault(true);
    QObject::connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    QObject::connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    QObject::connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_pList, &QListWidget::currentRowChanged, this, [this](int) { UpdateRemove(); });
}

void CTripKitApproachDlg::OnInitDialog()
{
    FillList();
    UpdateRemove();
    m_pIdent->setFocus();
}

void CTripKitApproachDlg::FillList()
{
    const int selected = m_pList->currentRow();
    // Clearing and refilling would fire currentRowChanged for passing states. With the signals
    // blocked, the Remove button has to be updated by hand at the end.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    if (m_pAirports)
        for (const auto& airport : *m_pAirports)
            m_pList->addItem(AirportText(*airport));
    // With three airports, removing row 1 leaves two, and row 1 now selects the airport that
    // followed. Removing row 2 leaves no such row, so the selection is dropped and Remove is
    // disabled.
    m_pList->setCurrentRow(selected < m_pList->count() ? selected : -1);
    UpdateRemove();
}

void CTripKitApproachDlg::UpdateRemove()
{
    m_pRemove->setEnabled(m_pList->currentRow() >= 0);
}

void CTripKitApproachDlg::OnRemove()
{
    const int row = m_pList->currentRow();
    if (!m_pAirports || row < 0 || row >= static_cast<int>(m_pAirports->size()))
        return;
    // The list owns its waypoints, so erasing the entry also destroys the airport.
    m_pAirports->erase(m_pAirports->begin() + row);
    FillList();
}

int CTripKitApproachDlg::ChooseCandidate(const std::vector<std::unique_ptr<CWaypoint>>& candidates)
{
    if (m_chooser)
        return m_chooser(candidates);
    // The dialog lists the candidates without owning them.
    CCoreList shown;
    for (const auto& candidate : candidates)
        shown.Add(candidate.get());
    // Declared after the list it shows, so it is destroyed first and doesn't outlast it.
    CSelectWaypointDlg dialog(this);
    dialog.SetWaypointList(&shown);
    const int chosen = dialog.DoModal() == IDOK ? dialog.GetSelection() : -1;
    // Lets go of the pointers, which the candidates still own.
    shown.RemoveAll();
    return chosen;
}

void CTripKitApproachDlg::OnAdd()
{
    const std::string text = m_pIdent->text().trimmed().toStdString();
    // Measured after trimming, so a single letter padded with spaces is still too short.
    if (text.size() < 2) {
        AfxMessageBox(kTooShort);
        return;
    }
    // Read once into a local, so the null test and the lookup use the same list.
    const CAirportListBase* airports = m_pAirportSource ? m_pAirportSource : theAirportList.load();
    if (!airports || !m_pAirports) {
        AfxMessageBox(kNotFound);
        return;
    }
    SAirportLookup found = LookUpAirport(*airports, text);
    if (!found.taken) {
        if (found.candidates.empty()) {
            AfxMessageBox(kNotFound);
            return;
        }
        const int choice = ChooseCandidate(found.candidates);
        // Covers both the -1 of a cancelled choice and a position past the end; the airport list
        // stays unchanged and no message appears.
        if (choice < 0 || choice >= static_cast<int>(found.candidates.size()))
            return;
        // Only the chosen candidate is moved out; the others are destroyed with the lookup result.
        found.taken = std::move(found.candidates[static_cast<std::size_t>(choice)]);
    }
    m_pAirports->push_back(std::move(found.taken));
    FillList();
}
