/*
 * Lists airports near the aircraft and hands a copy of the chosen one to the caller. The model
 * m_airports searches, sorts and supplies cell texts, while ShowRows copies its rows into the list
 * widget. Each list item carries a plain pointer to its airport, so every fill, refresh or sort of
 * the model has to be followed by ShowRows. The selection is carried across by identifier, not by
 * pointer. Selecting an airport sends its position out as a highlight, and cancelling clears that
 * highlight.
 */
#include "EmergencyLandDlg.h"

#include "AirportListBase.h"
#include "AppNotify.h"
#include "InfoDlg.h"
#include "ListCtrlEx.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "Waypoint.h"
#include "WaypointFacts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kMinClientWidth = 210;
constexpr int kMinClientHeight = 170;

struct SColumn {
    const char* title;
    Qt::Alignment alignment;
    int width;
};
// The model's column numbers index this table, so its entries have to stay in the same order. The
// widths are starting values; some are widened later.
constexpr SColumn kAirportColumns[] = {
    {"Airport", Qt::AlignLeft, 126}, {"Distance", Qt::AlignRight, 60}, {"Heading", Qt::AlignRight, 60},
    {"Runway", Qt::AlignRight, 60},  {"Type", Qt::AlignLeft, 75},
};

// The parent owns the button, so nothing here deletes it.
QPushButton* MakeButton(QWidget* parent, int id, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::number(id));
    return button;
}

} // namespace

CEmergencyLandDlg::CEmergencyLandDlg(CEmergencyAirports::AirportSearch search, const CAptFilterPrefs* filter,
                                     std::function<CChartPoint()> aircraft, QWidget* parent)
    : CDialog(kTemplateId, "Emergency Land", parent), m_airports(std::move(search), filter),
      m_aircraft(std::move(aircraft)), m_pList(new CListCtrlEx(this)),
      m_pLand(MakeButton(this, IDOK, "&EMERGENCY\nLAND")), m_pCancel(MakeButton(this, IDCANCEL, "&Cancel")),
      m_pInfo(MakeButton(this, kInfoId, "&Info...")), m_pFilter(MakeButton(this, kFilterId, "&Filter...")),
      m_pRefresh(MakeButton(this, kRefreshId, "&Refresh"))
{
    SetControlId(m_pList, kListId);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setColumnCount(CEmergencyAirports::ColumnCount);
    auto* header = new QTreeWidgetItem;
    for (int column = 0; column < CEmergencyAirports::ColumnCount; ++column) {
        header->setText(column, QString::fromLatin1(kAirportColumns[column].title));
        header->setTextAlignment(column, kAirportColumns[column].alignment | Qt::AlignVCenter);
    }
    m_pList->setHeaderItem(header);
    for (int column = 0; column < CEmergencyAirports::ColumnCount; ++column)
        m_pList->setColumnWidth(column, kAirportColumns[column].width);
    // Every runway length and airport type whole: cut to "1190..." a runway
    // of 11,901 ft reads as one of 1,190 ft, "No Ser..." as anything.
    const QFontMetrics metrics(m_pList->font());
    // Only ever widens: the result is the larger of the present width and the widest text plus the
    // margin.
    const auto widenToFit = [&](int column, std::initializer_list<std::string> texts) {
        int widthPx = m_pList->columnWidth(column);
        for (const std::string& text : texts)
            widthPx = std::max(widthPx, metrics.horizontalAdvance(ToQString(text)) + CListCtrlEx::kColumnMargin);
        m_pList->setColumnWidth(column, widthPx);
    };
    // 99999 stands in for the widest five-digit runway length, and 0 gives the text shown for a
    // length of zero.
    widenToFit(CEmergencyAirports::RunwayColumn, {RunwayLengthText(99999, " ft"), RunwayLengthText(0)});
    widenToFit(CEmergencyAirports::TypeColumn,
               {CEmergencyAirports::TypeText(CAirportListBase::kControlled),
                CEmergencyAirports::TypeText(CAirportListBase::kServices),
                CEmergencyAirports::TypeText(CAirportListBase::kPrivate), CEmergencyAirports::TypeText(0)});
    // A tree widget's header does not report clicks unless it is made clickable, and the sorting
    // below depends on them.
    m_pList->header()->setSectionsClickable(true);
    // A stretched last column would report more than its own width, and LayoutControls adds up
    // these widths.
    m_pList->header()->setStretchLastSection(false);
    QObject::connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Taken before the sort, as ShowRows clears the list and the selection with it.
        const std::string selected = SelectedIdent();
        m_airports.SortByColumn(column);
        ShowRows(selected);
    });
    QObject::connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { HighlightSelection(); });
    QObject::connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
        if (CWaypoint* airport = SelectedAirport()) {
            m_pChosen = std::make_unique<CWaypoint>();
            m_pChosen->CopyFrom(*airport);
            EndDialog(IDOK);
        }
    });

    m_pLand->setDefault(true);
    QObject::connect(m_pLand, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_pCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    QObject::connect(m_pInfo, &QPushButton::clicked, this, [this] { OnInfo(); });
    QObject::connect(m_pFilter, &QPushButton::clicked, this, [this] { OnFilter(); });
    // Refresh starts over with the first row selected, unlike RefreshAirports, which keeps the
    // selection.
    QObject::connect(m_pRefresh, &QPushButton::clicked, this, [this] { FillList(); });
    setSizeGripEnabled(true);
}

// Defined here because destroying the unique_ptr member needs the complete CWaypoint type.
CEmergencyLandDlg::~CEmergencyLandDlg() = default;

void CEmergencyLandDlg::OnInitDialog()
{
    setGeometry(25, 100, 218, 365);
    // The editor is looked at only once, so SetFilterEditor has to be called before the dialog
    // opens.
    m_pFilter->setEnabled(static_cast<bool>(m_editFilter));
    FillList();
    raise();
}

// Without a position source the search starts from a default CChartPoint. The first row is
// selected after ShowRows has lifted its signal block, so this selection also sends the highlight.
void CEmergencyLandDlg::FillList()
{
    m_airports.Fill(m_aircraft ? m_aircraft() : CChartPoint());
    ShowRows({});
    if (m_pList->topLevelItemCount() > 0)
        m_pList->setCurrentItem(m_pList->topLevelItem(0));
}

void CEmergencyLandDlg::RefreshAirports()
{
    // By identifier: the selected airport may be gone after the refresh.
    const std::string selected = SelectedIdent();
    // Without a position source the model's last reference point is used again.
    m_airports.Refresh(m_aircraft ? m_aircraft() : m_airports.GetReference());
    ShowRows(selected);
    // The earlier airport has dropped out, or none was selected, so the first row takes its place.
    if (!SelectedAirport() && m_pList->topLevelItemCount() > 0)
        m_pList->setCurrentItem(m_pList->topLevelItem(0));
}

std::string CEmergencyLandDlg::SelectedIdent() const
{
    const CWaypoint* airport = SelectedAirport();
    return airport ? airport->GetIdent() : std::string();
}

void CEmergencyLandDlg::ShowRows(const std::string& selectedIdent)
{
    // Clearing the list and setting the current item would each report a selection change;
    // blocked, they lead to the single highlight at the end.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (CWaypoint* airport : m_airports.GetRows()) {
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < CEmergencyAirports::ColumnCount; ++column) {
            item->setText(column, QString::fromLatin1(m_airports.CellText(*airport, column)));
            item->setTextAlignment(column, kAirportColumns[column].alignment | Qt::AlignVCenter);
        }
        // A long name is shortened in the airport column: the tip has it whole.
        item->setToolTip(CEmergencyAirports::NameColumn, item->text(CEmergencyAirports::NameColumn));
        // SelectedAirport reads this pointer back, from the same column and role.
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(airport)));
        // The item has to be in the list before it can be made current.
        m_pList->addTopLevelItem(item);
        if (!selectedIdent.empty() && airport->GetIdent() == selectedIdent)
            m_pList->setCurrentItem(item);
    }
    HighlightSelection();
}

CWaypoint* CEmergencyLandDlg::SelectedAirport() const
{
    // The list allows a single selection, so the first entry is the only one.
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<CWaypoint*>(selected.front()->data(0, Qt::UserRole).value<void*>());
}

void CEmergencyLandDlg::HighlightSelection()
{
    if (CWaypoint* airport = SelectedAirport()) {
        // The receiver gets the address of a local variable, valid only during the call, so it has
        // to copy the position if it wants to keep it.
        CChartPoint position = airport->GetPosition();
        AppNotify(NOTIFY_EMERGENCY_HIGHLIGHT, &position);
    }
}

void CEmergencyLandDlg::OnOK()
{
    CWaypoint* airport = SelectedAirport();
    if (!airport)
        return;
    // The caller gets a copy of its own, which does not depend on the model's rows. It has to be
    // stored before EndDialog, since TakeChosenAirport is called after the dialog closes.
    m_pChosen = std::make_unique<CWaypoint>();
    m_pChosen->CopyFrom(*airport);
    CChartPoint position = m_pChosen->GetPosition();
    AppNotify(NOTIFY_EMERGENCY_HIGHLIGHT, &position);
    EndDialog(IDOK);
}

void CEmergencyLandDlg::OnCancel()
{
    AppNotify(NOTIFY_EMERGENCY_CLEAR);
    EndDialog(IDCANCEL);
}

void CEmergencyLandDlg::OnInfo()
{
    CInfoDlg::ShowModal(SelectedAirport(), this);
}

void CEmergencyLandDlg::OnFilter()
{
    // Nothing is searched again unless the editor reports a change. The box is reset before the
    // fill, and the selection returns to the first row.
    if (m_editFilter && m_editFilter()) {
        m_airports.ResetBox();
        FillList();
    }
}

void CEmergencyLandDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    int width = event->size().width();
    int height = event->size().height();
    if (width < kMinClientWidth || height < kMinClientHeight) {
        width = std::max(width, kMinClientWidth);
        height = std::max(height, kMinClientHeight);
        // This resize brings another resize event, but the corrected size passes the test above,
        // so it ends there. A size of 180 by 300, for example, becomes 210 by 300.
        resize(width, height);
    }
    LayoutControls(width, height);
}

void CEmergencyLandDlg::LayoutControls(int width, int height)
{
    // The list ends 70 above the bottom edge and the buttons start at 65, which leaves a gap of 5.
    m_pList->setGeometry(10, 10, width - 20, height - 80);
    // The airport column takes what the others and the frame leave, at
    // least its own width.
    int reservedPx = 40;
    // Uses the present widths, so columns widened in the constructor or dragged by the pilot count
    // in full.
    for (int column = 1; column < CEmergencyAirports::ColumnCount; ++column)
        reservedPx += m_pList->columnWidth(column);
    // With the starting widths, 60 + 60 + 60 + 75 + 40 reserves 295: a dialog 500 wide gives the
    // airport column 205, while one 218 wide is below 422 and gives it 126.
    m_pList->setColumnWidth(0, width < reservedPx + 127 ? 126 : width - reservedPx);
    // One button width, capped at 90. At a width of 218 it is 188 / 4 = 47: the left pair starts
    // at 10, the middle pair at 62, and the land button covers 114 to 208, twice as wide and two
    // rows high.
    const int a = width < 391 ? (width - 30) / 4 : 90;
    m_pInfo->setGeometry(width - 4 * a - 20, height - 65, a, 25);
    m_pFilter->setGeometry(width - 4 * a - 20, height - 35, a, 25);
    m_pRefresh->setGeometry(width - 3 * a - 15, height - 65, a, 25);
    m_pCancel->setGeometry(width - 3 * a - 15, height - 35, a, 25);
    m_pLand->setGeometry(width - 2 * a - 10, height - 65, 2 * a, 55);
}
