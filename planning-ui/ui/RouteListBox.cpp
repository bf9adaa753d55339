/*
 * Draws the trip as rows and turns mouse gestures into a selection kept in the trip's waypoints,
 * not in the Qt list. The list items are empty and serve just to give the scroll bar its range;
 * paintEvent reads the text, icons and highlight from the trip. Mouse handlers record a press
 * point and a current point, and UpdateSelection hands both to CRouteListRows to mark the span.
 * Menu choices and forwarded notifications meet in OnMenuCommand, which acts on the first selected
 * point. After the trip gains or loses points, Refill has to run so that the scroll range matches.
 */
#include "RouteListBox.h"

#include "ApproachPlates.h"
#include "CmdUI.h"
#include "Edition.h"
#include "EntireRouteList.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "IApplication.h"
#include "IconList.h"
#include "InfoDlg.h"
#include "LandAirportDlg.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "SearchDlg.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTransform>

namespace {

constexpr const char* kInsertIcon = "insertat.png";

// The room left of the rows in one edition; the active point's arrow is drawn at x 0, so there it
// has this strip to itself.
int LeftMargin()
{
    return g_nEdition == EDITION_MAPCRATE_PRO ? 25 : 0;
}

} // namespace

CRouteListBox::CRouteListBox(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    // Scrolling by item makes the scroll bar value the index of the top row. Painting and hit
    // testing both use it that way and would go wrong with pixel scrolling.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt's own selection stays off, since the selected state belongs to the waypoints.
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(false);
}

// Defined here because QMenu is only declared in the header, and unique_ptr needs the whole type
// to delete it.
CRouteListBox::~CRouteListBox() = default;

void CRouteListBox::SetTrip(CEntireRouteList* trip)
{
    m_pTrip = trip;
    // The row helper is bound to one trip, so it is built anew with each trip and dropped when
    // there is none.
    m_pRows = trip ? std::make_unique<CRouteListRows>(*trip) : nullptr;
    Refill();
}

void CRouteListBox::Refill()
{
    clear();
    for (int row = 0; m_pRows && row < m_pRows->GetRowCount(); ++row) {
        auto* item = new QListWidgetItem(this);
        item->setSizeHint(QSize(0, CRouteListRows::kRowHeight));
    }
    viewport()->update();
}

// The base class is not called, so the empty items are never drawn. The loop starts at the top
// visible row and leaves it to DrawRow to skip those below the viewport.
void CRouteListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    if (!m_pRows)
        return;
    for (int row = verticalScrollBar()->value(); row < m_pRows->GetRowCount(); ++row)
        DrawRow(painter, row);
}

void CRouteListBox::DrawRow(QPainter& painter, int row)
{
    // With the scroll bar at 3, row 5 is drawn two row heights down.
    const int y = (row - verticalScrollBar()->value()) * CRouteListRows::kRowHeight;
    if (y < 0 || y > viewport()->height())
        return;
    const int margin = LeftMargin();
    const int point = m_pRows->PointOfRow(row);
    const CGDImage* mark = m_pIcons ? m_pIcons->FindImage(kInsertIcon) : nullptr;
    // A negative point means the insertion row, which has no waypoint and shows just the mark, at
    // 75 or, past the 25 pixel margin, at 100.
    if (point < 0) {
        if (mark)
            painter.drawImage(margin == 0 ? 75 : 100, y, GDImageToQImage(*mark, mark->GetTransparentColor()));
        return;
    }
    const CWaypoint& waypoint = *m_pTrip->GetWaypointAt(point);
    const bool selected = waypoint.IsSelected() != 0;
    const QColor background = selected ? palette().color(QPalette::Highlight) : QColor(Qt::white);
    const QColor text = selected ? palette().color(QPalette::HighlightedText) : QColor(Qt::black);
    const QRect rect(margin, y, viewport()->width() - margin, CRouteListRows::kRowHeight);
    painter.fillRect(rect, background);
    const std::string icon = CRouteListRows::RowIcon(waypoint);
    if (const CGDImage* picture = m_pIcons && !icon.empty() ? m_pIcons->FindImage(icon) : nullptr) {
        const QImage image = GDImageToQImage(*picture, picture->GetTransparentColor());
        painter.drawImage(QRect(margin + 2, y + 1, 14, 14), image);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(selected);
    painter.setFont(font);
    painter.setPen(text);
    // The icon ends 16 pixels past the margin (2 + 14), so text starting at 20 clears it.
    painter.drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     ToQString(CRouteListRows::RowText(waypoint)));
    // The device is asked last, and so only for the row of the active point.
    if (mark && m_deviceActive && point == m_pTrip->GetActiveIndex() && m_deviceActive()) {
        const QImage arrow = GDImageToQImage(*mark, mark->GetTransparentColor());
        painter.drawImage(0, y, arrow.transformed(QTransform().rotate(180)));
    }
}

// Marks the points between the press and the current position as selected. The result tells
// whether the insertion row was hit, and is false without a trip.
bool CRouteListBox::UpdateSelection()
{
    if (!m_pRows)
        return false;
    const bool onInsertionRow = m_pRows->SelectSpan(m_pressPoint.y(), m_currentPoint.y(), verticalScrollBar()->value(),
                                                    viewport()->height());
    viewport()->update();
    return onInsertionRow;
}

void CRouteListBox::mousePressEvent(QMouseEvent* event)
{
    // Both ends start at the same place, so a press alone spans no distance; a left drag then
    // moves only the current end.
    m_pressPoint = m_currentPoint = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_bDragging = true;
    else if (event->button() == Qt::RightButton)
        m_bRightDown = true;
    UpdateSelection();
}

void CRouteListBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_bDragging) {
        // Selecting and repainting again is needed only when the pointer enters another row, so
        // the y positions are compared as row numbers.
        const bool rowChanged = at.y() / CRouteListRows::kRowHeight != m_currentPoint.y() / CRouteListRows::kRowHeight;
        m_currentPoint = at;
        if (rowChanged)
            UpdateSelection();
    } else if (m_bRightDown) {
        // With the right button both ends move, so the selection follows the pointer and does not
        // grow.
        m_pressPoint = m_currentPoint = at;
        UpdateSelection();
    }
}

void CRouteListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bDragging) {
        m_bDragging = false;
        m_currentPoint = event->position().toPoint();
        // A click on the insertion row asks for a point to add there.
        if (UpdateSelection()) {
            CSearchDlg search(this);
            search.DoModal();
        }
    } else if (event->button() == Qt::RightButton && m_bRightDown) {
        m_bRightDown = false;
        m_pressPoint = m_currentPoint = event->position().toPoint();
        // The selection must be up to date before the menu is built, as the menu describes the
        // first selected point. popup returns at once, which is why m_pMenu keeps the menu alive.
        UpdateSelection();
        if (QMenu* menu = BuildContextMenu())
            menu->popup(viewport()->mapToGlobal(m_currentPoint));
    }
}

void CRouteListBox::OnAppNotify(int code, void* data)
{
    // Every code arrives here with its own kind of data, so this pointer may be used only under
    // the NOTIFY_UPDATE_ codes.
    auto* cmdUI = static_cast<CCmdUI*>(data);
    switch (code) {
    case NOTIFY_ROUTE_INSERT_AFTER:
        OnMenuCommand(kInsertAfter);
        break;
    case NOTIFY_ROUTE_INSERT_BEFORE:
        OnMenuCommand(kInsertBefore);
        break;
    case NOTIFY_ROUTE_LOCATE:
        OnMenuCommand(kCenterOnMap);
        break;
    case NOTIFY_UPDATE_INSERT_AFTER:
        if (cmdUI)
            cmdUI->Enable(true);
        break;
    case NOTIFY_UPDATE_INSERT_BEFORE:
    case NOTIFY_UPDATE_LOCATE:
        if (cmdUI)
            cmdUI->Enable(SelectedCount() == 1);
        break;
    default:
        break;
    }
}

int CRouteListBox::FirstSelectedPoint() const
{
    // The :: is needed because this member hides the free function of the same name.
    return m_pTrip ? ::FirstSelectedPoint(*m_pTrip) : -1;
}

int CRouteListBox::SelectedCount() const
{
    int count = 0;
    for (int i = 0; m_pTrip && i < m_pTrip->GetWaypointCount(); ++i)
        count += m_pTrip->GetWaypointAt(i)->IsSelected() != 0;
    return count;
}

QMenu* CRouteListBox::BuildContextMenu()
{
    m_pMenu.reset();
    const int index = FirstSelectedPoint();
    if (index < 0)
        return nullptr;
    const CWaypoint& point = *m_pTrip->GetWaypointAt(index);
    const int type = point.GetType();
    m_pMenu = std::make_unique<QMenu>(this);
    QMenu* menu = m_pMenu.get();
    // The action carries only the id; OnMenuCommand looks up the selected point again when the
    // entry is chosen.
    const auto add = [this](QMenu* to, const char* text, int id, bool enabled) {
        QAction* action = to->addAction(QString::fromLatin1(text));
        action->setData(id);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, id] { OnMenuCommand(id); });
    };
    add(menu, "Set Insert Before", kInsertBefore, true);
    menu->addSeparator();
    add(menu, "Center on Map", kCenterOnMap, true);
    menu->addSeparator();
    add(menu, "Waypoint Information", kInformation, true);
    QMenu* more = menu->addMenu(QStringLiteral("Additional Information"));
    const bool facility = type == CWaypoint::kAirport || type == CWaypoint::kVOR || type == CWaypoint::kNDB;
    const std::string webInfo = std::string(GetEditionInfo(g_nEdition, false).title) + " Info";
    add(more, webInfo.c_str(), kWebInfo, facility);
    add(more, "Vidavu Verev", kDirectory, type == CWaypoint::kAirport);
    menu->addSeparator();
    if (HasApproachPlates(&point, false))
        add(menu, "View Approaches", kApproaches, true);
    else
        add(menu, "No Approaches", kApproaches, false);
    // Stops and deletions are the main view's work: the entries ask it by
    // notification, and it acts on the selection.
    if (g_nEdition == EDITION_AURIFAL_PLUS || g_nEdition == EDITION_MAPCRATE_PRO) {
        // Airports and user points can be stops themselves, but the two ends of the trip get no
        // entry: of five points, indexes 1 to 3 offer it. Other kinds offer a landing nearby.
        const bool stopKind = type == CWaypoint::kAirport || type == CWaypoint::kUserPoint;
        if (!stopKind) {
            menu->addSeparator();
            add(menu, "Land Nearby", kLandNearby, true);
        } else if (index > 0 && index < m_pTrip->GetWaypointCount() - 1) {
            menu->addSeparator();
            add(menu, m_pTrip->IsLegEndPoint(index) ? "Don't Land" : "Land", kLand, true);
        }
    }
    menu->addSeparator();
    add(menu, "Delete", kDelete, true);
    menu->addSeparator();
    add(menu, "Set Insert After", kInsertAfter, true);
    return menu;
}

void CRouteListBox::OnMenuCommand(int id)
{
    // The index is -1 without a trip or a selection, so the trip is not touched and point stays
    // null.
    const int index = FirstSelectedPoint();
    CWaypoint* point = index >= 0 ? m_pTrip->GetWaypointAt(index) : nullptr;
    switch (id) {
    case kInsertBefore:
        if (point)
            m_pTrip->SetInsertIndex(index);
        Refill();
        break;
    case kInsertAfter:
        // For the point at index 2, inserting after sets 3, where inserting before sets 2.
        if (point)
            m_pTrip->SetInsertIndex(index + 1);
        Refill();
        NotifyApplication(NOTIFY_ROUTE_CHANGED, nullptr);
        break;
    case kCenterOnMap:
        if (point) {
            // The receiver gets the address of a local, valid only during the call, so it must
            // copy what it wants to keep; the same holds for the identifier sent to the directory.
            CChartPoint position = point->GetPosition();
            NotifyApplication(NOTIFY_LOCATE_ON_MAP, &position);
        }
        break;
    case kInformation:
        CInfoDlg::ShowModal(point, this);
        break;
    case kWebInfo:
        if (point)
            NotifyApplication(NOTIFY_SHOW_WEB_INFO, point);
        break;
    case kDirectory:
        if (point) {
            std::string ident = point->GetIdent();
            NotifyApplication(NOTIFY_DIRECTORY_SHOW_AIRPORT, &ident);
        }
        break;
    case kApproaches:
        if (point)
            NotifyApplication(NOTIFY_SHOW_APPROACHES, point);
        break;
    case kLandNearby:
        LandNearbySelectedPoint(*m_pTrip, this);
        break;
    case kLand:
        NotifyApplication(NOTIFY_ROUTE_LAND_AT, nullptr);
        break;
    case kDelete:
        NotifyApplication(NOTIFY_ROUTE_DELETE, nullptr);
        break;
    default:
        break;
    }
}
