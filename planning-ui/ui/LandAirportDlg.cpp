/*
 * Lets the pilot pick an airport near a point and puts it into the trip as a stop.
 * LandNearbySelectedPoint finds the first selected point, centres the dialog on it, and inserts
 * the result at that index. The dialog runs its search once, when it opens, and keeps the found
 * airports in a list it owns; grid cells hold bare pointers into that list. The centre must
 * therefore be set before DoModal, and the choice leaves as a copy, since the destructor deletes
 * the list.
 */
#include "LandAirportDlg.h"

#include "AirportList.h"
#include "AppNotify.h"
#include "ChartRect.h"
#include "EntireRouteList.h"
#include "InfoDlg.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "Waypoint.h"
#include "WaypointFacts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr double kHalfSizeDeg = 0.5;

// The default search. While no airport list is loaded it adds nothing, so the dialog opens with an
// empty grid.
void InstalledAirportsIn(const CChartRect& box, CCoreList& airports)
{
    if (const CAirportList* list = theAirportList.load())
        list->AddInRect(box, airports);
}

constexpr int kSortRole = Qt::UserRole + 1;

// A cell that sorts by a number of its own, where its text would not
// ("9 nm" after "12 nm").
class CNumberSortedCell : public QTableWidgetItem {
public:
    // The grid sorts through this operator, so both cells compared must carry kSortRole; a column
    // uses this class for every row or for none.
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(kSortRole).toDouble() < other.data(kSortRole).toDouble();
    }
};

// Each cell of a row carries the airport pointer, because sorting moves rows away from their order
// in the list. With a sort key the cell compares by number and otherwise by its text. The flags
// leave out editing.
QTableWidgetItem* Cell(const QVariant& value, Qt::Alignment alignment, CWaypoint* airport,
                       std::optional<double> sortKey = std::nullopt)
{
    QTableWidgetItem* item = sortKey ? new CNumberSortedCell : new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(airport)));
    if (sortKey)
        item->setData(kSortRole, *sortKey);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The emergency list's text of the column, from the point.
QString TextFrom(const CChartPoint& point, const CWaypoint& airport, int emergencyColumn)
{
    // The column number is the emergency list's own, not one of this grid's; the two enums share
    // names such as DistanceColumn.
    return QString::fromLatin1(CEmergencyAirports::CellText(point, airport, emergencyColumn));
}

} // namespace

CLandAirportDlg::CLandAirportDlg(QWidget* parent, CEmergencyAirports::AirportSearch search)
    : CDialog(kTemplateId, "Choose Airport", parent), m_search(search ? std::move(search) : InstalledAirportsIn),
      m_pGrid(new QTableWidget(this)), m_pInfo(new QPushButton(QStringLiteral("Airport Info"), this))
{
    SetControlId(m_pGrid, kGridId);
    SetControlId(m_pInfo, kInfoId);
    m_pGrid->setColumnCount(ColumnCount);
    m_pGrid->setHorizontalHeaderLabels({QStringLiteral("Airport ID"), QStringLiteral("Name"),
                                        QStringLiteral("Distance"), QStringLiteral("Heading"),
                                        QStringLiteral("Longest\nRunway")});
    m_pGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pGrid->setWordWrap(false);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setSortingEnabled(true);
    // Keeps Enter from pressing Airport Info when that button has the focus.
    m_pInfo->setAutoDefault(false);

    QWidget* okCancel = MakeOkCancelRow();
    // Relies on MakeOkCancelRow giving its row a QHBoxLayout; the cast does not check it.
    static_cast<QHBoxLayout*>(okCancel->layout())->insertWidget(0, m_pInfo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(okCancel);
    resize(510, 320);

    QObject::connect(m_pGrid, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    QObject::connect(m_pGrid, &QTableWidget::cellDoubleClicked, this,
                     [this] { CInfoDlg::ShowModal(SelectedAirport(), this); });
    QObject::connect(m_pInfo, &QPushButton::clicked, this, [this] { CInfoDlg::ShowModal(SelectedAirport(), this); });
}

CLandAirportDlg::~CLandAirportDlg()
{
    // The found airports belong to the dialog, so pointers taken from the grid end with it.
    m_airports.DeleteAll();
}

void CLandAirportDlg::OnInitDialog()
{
    // The edges go in as low longitude, high longitude, high latitude, low latitude. A centre at
    // longitude -75 and latitude 40 gives -75.5, -74.5, 40.5 and 39.5.
    m_search(CChartRect(m_center.GetLongitude() - kHalfSizeDeg, m_center.GetLongitude() + kHalfSizeDeg,
                        m_center.GetLatitude() + kHalfSizeDeg, m_center.GetLatitude() - kHalfSizeDeg),
             m_airports);
    // With sorting on, setting a cell in the sorted column could move its row at once, and the
    // remaining cells of that airport would land in another row.
    m_pGrid->setSortingEnabled(false);
    m_pGrid->setRowCount(m_airports.GetSize());
    for (int row = 0; row < m_airports.GetSize(); ++row) {
        auto* airport = static_cast<CWaypoint*>(m_airports.GetAt(row));
        m_pGrid->setItem(row, IdentColumn, Cell(ToQString(airport->GetIdent()), Qt::AlignRight, airport));
        m_pGrid->setItem(row, NameColumn, Cell(ToQString(airport->GetName()), Qt::AlignLeft, airport));
        m_pGrid->setItem(row, DistanceColumn,
                         Cell(TextFrom(m_center, *airport, CEmergencyAirports::DistanceColumn), Qt::AlignRight,
                              airport, CEmergencyAirports::DistanceNm(m_center, *airport)));
        m_pGrid->setItem(row, HeadingColumn,
                         Cell(TextFrom(m_center, *airport, CEmergencyAirports::HeadingColumn), Qt::AlignRight,
                              airport, CEmergencyAirports::MagneticCourse(m_center, *airport)));
        // Sorted by the number, so that 900 comes before 10000 and an unknown
        // length first.
        m_pGrid->setItem(row, RunwayColumn,
                         Cell(ToQString(RunwayLengthText(airport->GetLongestRunway())), Qt::AlignRight,
                              airport, airport->GetLongestRunway()));
    }
    m_pGrid->setSortingEnabled(true);
    // The pilot looks for somewhere to land near the point: nearest first.
    m_pGrid->sortItems(DistanceColumn, Qt::AscendingOrder);
    m_pGrid->horizontalHeader()->setSortIndicatorShown(false);
    // Every heading and every airport's row whole, the dialog as wide as they need.
    m_pGrid->resizeColumnsToContents();
    const QMargins margins = layout()->contentsMargins();
    // The columns, both frame edges and room for the vertical scroll bar, which is counted even
    // when it is hidden. The dialog only grows: a total of 480 leaves a width of 510 alone, while
    // 560 widens it.
    const int gridWidthPx = m_pGrid->horizontalHeader()->length() + 2 * m_pGrid->frameWidth()
                            + m_pGrid->verticalScrollBar()->sizeHint().width();
    resize(std::max(width(), margins.left() + gridWidthPx + margins.right()), height());
    m_pGrid->clearSelection();
    // Called directly because clearing an empty selection sends no signal, and OK and Airport Info
    // must start disabled.
    UpdateButtons();
}

CWaypoint* CLandAirportDlg::SelectedAirport() const
{
    const QList<QTableWidgetItem*> selected = m_pGrid->selectedItems();
    // Whole rows are selected and each cell holds the same pointer, so whichever cell comes first
    // will do.
    return selected.isEmpty() ? nullptr : static_cast<CWaypoint*>(selected.front()->data(Qt::UserRole).value<void*>());
}

void CLandAirportDlg::UpdateButtons()
{
    const bool chosen = SelectedAirport() != nullptr;
    GetOkButton()->setEnabled(chosen);
    m_pInfo->setEnabled(chosen);
}

void CLandAirportDlg::OnOK()
{
    // Copied because the original is deleted with the dialog. With no selection the dialog still
    // ends with IDOK and GetSelection gives null, which callers must check.
    if (const CWaypoint* airport = SelectedAirport()) {
        m_pChosen = std::make_unique<CWaypoint>();
        m_pChosen->CopyFrom(*airport);
    }
    EndDialog(IDOK);
}

int FirstSelectedPoint(const CEntireRouteList& trip)
{
    const std::vector<CWaypoint*> points = trip.GetWaypoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With points 2 and 4 selected the answer is 2.
        if (points[i]->IsSelected())
            return static_cast<int>(i);
    }
    return -1;
}

void LandNearbySelectedPoint(CEntireRouteList& trip, QWidget* parent)
{
    const int index = FirstSelectedPoint(trip);
    if (index < 0)
        return;
    CLandAirportDlg dialog(parent);
    dialog.SetCenter(trip.GetWaypointAt(index)->GetPosition());
    std::unique_ptr<CWaypoint> airport = dialog.DoModal() == IDOK ? dialog.GetSelection() : nullptr;
    if (!airport || !trip.InsertWaypoint(index, airport.get()))
        return;
    // The trip owns the airport once the insert succeeds, so the pointer lets go without deleting.
    // On a cancelled dialog or a refused insert the function returns earlier, the pointer frees
    // any copy, and no change is announced.
    airport.release();
    trip.SplitLegAt(index);
    AppNotify(NOTIFY_ROUTE_CHANGED);
}
