/*
 * Lays an overview map and a chart viewer over the same area and shows one of them by the scale
 * choice, whose row 0 is the overview. Toolbar buttons move an index along the route and map
 * clicks give a free point; both end in CentreOn, which keeps the point and hands it to the viewer
 * with the current chart type. Changing the type reuses the kept point. RecalcLayout derives
 * positions and visibility from the scale choice and from whether charts were found at
 * construction.
 */
#include "TabRasterChartRightPane.h"

#include "AppMessages.h"
#include "ChartGlobals.h"
#include "DisplayChartWnd.h"
#include "DisplayMapPrefs.h"
#include "EntireRouteList.h"
#include "MapRasterWnd.h"
#include "NoChartsWnd.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "RasterList.h"
#include "ShellGlobals.h"
#include "ToolBarWnd.h"
#include "Waypoint.h"

#include <QComboBox>

namespace {

struct SButton {
    int id;
    const char* image;
    const char* tooltip;
};
constexpr SButton kRasterChartButtons[] = {
    {CTabRasterChartRightPane::kCmdDeparture, "depraster.png", "Center On Departure"},
    {CTabRasterChartRightPane::kCmdPrevious, "prevraster.png", "Center On Previous Waypoint"},
    {CTabRasterChartRightPane::kCmdNext, "nextraster.png", "Center On Next Waypoint"},
    {CTabRasterChartRightPane::kCmdDestination, "destraster.png", "Center On Destination"},
};
constexpr const char* kScales[] = {"Overview", "Scale 1", "Scale 2", "Scale 3", "Scale 4", "Scale 5"};
constexpr int kScaleFive = 5;

// The viewer's zoom level of a scale choice: "Scale 1" the smallest (4) ..
// "Scale 5" full size (0); the overview keeps 0.
int ViewerZoomOf(int scale)
{
    // Row 2, "Scale 2", gives 5 - 2 = 3, and row 5 gives 0, the same zoom as row 0.
    return scale == 0 ? 0 : kScaleFive - scale;
}

} // namespace

CTabRasterChartRightPane::CTabRasterChartRightPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pOverviewSettings(std::make_unique<CDisplayMapPrefs>(nullptr))
{
    const CRasterList* charts = theRasterList.load();
    // A list that is not there counts as an empty one. The flag is set only here, so the pane
    // keeps this answer for its lifetime.
    m_noCharts = !charts || charts->GetSize() == 0;

    m_pOverview = new CMapRasterWnd(this);
    m_pOverview->setObjectName("RasteWnd");
    m_pOverview->SetDisplayPrefs(m_pOverviewSettings.get());
    m_pOverview->SetZoomLevel(1, false, true);
    m_pViewer = new CDisplayChartWnd(this);
    m_pViewer->setObjectName("RasterMap");
    m_pViewer->hide();

    m_pToolBar = new CToolBarWnd(FindShellIcon("toolbarbackground.png"), this);
    m_pToolBar->setObjectName("ToolBarWnd");
    for (const SButton& button : kRasterChartButtons)
        m_pToolBar->AddButton(FindShellIcon(button.image), button.id, button.tooltip);
    m_pToolBar->SetClickHandler([this](int id) { OnToolBarButton(id); });

    m_pKindChoice = new QComboBox(this);
    m_pKindChoice->setObjectName(QString::number(kKindChoiceId));
    // Kinds without charts are skipped, so a row number is not a kind; the kind travels as the
    // item's data and ApplyChartType reads it from there.
    for (int kind = CRasterList::kSectional; kind <= CRasterList::kTerminalArea; ++kind)
        if (charts && charts->HasChartsOfKind(CRasterList::KindWord(kind)))
            m_pKindChoice->addItem(ToQString(CRasterList::KindName(kind)), kind);
    m_pPlaceholder = new CNoChartsWnd(this);
    m_pPlaceholder->SetProgramContent("NoRasters.jpg", 520, "forward.php?id=160",
                                      "No raster charts are installed. Upgrade shows the data updates that add them.");
    m_pScaleChoice = new QComboBox(this);
    m_pScaleChoice->setObjectName(QString::number(kScaleChoiceId));
    for (const char* scale : kScales)
        m_pScaleChoice->addItem(scale);
    // The activated signal comes from the user's choice, not from setCurrentIndex. Code that
    // changes the scale row must therefore call ApplyScale itself, and a row set to match the
    // viewer's zoom does not send that zoom back to the viewer.
    connect(m_pKindChoice, &QComboBox::activated, this, [this] { ApplyChartType(); });
    connect(m_pScaleChoice, &QComboBox::activated, this, [this] { ApplyScale(); });
}

CTabRasterChartRightPane::~CTabRasterChartRightPane()
{
    // The overview reads its settings while it closes; Qt would delete it
    // only after those settings are gone.
    delete m_pOverview;
}

void CTabRasterChartRightPane::showEvent(QShowEvent* event)
{
    CSplitDialog::showEvent(event);
    // Qt sends a show event each time the pane reappears; the flag keeps later ones from moving
    // the viewer back to the start of the route.
    if (m_started)
        return;
    // The trip has arrived by now: the viewer starts on its first point.
    m_started = true;
    RecalcLayout();
    m_routePointIndex = 0;
    CentreOnRoutePoint();
    // Comes after the centring because it shows the kept centre again, now with the kind of the
    // current row instead of the initial type 0.
    ApplyChartType();
}

void CTabRasterChartRightPane::CentreOn(const CChartPoint& point)
{
    m_center = point;
    // Latitude and longitude both 0 stand for no point, the initial value of the centre. Such a
    // point is kept but never sent to the viewer; a point with just one of them 0 is shown.
    if (point.GetLatitude() != 0 || point.GetLongitude() != 0)
        m_pViewer->ShowChartAt(point, m_chartType);
}

void CTabRasterChartRightPane::CentreOnRoutePoint()
{
    const CEntireRouteList* route = GetRoute();
    // An empty route fails this test with index 0, and so does an index past the end of a route
    // that has become shorter; the viewer then stays where it is.
    if (route && m_routePointIndex < route->GetWaypointCount())
        CentreOn(route->GetWaypointAt(m_routePointIndex)->GetPosition());
}

void CTabRasterChartRightPane::ApplyChartType()
{
    // Without installed kinds the box has no rows and its current index is -1, so there is no kind
    // to read.
    if (m_pKindChoice->currentIndex() < 0)
        return;
    m_chartType = m_pKindChoice->currentData().toInt();
    CentreOn(m_center);
    m_pOverview->SetChartType(m_chartType);
}

void CTabRasterChartRightPane::ApplyScale()
{
    m_pViewer->SetZoomLevel(ViewerZoomOf(m_pScaleChoice->currentIndex()));
    RecalcLayout();
}

void CTabRasterChartRightPane::LeaveOverview()
{
    // A scale the user has already chosen is kept; only the overview gives way, to full size.
    if (m_pScaleChoice->currentIndex() != 0)
        return;
    m_pScaleChoice->setCurrentIndex(kScaleFive);
    ApplyScale();
}

void CTabRasterChartRightPane::OnToolBarButton(int commandId)
{
    const CEntireRouteList* route = GetRoute();
    // With four waypoints this is 3, so Next on the last point stays at min(3, 4) = 3. A missing
    // or empty route gives 0.
    const int last = route ? std::max(0, route->GetWaypointCount() - 1) : 0;
    switch (commandId) {
    case kCmdDeparture: m_routePointIndex = 0; break;
    case kCmdPrevious: m_routePointIndex = std::max(0, m_routePointIndex - 1); break;
    case kCmdNext: m_routePointIndex = std::min(last, m_routePointIndex + 1); break;
    case kCmdDestination: m_routePointIndex = last; break;
    default: return;
    }
    LeaveOverview();
    CentreOnRoutePoint();
}

void CTabRasterChartRightPane::OnMapMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_RASTER_MAP_CLICKED || !wParam)
        return;
    // The message carries the address of the clicked point. Centring comes first so that the test
    // below sees its result: if the viewer holds no chart afterwards, the overview stays open.
    CentreOn(*reinterpret_cast<const CChartPoint*>(wParam));
    if (m_pViewer->GetChart())
        LeaveOverview();
}

int CTabRasterChartRightPane::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_SHOW_ROUTE:
        m_routePointIndex = 0;
        CentreOnRoutePoint();
        break;
    case NOTIFY_MAP_VIEW_CHANGED:
        // The reverse of ViewerZoomOf: zoom 4 selects row 1 and zoom 0 selects row 5, never the
        // overview. Zooms outside 0 to 4 have no row and leave the choice alone.
        if (const int zoom = m_pViewer->GetZoomLevel(); zoom >= 0 && zoom <= 4)
            m_pScaleChoice->setCurrentIndex(kScaleFive - zoom);
        break;
    default:
        break;
    }
    // Both windows get the notification, but only the viewer's answer is returned.
    m_pOverview->OnAppNotify(code, data);
    return m_pViewer->OnAppNotify(code, data);
}

void CTabRasterChartRightPane::resizeEvent(QResizeEvent* event)
{
    CSplitDialog::resizeEvent(event);
    RecalcLayout();
}

void CTabRasterChartRightPane::RecalcLayout()
{
    // A pane lower than the control strip gets an area of height 0 instead of a negative one.
    const QRect below(0, kTopStripPx, width(), std::max(0, height() - kTopStripPx));
    m_pPlaceholder->setGeometry(rect());
    m_pPlaceholder->setVisible(m_noCharts);
    m_pViewer->setGeometry(below);
    m_pOverview->setGeometry(below);
    const int toolBarWidth = m_pToolBar->GetTotalWidth();
    m_pToolBar->setGeometry(0, 4, toolBarWidth, 30);
    // With a toolbar 100 pixels wide this box spans 105 to 190, and the kind box starts at 190,
    // right beside it.
    m_pScaleChoice->setGeometry(toolBarWidth + 5, 4, 85, 22);
    m_pKindChoice->setGeometry(toolBarWidth + 90, 4, 100, 22);
    const bool overview = m_pScaleChoice->currentIndex() == 0;
    for (QWidget* control : {static_cast<QWidget*>(m_pToolBar), static_cast<QWidget*>(m_pScaleChoice),
                             static_cast<QWidget*>(m_pKindChoice)})
        control->setVisible(!m_noCharts);
    m_pViewer->setVisible(!m_noCharts && !overview);
    m_pOverview->setVisible(!m_noCharts && overview);
    update();
}
