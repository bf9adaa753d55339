/*
 * Sets or removes the SID or STAR of one leg of the trip, with m_bSidMode choosing which of the
 * two. Picking a leg refills the procedure list for its departure or destination and preselects
 * the procedure the leg already has. OK and Remove both go through SetProcedure, then announce the
 * changed route and close with IDOK. The mode must be set before OnInitDialog, which takes the
 * title, the button text and the first list from it.
 */
#include "SelectStarDlg.h"

#include "AppNotify.h"
#include "EntireRouteList.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "RouteList.h"
#include "SidStarList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CSelectStarDlg::CSelectStarDlg(CEntireRouteList& trip, QWidget* parent)
    : CDialog(kTemplateId, "Select STAR", parent), m_trip(trip), m_pLegs(new QComboBox(this)),
      m_pList(new QListWidget(this)), m_pNoneFound(new QLabel(this)),
      m_pRemove(new QPushButton(QStringLiteral("Remove STAR"), this))
{
    SetControlId(m_pLegs, kLegsId);
    SetControlId(m_pList, kProceduresId);
    SetControlId(m_pNoneFound, kNoneFoundId);
    SetControlId(m_pRemove, kRemoveId);
    m_pNoneFound->hide();
    m_pRemove->setAutoDefault(false);
    QWidget* okCancel = MakeOkCancelRow();
    // The cast needs the row's layout to be a QHBoxLayout; index 2 puts Remove behind the row's
    // first two items.
    static_cast<QHBoxLayout*>(okCancel->layout())->insertWidget(2, m_pRemove);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLegs);
    layout->addWidget(m_pList, 1);
    layout->addWidget(m_pNoneFound, 1);
    layout->addWidget(okCancel);

    QObject::connect(m_pLegs, &QComboBox::currentIndexChanged, this, [this] { FillProcedureList(); });
    // Losing the selection does not disable OK again, so OnOK checks for a selection itself.
    QObject::connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_pList->selectedItems().isEmpty())
            GetOkButton()->setEnabled(true);
    });
    QObject::connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
}

void CSelectStarDlg::OnInitDialog()
{
    {
        // Adding the first leg would make it current and fill the procedure list early; blocked,
        // the list is filled once, below.
        const QSignalBlocker quiet(m_pLegs);
        for (int i = 0; i < m_trip.GetSize(); ++i)
            m_pLegs->addItem(ToQString(m_trip.GetLegAt(i)->GetListTitle()));
        m_pLegs->setCurrentIndex(0);
    }
    m_pLegs->setVisible(m_trip.GetSize() > 1);
    setWindowTitle(m_bSidMode ? QStringLiteral("Select SID") : QStringLiteral("Select STAR"));
    m_pRemove->setText(m_bSidMode ? QStringLiteral("Remove SID") : QStringLiteral("Remove STAR"));
    FillProcedureList();
}

CRouteList* CSelectStarDlg::CurrentLeg() const
{
    // An empty trip leaves the index at -1, and callers then get null.
    const int index = m_pLegs->currentIndex();
    return index >= 0 && index < m_trip.GetSize() ? m_trip.GetLegAt(index) : nullptr;
}

// Through the trip, which keeps the active point on its point while the
// procedure's fixes change.
void CSelectStarDlg::SetProcedure(const std::string& name)
{
    // OnOK and OnRemove check CurrentLeg first, so the index is valid here. An empty name takes
    // the procedure off.
    m_trip.SetLegProcedure(m_pLegs->currentIndex(),
                           m_bSidMode ? CEntireRouteList::Procedure::Sid : CEntireRouteList::Procedure::Star, name);
}

const CSidStarList* CSelectStarDlg::Procedures() const
{
    // Read afresh on each call and possibly null, in which case FillProcedureList shows the text
    // for nothing found.
    return m_bSidMode ? theSIDList.load() : theSTARList.load();
}

void CSelectStarDlg::FillProcedureList()
{
    const CRouteList* leg = CurrentLeg();
    // The selection made at the end must not reach the handler that enables OK; the button is set
    // explicitly below.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    const CSidStarList* procedures = Procedures();
    std::vector<std::string> names;
    std::string current;
    if (leg) {
        if (procedures)
            names = procedures->GetProcedureNames(m_bSidMode ? leg->GetDepartureIdent() : leg->GetDestinationIdent());
        current = m_bSidMode ? leg->GetSidName() : leg->GetStarName();
    }
    // Stays -1 when the leg's procedure is not among the names; then no row is selected and OK is
    // disabled until the user picks one. With names A, B, B and current B it ends at 2.
    int currentRow = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        m_pList->addItem(ToQString(names[i]));
        // On equal names the last one stands for the leg's procedure.
        if (names[i] == current)
            currentRow = static_cast<int>(i);
    }
    m_pList->setVisible(!names.empty());
    m_pNoneFound->setVisible(names.empty());
    m_pNoneFound->setText(m_bSidMode ? QStringLiteral("No SID Found") : QStringLiteral("No STAR Found"));
    GetOkButton()->setEnabled(currentRow >= 0);
    // A leg whose airport went (its departure deleted) still holds the
    // procedure's fixes: they can be taken off, if not chosen again.
    m_pRemove->setEnabled(!current.empty());
    if (currentRow >= 0)
        m_pList->setCurrentRow(currentRow);
}

void CSelectStarDlg::OnOK()
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    // Without a leg or a selection the dialog stays open and the trip is unchanged.
    if (!CurrentLeg() || selected.isEmpty())
        return;
    SetProcedure(selected.front()->text().toStdString());
    // Sent after the trip has changed, so that receivers reading the route find the new procedure.
    AppNotify(NOTIFY_ROUTE_CHANGED);
    EndDialog(IDOK);
}

void CSelectStarDlg::OnRemove()
{
    if (!CurrentLeg())
        return;
    SetProcedure(std::string());
    AppNotify(NOTIFY_ROUTE_CHANGED);
    // Removing ends with IDOK as choosing does, so the caller cannot tell the two apart by the
    // result.
    EndDialog(IDOK);
}
