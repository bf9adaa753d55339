/*
 * Keeps a list of the points nearest the aircraft, its rows on screen and a copy of the selected
 * point. Search empties the results, fills them for the current filter, rebuilds the rows and then
 * settles the selection. Between searches a GPS fix only sorts and rewrites what was found. The
 * timer runs from the page being shown until it is left, when the selection is handed to the
 * in-flight status. Row i of the list control stands for entry i of m_results, so both must change
 * together.
 */
#include "NearestListWnd.h"

#include "CockpitMessages.h"
#include "CockpitSources.h"
#include "CockpitWindowCodes.h"
#include "Course.h"
#include "GreatCircle.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "InflightStatus.h"
#include "MovingMapCtrl.h"
#include "NearestSearch.h"
#include "NotifyCodes.h"
#include "TabCtrlEx.h"
#include "Waypoint.h"

#include <QTimer>

#include <cstdio>

namespace {

constexpr int kFilterHeight = 40;
// Indexed by filter number, so it needs a name for each of the nearest::kFilterCount filters, in
// their order.
constexpr const char* kFilterNames[] = {"All", "Apt", "VOR", "NDB", "INTR", "User"};

std::string FormatNumber(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

CNearestListWnd::CNearestListWnd(QWidget* parent) : CTileDialog(parent)
{
    setObjectName("NearestListWnd");
    m_pList = new CInflightListCtrl(this, kListId);
    m_pList->SetColorScheme(1);
    m_pList->SetColumnCount(5);
    for (const auto& [column, width] : {std::pair{0, 40}, {1, 30}, {2, 80}, {3, 110}, {4, 40}})
        m_pList->SetColumnWidth(column, width);
    m_pList->SetColumnFormat(2, Qt::AlignRight);
    m_pList->SetColumnFormat(3, Qt::AlignRight);
    m_pList->SetStretchColumn(1);
    // Only a tap on a row sets m_pilotsChoice; Select alone does not, as Search uses it for the
    // nearest airport too.
    m_pList->SetNotifyHandler([this](const SInflightListNotify&) {
        if (m_pList->GetSelectedIndex() >= 0) {
            Select(m_pList->GetSelectedIndex());
            m_pilotsChoice = true;
        }
    });
    m_pFilters = new CTabCtrlEx(this);
    m_pFilters->setObjectName(QString::number(kFiltersId));
    // Each tab carries 5101 plus its filter: VOR, filter 2, has 5103, and the command handler
    // subtracts 5101 again.
    for (int filter = 0; filter < nearest::kFilterCount; ++filter)
        m_pFilters->AddTab(kFilterNames[filter], kFirstFilter + filter);
    m_pFilters->SelectTab(0);
    m_pFilters->SetCommandHandler([this](int value) { SetFilter(value - kFirstFilter); });
    m_pRefresh = new QTimer(this);
    m_pRefresh->setInterval(kRefreshMs);
    connect(m_pRefresh, &QTimer::timeout, this, [this] { Search(); });
}

CNearestListWnd::~CNearestListWnd()
{
    m_results.DeleteAll();
}

bool CNearestListWnd::IsRefreshing() const
{
    return m_pRefresh->isActive();
}

void CNearestListWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_GPS_POSITION:
        // A fix does not search again, so points newly in reach wait for the next timed search.
        UpdateBearings();
        break;
    case inflight::kNearest:
        // Dropping the pilot's choice first lets the search go back to the nearest airport.
        m_pilotsChoice = false;
        Search();
        break;
    case inflight::kPageShown:
        m_pilotsChoice = false;
        // Searched at once, as the timer first fires only 15 seconds after its start.
        Search();
        m_pRefresh->start();
        break;
    case inflight::kPageLeft:
        // The status gets the selected point, or null when none has been selected yet.
        if (data)
            static_cast<CInflightStatus*>(data)->SetWaypoint(m_pSelected.get());
        m_pRefresh->stop();
        break;
    default:
        break;
    }
}

// A filter out of range changes nothing. The pilot's choice is kept if the new filter still lists
// it.
void CNearestListWnd::SetFilter(int filter)
{
    if (filter < 0 || filter >= nearest::kFilterCount)
        return;
    m_filter = filter;
    m_pFilters->SelectTab(filter);
    Search();
}

void CNearestListWnd::Search()
{
    // Pointers into the old results end here; m_pSelected is a copy and can still be compared
    // below.
    m_results.DeleteAll();
    CMovingMapCtrl* gps = CockpitSources().gps;
    nearest::Search(gps ? gps->GetPosition() : CChartPoint(), m_filter, m_results);
    FillRows();
    // The results come nearest first, so the first airport met is the nearest.
    int firstAirport = -1;
    for (int i = 0; i < m_results.GetSize() && firstAirport < 0; ++i)
        if (static_cast<const CWaypoint*>(m_results.GetAt(i))->GetType() == CWaypoint::kAirport)
            firstAirport = i;
    // A point the pilot tapped stays the choice while it is listed (the
    // Direct To key acts on it); else the nearest airport. Without an
    // airport the point chosen before stays the selection.
    if (m_pilotsChoice && m_pSelected) {
        for (int i = 0; i < m_results.GetSize(); ++i) {
            const auto& point = *static_cast<const CWaypoint*>(m_results.GetAt(i));
            // The points are new objects after a search, so they are matched by value. The
            // position counts as well, since an ident can be used in more than one place.
            if (point.GetIdent() == m_pSelected->GetIdent() && point.GetType() == m_pSelected->GetType() &&
                point.GetPosition().GetLatitude() == m_pSelected->GetPosition().GetLatitude() &&
                point.GetPosition().GetLongitude() == m_pSelected->GetPosition().GetLongitude()) {
                Select(i);
                return;
            }
        }
    }
    // The tapped point is no longer listed: it is forgotten, so a later search that finds it again
    // does not jump back to it.
    m_pilotsChoice = false;
    if (firstAirport >= 0)
        Select(firstAirport);
}

void CNearestListWnd::FillRows()
{
    m_pList->DeleteAllItems();
    for (int i = 0; i < m_results.GetSize(); ++i) {
        const auto& point = *static_cast<const CWaypoint*>(m_results.GetAt(i));
        AddPointRow(*m_pList, m_icons, point, 4);
        if (point.GetType() == CWaypoint::kUserPoint)
            m_pList->SetItemImage(i, 0, m_icons.PlatesIcon());
    }
    // The figures come with the rows: the next fix may be a second away, or
    // never come.
    WriteBearings();
    m_pList->RecalcLayout();
}

void CNearestListWnd::Select(int row)
{
    const auto* point = static_cast<const CWaypoint*>(m_results.GetAt(row));
    CChartPoint position = point->GetPosition();
    // The marker gets the address of a local variable, good only until Select returns.
    NotifyApp(inflight::kNearestMarker, &position);
    m_pList->SetSelectedIndex(row);
    // A copy, because the next search empties m_results. The handler runs last, so GetSelected
    // already gives it the new point.
    m_pSelected = std::make_unique<CWaypoint>();
    m_pSelected->CopyFrom(*point);
    if (m_onSelectionChanged)
        m_onSelectionChanged();
}

void CNearestListWnd::UpdateBearings()
{
    // The aircraft moves on between searches: the rows follow it in the
    // order of their distances as well as in their figures, and the row
    // chosen stays chosen.
    CMovingMapCtrl* gps = CockpitSources().gps;
    const int row = m_pList->GetSelectedIndex();
    // The entry is remembered, not its row number, because the sort moves entries: a point chosen
    // in row 2 that becomes the nearest must end up selected in row 0.
    const CObject* chosen = row >= 0 && row < m_results.GetSize() ? m_results.GetAt(row) : nullptr;
    if (!nearest::SortByDistance(gps ? gps->GetPosition() : CChartPoint(), m_results)) {
        WriteBearings();
        return;
    }
    // The order changed, so the rows are built anew and the selection set again. Setting the index
    // directly, not through Select, leaves the marker, the kept copy and the handler alone.
    FillRows();
    for (int i = 0; i < m_results.GetSize(); ++i)
        if (m_results.GetAt(i) == chosen)
            m_pList->SetSelectedIndex(i);
}

void CNearestListWnd::WriteBearings()
{
    CMovingMapCtrl* gps = CockpitSources().gps;
    const CChartPoint here = gps ? gps->GetPosition() : CChartPoint();
    // Stops at the shorter of the two lists, so no row or point is asked for that is not there.
    for (int i = 0; i < m_results.GetSize() && i < m_pList->GetItemCount(); ++i) {
        const auto* point = static_cast<const CWaypoint*>(m_results.GetAt(i));
        double distanceNm = 0;
        const double trueCourse = GreatCircleCourse(here, point->GetPosition(), distanceNm);
        // Magnetic, as every other heading of the cockpit: a true bearing
        // flown on the compass misses by the variation.
        const CCourse course(trueCourse, point->GetMagVar(), CCourse::TrueCourse);
        // Whole degrees and tenths of a mile: 87.6 is shown as 88, and 12.34 as 12.3.
        m_pList->SetItemText(i, 2, FormatNumber("%.0f\xB0", course.GetValue(CCourse::MagneticCourse)));
        m_pList->SetItemText(i, 3, FormatNumber("%.1f", distanceNm));
    }
    m_pList->update();
}

void CNearestListWnd::resizeEvent(QResizeEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    m_pFilters->setGeometry(0, 0, width(), kFilterHeight);
    m_pList->setGeometry(0, kFilterHeight, width(), height() - kFilterHeight);
}
