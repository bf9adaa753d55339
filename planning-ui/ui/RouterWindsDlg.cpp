/*
 * Looks up two typed points, has a CBestWindRouter build candidate routes between them and shows
 * one grid row per candidate. Plan It drives it all: the old candidates go, the texts are checked
 * and looked up, and FillGrid draws whatever m_pCandidates then holds. The trip is just read, for
 * its profile and aircraft. The dialog owns the candidates and deletes them before each new run
 * and on closing.
 */
#include "RouterWindsDlg.h"

#include "BestWindRouter.h"
#include "EntireRouteList.h"
#include "NavLogTable.h"
#include "QtText.h"
#include "RouteList.h"
#include "TripPlanner.h"
#include "WaypointDialogs.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cstdio>

namespace {

const int kWindColumnWidths[] = {50, 50, 300, 50, 50};

// The buffer holds 63 characters and the terminator; snprintf cuts off anything longer. The format
// must match the types of the values passed.
QString Formatted(const char* format, auto... values)
{
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return QString::fromLatin1(text);
}

} // namespace

CRouterWindsDlg::CRouterWindsDlg(CEntireRouteList& trip, const IWindsAloftSource* winds, QWidget* parent)
    : CDialog(kTemplateId, "Auto Route Based on Altitude/Winds", parent), m_trip(trip), m_pWinds(winds),
      m_pDeparture(new QLineEdit(this)), m_pDestination(new QLineEdit(this)), m_pGrid(new QTableWidget(this))
{
    SetControlId(m_pDeparture, kDepartureId);
    SetControlId(m_pDestination, kDestinationId);
    SetControlId(m_pGrid, kGridId);
    auto* planIt = new QPushButton(QStringLiteral("Plan It"), this);
    SetControlId(planIt, kPlanItId);
    // Otherwise the button could become the default on getting the focus, and Enter would press
    // it.
    planIt->setAutoDefault(false);
    connect(planIt, &QPushButton::clicked, this, [this] { OnPlanIt(); });

    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setMinimumSize(520, 300);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Departure"), this), 0, 0);
    layout->addWidget(m_pDeparture, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Destination"), this), 0, 2);
    layout->addWidget(m_pDestination, 0, 3);
    layout->addWidget(planIt, 0, 4);
    layout->addWidget(m_pGrid, 1, 0, 1, 5);
    layout->addWidget(MakeOkCancelRow(), 2, 0, 1, 5);
    FillGrid();
}

// Defined here because destroying the unique_ptr needs the complete CBestWindRouter, which the
// header just declares.
CRouterWindsDlg::~CRouterWindsDlg()
{
    DeleteCandidates();
}

void CRouterWindsDlg::DeleteCandidates()
{
    if (m_pCandidates)
        m_pCandidates->DeleteAll();
    m_pCandidates.reset();
}

void CRouterWindsDlg::OnPlanIt()
{
    // The old rows go before any check, so a failed lookup leaves an empty grid and not routes for
    // other points.
    DeleteCandidates();
    FillGrid();
    // Shorter texts name nothing.
    if (m_pDeparture->text().trimmed().size() < 3 || m_pDestination->text().trimmed().size() < 3) {
        AfxMessageBox(CTripPlanner::kNeedEndpoints, MB_ICONWARNING);
        return;
    }
    const auto find = [this](const QLineEdit* edit) {
        return std::unique_ptr<CWaypoint>(FindTypedWaypoint(edit->text().trimmed().toStdString(), this));
    };
    const std::unique_ptr<CWaypoint> departure = find(m_pDeparture);
    // The destination is looked up only once the departure is found, so a failed departure ends
    // the attempt without a second lookup.
    const std::unique_ptr<CWaypoint> destination = departure ? find(m_pDestination) : nullptr;
    if (!departure || !destination)
        return;
    m_pCandidates = std::make_unique<CBestWindRouter>(m_trip.GetProfile(), *departure, *destination,
                                                      m_trip.GetAircraft(), m_pWinds);
    FillGrid();
}

void CRouterWindsDlg::FillGrid()
{
    // No candidates means zero rows, which is how the constructor and a failed run get an empty
    // grid.
    const int rows = m_pCandidates ? m_pCandidates->GetSize() : 0;
    // This drops the header texts along with the cells, so the blank headers are set again below.
    m_pGrid->clear();
    m_pGrid->setColumnCount(static_cast<int>(std::size(kWindColumnWidths)));
    m_pGrid->setHorizontalHeaderLabels(QStringList(m_pGrid->columnCount(), QString()));
    for (int column = 0; column < m_pGrid->columnCount(); ++column)
        m_pGrid->setColumnWidth(column, kWindColumnWidths[column]);
    m_pGrid->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        // The cast is unchecked: the router's list must hold nothing but CRouteList objects.
        const auto* leg = static_cast<const CRouteList*>(m_pCandidates->GetAt(row));
        // Shown as hours and minutes with the odd seconds dropped: 5459 gives 5459 / 3600 = 1 and
        // 1859 / 60 = 30, so "1:30".
        const int seconds = static_cast<int>(leg->GetTotalTime());
        // A sum over a stretch the aircraft cannot fly would call it free.
        const QString time = leg->IsFlyable() ? Formatted("%d:%02d", seconds / 3600, seconds % 3600 / 60)
                                              : QString::fromLatin1(CNavLogTable::kNoFigure);
        // This array needs one entry for each width in kWindColumnWidths, as the loop below
        // indexes it by grid column. The second column stays blank.
        const QString cells[] = {Formatted("%d", leg->GetAltitude()), QString(),
                                 ToQString(leg->FormatRouteString()),
                                 Formatted("%.1f", leg->GetTotalDistance()), time};
        for (int column = 0; column < m_pGrid->columnCount(); ++column)
            m_pGrid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}
