/*
 * Keeps the list of fuel stops in m_plan and derives the legs of the wizard's working trip from
 * it. A change goes to the plan first; RebuildAndRefresh then writes the trip and redraws the
 * page. The grid is filled from the plan, while the final distance and the search for a new stop
 * read the rebuilt trip, so the two must not drift apart. Choosing among airports and showing a
 * point go through the WaypointDialogs() hooks, which may be unset; the handlers test them before
 * calling.
 */
#include "RouteWizardFuelStopDlg.h"

#include "AirportList.h"
#include "CoreList.h"
#include "EntireRouteList.h"
#include "NavListGlobals.h"
#include "QtText.h"
#include "RouteList.h"
#include "WaypointDialogs.h"
#include "WaypointFinder.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>

namespace {

// The stops grid: identifier and name, each at least as wide as this.
constexpr int kGridColumns = 2;
// Together 165 pixels, which fits inside kGridWidthPx.
constexpr int kLeastColumnWidths[kGridColumns] = {45, 120};
// The stops grid's width with no stop or short names.
constexpr int kGridWidthPx = 170;

} // namespace

CRouteWizardFuelStopDlg::CRouteWizardFuelStopDlg(CEntireRouteList& trip, QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_trip(trip), m_pAddStopText(MakeLineEdit(kAddStopTextId)),
      m_pDistance(MakeLineEdit(kDistanceId)), m_pReserve(MakeLineEdit(kReserveId)),
      m_pTime(MakeLineEdit(kTimeId)), m_pAddStop(MakePushButton("Add Stop", kAddStopId)),
      m_pFindStop(MakePushButton("Find Stop", kFindStopId)), m_pInfo(MakePushButton("Info", kInfoId)),
      m_pRemove(MakePushButton("Remove", kRemoveId)),
      m_pNoStops(new QLabel(QStringLiteral("No Stops Currently Planned"), this)), m_pFinalLeg(new QLabel(this)),
      m_pGrid(new QTableWidget(this))
{
    // Makes the page a child drawn inside its parent instead of a window of its own.
    setWindowFlags(Qt::Widget);
    SetControlId(m_pNoStops, kNoStopsId);
    SetControlId(m_pFinalLeg, kFinalLegId);
    SetControlId(m_pGrid, kGridId);
    m_pDistance->setValidator(new QDoubleValidator(0, 99999, 1, m_pDistance));
    m_pDistance->setLocale(QLocale::c());
    // Four characters hold a time as HHMM: 0130 is one hour and thirty minutes.
    m_pReserve->setMaxLength(4);
    m_pTime->setMaxLength(4);

    m_pGrid->setColumnCount(kGridColumns);
    m_pGrid->setHorizontalHeaderLabels({QStringLiteral("Ident"), QStringLiteral("Name")});
    for (int column = 0; column < kGridColumns; ++column)
        m_pGrid->setColumnWidth(column, kLeastColumnWidths[column]);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setFixedSize(kGridWidthPx, 215);

    auto* basis = new QButtonGroup(this);
    auto* bases = new QGridLayout;
    bases->addWidget(new QLabel(QStringLiteral("Next stop based on"), this), 0, 0, 1, 3);
    // One row per way of placing the next stop; a new basis needs its entry here and its edit in
    // OnBasis.
    const struct {
        int id;
        const char* text;
        CFuelStopPlan::EBasis basis;
        QLineEdit* edit;
        const char* hint;
    } kBases[] = {{kByDistanceId, "Distance", CFuelStopPlan::kDistance, m_pDistance, "nm"},
                  {kByFuelId, "Fuel Remaining", CFuelStopPlan::kFuelRemaining, m_pReserve, "(HHMM)"},
                  {kByTimeId, "Time", CFuelStopPlan::kTime, m_pTime, "(HHMM)"}};
    int row = 1;
    for (const auto& choice : kBases) {
        auto* radio = new QRadioButton(QString::fromLatin1(choice.text), this);
        SetControlId(radio, choice.id);
        // The basis value serves as the button's id, so idClicked hands back the value that
        // OnBasis casts to EBasis.
        basis->addButton(radio, choice.basis);
        bases->addWidget(radio, row, 0);
        bases->addWidget(choice.edit, row, 1);
        bases->addWidget(new QLabel(QString::fromLatin1(choice.hint), this), row++, 2);
    }
    connect(basis, &QButtonGroup::idClicked, this,
            [this](int id) { OnBasis(static_cast<CFuelStopPlan::EBasis>(id)); });

    auto* side = new QVBoxLayout;
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_pAddStopText);
    addRow->addWidget(m_pAddStop);
    side->addLayout(addRow);
    side->addLayout(bases);
    side->addWidget(m_pFindStop);
    auto* stopButtons = new QHBoxLayout;
    stopButtons->addWidget(m_pInfo);
    stopButtons->addWidget(m_pRemove);
    side->addLayout(stopButtons);
    side->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pGrid, 0, 0);
    // Shares the grid's cell; Refresh shows one of the two, depending on whether there are stops.
    layout->addWidget(m_pNoStops, 0, 0, Qt::AlignCenter);
    layout->addLayout(side, 0, 1);
    auto* finalRow = new QHBoxLayout;
    finalRow->addWidget(new QLabel(QStringLiteral("Distance from final stop to destination:"), this));
    finalRow->addWidget(m_pFinalLeg);
    finalRow->addStretch();
    layout->addLayout(finalRow, 1, 0, 1, 2);

    m_pAddStopText->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText, so the default button moves to
    // "Add Stop" only when a stop is really being typed.
    connect(m_pAddStopText, &QLineEdit::textEdited, this, [this] {
        m_pAddStop->setDefault(true);
        if (m_pNext)
            m_pNext->setDefault(false);
    });
    connect(m_pAddStop, &QPushButton::clicked, this, [this] { OnAddStop(); });
    connect(m_pFindStop, &QPushButton::clicked, this, [this] { OnFindStop(); });
    connect(m_pInfo, &QPushButton::clicked, this, [this] { OnInfo(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(m_pGrid, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this] { OnInfo(); });
}

void CRouteWizardFuelStopDlg::OnInitDialog()
{
    m_pDistance->setText(QStringLiteral("0"));
    static_cast<QRadioButton*>(GetDlgItem(kByDistanceId))->setChecked(true);
    // Checking the button from code does not emit idClicked, so the basis and the enabled edits
    // are set by this call.
    OnBasis(CFuelStopPlan::kDistance);
    Refresh();
}

// Leaves one edit enabled. The other two keep their text, which returns to use when their basis is
// picked again.
void CRouteWizardFuelStopDlg::OnBasis(CFuelStopPlan::EBasis basis)
{
    m_basis = basis;
    m_pDistance->setEnabled(basis == CFuelStopPlan::kDistance);
    m_pReserve->setEnabled(basis == CFuelStopPlan::kFuelRemaining);
    m_pTime->setEnabled(basis == CFuelStopPlan::kTime);
}

void CRouteWizardFuelStopDlg::SetEndpoints(const CWaypoint* departure, const CWaypoint* destination)
{
    m_plan.SetEndpoints(departure, destination);
    RebuildAndRefresh();
}

void CRouteWizardFuelStopDlg::RebuildAndRefresh()
{
    // Must come before Refresh, which reads the length of the trip's last leg.
    m_plan.RebuildTrip(m_trip);
    Refresh();
}

int CRouteWizardFuelStopDlg::SelectedStop() const
{
    const QList<QTableWidgetItem*> selected = m_pGrid->selectedItems();
    // Whole rows are selected, one at a time, so any selected item gives the row, and rows have
    // the same order as the plan's stops.
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void CRouteWizardFuelStopDlg::Refresh()
{
    const int stops = m_plan.GetStopCount();
    m_pGrid->setVisible(stops > 0);
    m_pNoStops->setVisible(stops == 0);
    {
        // Keeps the selection handler from running while the rows are half filled; UpdateButtons
        // is called once afterwards instead.
        const QSignalBlocker quiet(m_pGrid);
        m_pGrid->clearContents();
        m_pGrid->setRowCount(stops);
        for (int row = 0; row < stops; ++row) {
            const CWaypoint& stop = m_plan.GetStop(row);
            m_pGrid->setItem(row, 0, new QTableWidgetItem(ToQString(stop.GetIdent())));
            m_pGrid->setItem(row, 1, new QTableWidgetItem(ToQString(stop.GetName())));
        }
        // No identifier or name is cut: a column grows to its longest text.
        int columnsPx = 0;
        for (int column = 0; column < kGridColumns; ++column) {
            m_pGrid->resizeColumnToContents(column);
            // A name 200 pixels wide widens its column to 200, while a short identifier stays at
            // 45.
            m_pGrid->setColumnWidth(column, std::max(kLeastColumnWidths[column], m_pGrid->columnWidth(column)));
            columnsPx += m_pGrid->columnWidth(column);
        }
        // And the grid is as wide as its columns: cut to its first width it
        // would show a long name only by scrolling sideways.
        const int framePx = 2 * m_pGrid->frameWidth() + m_pGrid->verticalScrollBar()->sizeHint().width();
        // The scroll bar's width is counted even while it is hidden, so its appearance does not
        // cover a column. Columns of 45 and 200 with 17 pixels of frame and bar give 262; the
        // width never drops below 170.
        m_pGrid->setFixedWidth(std::max(kGridWidthPx, columnsPx + framePx));
    }
    UpdateButtons();
    // The last leg starts at the final stop, or at the departure when there are no stops. The
    // distance is shown without decimals, 143.6 as 144; an empty trip leaves the old text
    // standing.
    if (m_trip.GetSize() > 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", m_trip.GetLegAt(m_trip.GetSize() - 1)->GetTotalDistance());
        m_pFinalLeg->setText(QString::fromLatin1(text));
    }
}

void CRouteWizardFuelStopDlg::UpdateButtons()
{
    const bool selected = SelectedStop() >= 0;
    // Without a showInfo hook the button stays disabled even with a stop selected.
    m_pInfo->setEnabled(selected && WaypointDialogs().showInfo);
    m_pRemove->setEnabled(selected);
    m_pFindStop->setEnabled(static_cast<bool>(WaypointDialogs().chooseAirportNear));
}

bool CRouteWizardFuelStopDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pAddStopText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is handled here and consumed, so that it does not also press the dialog's
            // default button. Selecting the text lets the next identifier replace it.
            OnAddStop();
            m_pAddStopText->selectAll();
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CRouteWizardFuelStopDlg::OnAddStop()
{
    const std::string text = m_pAddStopText->text().trimmed().toStdString();
    const CAirportList* airports = theAirportList.load();
    // A text of fewer than two characters is not looked up, nor is anything before the airport
    // list is loaded; the page is still rebuilt below.
    if (text.size() > 1 && airports) {
        auto matches = CWaypointFinder::TakePoints(
            airports->LookupIdent(text, [](const std::string& message) { AfxMessageBox(message); }));
        // A single match is taken without asking. With several the user chooses, and with none, or
        // without a chooser, -1 means that nothing is added.
        int chosen = matches.size() == 1 ? 0 : -1;
        if (matches.size() > 1 && WaypointDialogs().choose) {
            CCoreList offered;
            // The list borrows pointers that matches still owns, and is emptied as soon as the
            // choice is made.
            for (const auto& match : matches)
                offered.Add(match.get());
            chosen = WaypointDialogs().choose(offered, this);
            offered.RemoveAll();
        }
        // The range test also covers a chooser that returns a negative index. release() gives the
        // chosen point up to the plan; the other matches are freed with the vector.
        if (chosen >= 0 && chosen < static_cast<int>(matches.size()))
            m_plan.AddStop(matches[chosen].release());
    }
    RebuildAndRefresh();
}

CFuelStopPlan::SSearch CRouteWizardFuelStopDlg::ReadSearch() const
{
    // All three edits are read whatever the basis, which tells the search which one counts. The
    // distance is read with a decimal point, as in 12.5, whatever the system's locale; unreadable
    // text gives 0.
    return {m_basis, QLocale::c().toDouble(m_pDistance->text()), m_pReserve->text().trimmed().toStdString(),
            m_pTime->text().trimmed().toStdString()};
}

void CRouteWizardFuelStopDlg::OnFindStop()
{
    const auto& chooseAirport = WaypointDialogs().chooseAirportNear;
    if (!chooseAirport)
        return;
    // The point is worked out on the trip as last rebuilt, so stops already added move the start
    // of the next search. When no point can be found, the refusal says why and the plan stays as
    // it is.
    const CFuelStopPlan::SSearchPoint at = CFuelStopPlan::FindSearchPoint(m_trip, ReadSearch());
    if (!at.found) {
        AfxMessageBox(at.refusal, MB_ICONWARNING);
        return;
    }
    // A null result means no airport was chosen, and then neither the plan nor the trip changes.
    if (CWaypoint* airport = chooseAirport(at.position, this)) {
        m_plan.AddStop(airport);
        RebuildAndRefresh();
    }
}

void CRouteWizardFuelStopDlg::OnInfo()
{
    const int stop = SelectedStop();
    // Tested again although the button is disabled in these cases, because a double click in the
    // grid also leads here.
    if (stop < 0 || !WaypointDialogs().showInfo)
        return;
    // The dialog gets a copy, so nothing done to it there reaches the stop in the plan.
    CWaypoint shown;
    shown.CopyFrom(m_plan.GetStop(stop));
    WaypointDialogs().showInfo(shown, this);
}

void CRouteWizardFuelStopDlg::OnRemove()
{
    const int stop = SelectedStop();
    // Keeps -1 from reaching the plan as an index.
    if (stop < 0)
        return;
    m_plan.RemoveStop(stop);
    RebuildAndRefresh();
}
