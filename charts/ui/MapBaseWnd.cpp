#include "MapBaseWnd.h"

#include "AllPrefs.h"
#include "AppMessages.h"
#include "BuildHeap.h"
#include "BuildImageBase.h"
#include "BuildTawsLayer.h"
#include "CoordSystem.h"
#include "CursorMgr.h"
#include "DC.h"
#include "DisplayMapPrefs.h"
#include "EntireRouteList.h"
#include "FinalDraw.h"
#include "GreatCircle.h"
#include "MapGlobals.h"
#include "MapViewRules.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "NotifyCodes.h"
#include "OGLBackgroundLayer.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "TextureTawsTile.h"
#include "ScrollBarCodes.h"
#include "WinApp.h"
#include "WindowTimers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <set>
#include <utility>

namespace {

constexpr int kBlinkIntervalMs = 500;

// Windows alive now: a build-done message for a window that has gone is dropped.
std::set<CMapBaseWnd*>& LiveWindows()
{
    static std::set<CMapBaseWnd*> windows;
    return windows;
}

// The window's trip copy keeps no aircraft choice of its own in any profile.
CRegistryProfile& NoProfile()
{
    static CRegistryProfile profile{std::string()};
    return profile;
}

// The window system's scroll bar over the pixels first .. last with a page,
// positions kept within first .. last - page + 1. The box's first pixel may
// lie before the world's: past the date line.
void SetScrollInfo(QScrollBar* bar, int first, int last, int page, int position)
{
    bar->setRange(first, std::max(first, last - page + 1));
    bar->setPageStep(std::max(1, page));
    bar->setValue(position);
}

} // namespace

CMapBaseWnd::CMapBaseWnd(QWidget* parent)
    : QWidget(parent), m_pRouteCopy(std::make_unique<CEntireRouteList>(NoProfile(), nullptr)),
      m_pSettings(new CDisplayMapPrefs), m_pRenderer(std::make_unique<CFinalDraw>()),
      m_pTimers(std::make_unique<CWindowTimers>([this](UINT id) { OnTimer(id); })),
      m_clock([] { return static_cast<long long>(std::time(nullptr)); })
{
    if (CWinApp* app = CWinApp::GetApp()) {
        m_mouseMode = app->GetProfileInt("Settings", "MapMode", kModeSelect);
        app->SetThreadMessageHandler(WM_MAP_BUILD_DONE, [](WPARAM, LPARAM window) { OnBuildDoneMessage(window); });
    }
    m_center = m_pSettings->GetCenter();

    m_pVertBar = new QScrollBar(Qt::Vertical, this);
    m_pHorzBar = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* bar : {m_pVertBar, m_pHorzBar}) {
        bar->setObjectName(QString::number(kScrollBarId));
        bar->hide();
    }
    ConnectScrollBar(m_pVertBar, Qt::Vertical);
    ConnectScrollBar(m_pHorzBar, Qt::Horizontal);
    LiveWindows().insert(this);
}

CMapBaseWnd::~CMapBaseWnd()
{
    LiveWindows().erase(this);
    if (!m_destroyed)
        CMapBaseWnd::DestroyWindow();
    if (m_ownsSettings)
        delete m_pSettings;
}

void CMapBaseWnd::ConnectScrollBar(QScrollBar* bar, Qt::Orientation orientation)
{
    ConnectScrollCodes(bar, this, [this, orientation](int code, int position) { OnScroll(orientation, code, position); });
}

void CMapBaseWnd::Notify(int code, void* data)
{
    NotifyApplication(code, data);
}

void CMapBaseWnd::SetDisplayPrefs(CDisplayMapPrefs* prefs)
{
    if (!prefs)
        return;
    if (m_ownsSettings)
        delete m_pSettings;
    m_pSettings = prefs;
    m_ownsSettings = 0;
    AdoptSettingsCentre();
}

void CMapBaseWnd::AdoptSettingsCentre()
{
    CenterOn(m_pSettings->GetCenter());
}

void CMapBaseWnd::SetMouseMode(int mode)
{
    m_mouseMode = mode;
    if (CWinApp* app = CWinApp::GetApp())
        app->WriteProfileInt("Settings", "MapMode", mode);
}

// ---- Zoom ----

int CMapBaseWnd::GetZoomLevel() const
{
    return m_pSettings->GetZoomLevel();
}

void CMapBaseWnd::ZoomIn()
{
    if (GetZoomLevel() < m_pSettings->GetZoomLevelCount())
        m_pSettings->SetZoomLevel(GetZoomLevel() + 1);
    SaveZoomLevel();
    ResetView();
    InvalidateImage();
    Notify(NOTIFY_MAP_VIEW_CHANGED);
}

void CMapBaseWnd::ZoomOut()
{
    if (GetZoomLevel() > 1)
        m_pSettings->SetZoomLevel(GetZoomLevel() - 1);
    SaveZoomLevel();
    ResetView();
    InvalidateImage();
    Notify(NOTIFY_MAP_VIEW_CHANGED);
}

void CMapBaseWnd::SaveZoomLevel()
{
    // The next start opens at the level the user chose last.
    m_keepRouteFitted = 0;
    if (!m_zoomSaveDisabled && theAllPrefs)
        theAllPrefs->Save();
}

void CMapBaseWnd::SetZoomLevel(int level, bool storeCenter, bool quiet)
{
    m_keepRouteFitted = 0;
    if (quiet) {
        m_pSettings->SetZoomLevel(level);
        ResetView();
        return;
    }
    if (!m_zoomSaveDisabled) {
        m_pSettings->SetZoomLevel(level);
        SaveZoomLevel();
    }
    ResetView();
    InvalidateImage();
    if (storeCenter)
        StoreCenter();
    Notify(NOTIFY_MAP_VIEW_CHANGED);
}

// ---- Centre and view ----

void CMapBaseWnd::SetCenterPoint(const CChartPoint& point)
{
    m_center = point;
    m_pSettings->SetCenter(point);
}

void CMapBaseWnd::CenterOn(const CChartPoint& point)
{
    StopTracking();
    m_center = point;
    m_pSettings->SetCenter(point);
    SyncView();
}

void CMapBaseWnd::ScrollToPoint(const CChartPoint& point)
{
    const POINT pixel = ProjectCentre(point);
    m_center = point;
    m_pSettings->SetCenter(point);
    const RECT client = ClientRect();
    if (client.right > 0 && client.bottom > 0) {
        SetScrollPositions(pixel);
        UpdateCenterFromScroll();
        update();
    }
}

CChartRect CMapBaseWnd::GetVisibleChartRect() const
{
    if (!m_pShownBuilder)
        return CChartRect(0, 0, 0, 0);
    const RECT client = ClientRect();
    const POINT corners[4] = {{client.left, client.top}, {client.right, client.top},
                              {client.left, client.bottom}, {client.right, client.bottom}};
    // Across the date line the corners are taken in the centre's turn of
    // longitudes, so that the area runs on past 180 degrees.
    const double middle = m_center.GetLongitude();
    const CChartPoint first = WithinHalfATurnOf(GroundPointAt(corners[0]), middle);
    double west = first.GetLongitude(), east = west, north = first.GetLatitude(), south = north;
    for (const POINT& corner : corners) {
        const CChartPoint place = WithinHalfATurnOf(GroundPointAt(corner), middle);
        west = std::min(west, place.GetLongitude());
        east = std::max(east, place.GetLongitude());
        north = std::max(north, place.GetLatitude());
        south = std::min(south, place.GetLatitude());
    }
    return CChartRect(west, east, north, south);
}

void CMapBaseWnd::CopyRoute()
{
    if (const CEntireRouteList* trip = MapGlobals().trip)
        m_pRouteCopy->CopyFrom(*trip);
    else
        m_pRouteCopy->Clear();
    update();
}

CEntireRouteList* CMapBaseWnd::RouteToDraw()
{
    if (const CEntireRouteList* trip = MapGlobals().trip)
        m_pRouteCopy->FollowFlightOf(*trip);
    return m_pRouteCopy.get();
}

RECT CMapBaseWnd::ClientRect() const
{
    return {0, 0, width(), height()};
}

RECT CMapBaseWnd::ShownArea(const RECT& client, bool turned)
{
    if (!turned)
        return client;
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    const int half = static_cast<int>(std::ceil(std::hypot(width, height) / 2));
    const int middleX = client.left + width / 2;
    const int middleY = client.top + height / 2;
    return {middleX - half, middleY - half, middleX + half, middleY + half};
}

POINT CMapBaseWnd::UnrotatedPoint(POINT windowPoint) const
{
    if (m_pShownBuilder)
        if (const CRotatedCoordSystem* view = m_pSettings->GetViewCoordSystem())
            view->RotateToView(windowPoint);
    return windowPoint;
}

POINT CMapBaseWnd::PicturePixelAt(POINT windowPoint) const
{
    const POINT p = UnrotatedPoint(windowPoint);
    return {p.x + m_scrollOrigin.x, p.y + m_scrollOrigin.y};
}

POINT CMapBaseWnd::PicturePixelShownAt(POINT windowPoint) const
{
    POINT p = windowPoint;
    if (m_pShownBuilder)
        if (const CRotatedCoordSystem* view = m_pSettings->GetViewCoordSystem())
            view->RotatePixelMiddleToView(p);
    return {p.x + m_scrollOrigin.x, p.y + m_scrollOrigin.y};
}

CChartPoint CMapBaseWnd::GroundPointAt(POINT windowPoint) const
{
    return m_pShownBuilder->PixelToPoint(PicturePixelAt(windowPoint));
}

POINT CMapBaseWnd::WindowPointOf(const CChartPoint& place) const
{
    const POINT pixel = m_pShownBuilder->PointToPixel(place);
    POINT windowPoint{pixel.x - m_scrollOrigin.x, pixel.y - m_scrollOrigin.y};
    if (const CRotatedCoordSystem* view = m_pSettings->GetViewCoordSystem())
        view->RotateFromView(windowPoint);
    return windowPoint;
}

std::optional<CChartPoint> CMapBaseWnd::CentreKeepingInView(const CChartPoint& aircraft) const
{
    const POINT shown = WindowPointOf(aircraft);
    POINT ahead = shown;
    if (!KeepInView(shown, ClientRect(), ahead))
        return std::nullopt;
    return GroundPointAt(ahead);
}

int CMapBaseWnd::GetHorizontalPosition() const
{
    return m_pHorzBar->value();
}

int CMapBaseWnd::GetVerticalPosition() const
{
    return m_pVertBar->value();
}

POINT CMapBaseWnd::CentrePixelFromScroll() const
{
    return {m_pHorzBar->value() + width() / 2, m_pVertBar->value() + height() / 2};
}

void CMapBaseWnd::SetScrollPositions(POINT centrePixel)
{
    m_pVertBar->setValue(centrePixel.y - height() / 2);
    m_pHorzBar->setValue(centrePixel.x - width() / 2);
}

POINT CMapBaseWnd::ProjectCentre(const CChartPoint& point) const
{
    // East of the date line the scroll box holds the place a turn west.
    const CChartPoint inBox = WithinScrollBoxTurn(point);
    if (m_pShownBuilder)
        return m_pShownBuilder->GetProjection()->PointToPixel(inBox);
    CCoordSystem system;
    system.SetZoomLevel(GetZoomLevel(), false);
    return system.PointToPixel(inBox);
}

void CMapBaseWnd::SetScrollBars(const CCoordSystem& projection)
{
    const RECT client = ClientRect();
    const RECT box = WorldScrollBoxPixels(projection);
    const POINT centre = ProjectCentre(m_center);
    SetScrollInfo(m_pVertBar, box.top, box.bottom, client.bottom, centre.y - client.bottom / 2);
    SetScrollInfo(m_pHorzBar, box.left, box.right, client.right, centre.x - client.right / 2);
    UpdateScrollBars();
}

void CMapBaseWnd::SetScrollRanges()
{
    const RECT client = ClientRect();
    if (client.right == 0 || client.bottom == 0 || !m_pShownBuilder)
        return;
    SetScrollBars(*m_pShownBuilder->GetProjection());
    UpdateCenterFromScroll();
    update();
}

void CMapBaseWnd::ResetView()
{
    m_pShownBuilder.reset();
    const RECT client = ClientRect();
    if (client.right == 0 || client.bottom == 0)
        return;
    CCoordSystem system;
    system.SetZoomLevel(GetZoomLevel(), false);
    SetScrollBars(system);
    SetScrollPositions(ProjectCentre(m_center));
    update();
}

void CMapBaseWnd::SyncView()
{
    if (m_destroyed)
        return;
    UpdateScrollBars();
    if (m_pTrackButton) {
        const CMovingMapPrefs* prefs = theAllPrefs ? theAllPrefs->GetMovingMapPrefs() : nullptr;
        const int x = prefs && prefs->GetInstrumentType() == 2 ? width() - 110 : width() / 3 * 2 - 50;
        m_pTrackButton->setGeometry(x, 10, 100, 30);
        if (IsMovingMapReceiverActive())
            m_pTrackButton->setVisible(m_trackingMode == kTrackOff);
    }
    if (!m_pShownBuilder) {
        ResetView();
        return;
    }
    if (width() > 0 && height() > 0)
        SetScrollPositions(ProjectCentre(m_center));
}

void CMapBaseWnd::UpdateCenterFromScroll()
{
    const POINT pixel = CentrePixelFromScroll();
    if (m_pShownBuilder) {
        m_pShownBuilder->GetProjection()->PixelToPoint(pixel, m_center);
    } else {
        CCoordSystem system;
        system.SetZoomLevel(GetZoomLevel(), false);
        system.PixelToPoint(pixel, m_center);
    }
    // West of the world's first pixel lies the far side of the date line.
    m_center = WithinHalfATurnOf(m_center, 0);
    StoreCenter();
}

void CMapBaseWnd::StoreCenter()
{
    m_pSettings->SetCenter(m_center);
}

void CMapBaseWnd::StopTracking()
{
    if (m_pTrackButton && IsMovingMapReceiverActive())
        m_pTrackButton->show();
    m_trackingMode = kTrackOff;
    m_keepRouteFitted = 0;
}

void CMapBaseWnd::FollowAircraft()
{
    if (m_pTrackButton)
        m_pTrackButton->hide();
    m_trackingMode = kTrackFollow;
}

void CMapBaseWnd::UpdateScrollBars()
{
    // A map that follows a receiver scrolls itself.
    const bool show = !m_noScrollBars && g_pMovingMapCtrl && !g_pMovingMapCtrl->IsDeviceActive();
    m_pVertBar->setVisible(show);
    m_pHorzBar->setVisible(show);
}

void CMapBaseWnd::OnScroll(Qt::Orientation orientation, int code, int trackPosition)
{
    StopTracking();
    QScrollBar* bar = orientation == Qt::Vertical ? m_pVertBar : m_pHorzBar;
    bar->setValue(ScrolledPosition(code, bar->value(), trackPosition));
    if (ScrollCodeEndsDrag(code)) {
        // The step or the thumb's last move may not have been painted yet:
        // the paint that follows judges the picture against where it ends.
        m_paintOnly = 0;
        m_scrollDrag = 0;
    } else {
        m_paintOnly = 1;
        m_scrollDrag = 1;
    }
    update();
    UpdateCenterFromScroll();
}

bool CMapBaseWnd::event(QEvent* event)
{
    // The release of a scroll bar held then goes elsewhere: the bar would
    // count its thumb as held, and the map as dragged, or go on stepping the
    // map, until the pilot's next press. The scroll ends where it got to.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide) {
        for (QScrollBar* bar : {m_pHorzBar, m_pVertBar}) {
            if (bar)
                LetScrollBarGo(bar);
        }
        EndLostDrag();
    }
    return QWidget::event(event);
}

bool CMapBaseWnd::LetButtonGo()
{
    if (!m_buttonDown)
        return false;
    m_buttonDown = 0;
    m_scrollDrag = 0;
    return true;
}

void CMapBaseWnd::EndPan()
{
    // The pan's last move may not have been painted yet: the paint that
    // follows is drawn whole and judges the picture against the view the
    // pan ends on.
    m_paintOnly = 0;
    update();
    UpdateCenterFromScroll();
}

void CMapBaseWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    if (w < 1 || h < 1 || m_destroyed)
        return;
    m_pVertBar->setGeometry(w - kScrollBarPx, 0, kScrollBarPx, h - kScrollBarPx);
    m_pHorzBar->setGeometry(0, h - kScrollBarPx, w - kScrollBarPx, kScrollBarPx);
    InvalidateImage();
    SyncView();
    m_pRenderer->CreateContext(w, h, true);
}

void CMapBaseWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window comes back as it was left.
    if (event->spontaneous() || m_destroyed || !m_pRenderer)
        return;
    m_droppedWhileHidden = 1;
    // A running build fills the lists the drop empties, and its thread may
    // hold the compositor's lock for half a second as it draws ahead: the
    // window goes on at once, and the build's message throws the build away
    // and drops the rest. Shown again before that, the window shows its
    // last picture until the build is done, as it would have unhidden: a
    // build of another level or background has let the tiles of the build
    // shown go.
    if (IsBuildPending())
        m_dropWhenBuilt = 1;
    else
        DropWhileHidden();
}

void CMapBaseWnd::DropWhileHidden()
{
    // The last frame is kept packed (and goes from the settings, unless
    // another window's frame is there now): shown again, the window shows
    // it at once, never black where the chart was, until its first build
    // is done. A frame with live data drawn on it is not kept.
    if (m_pSettings && m_pSettings->GetMapSnapshot() == m_pLastFrame.get())
        m_pSettings->SetMapSnapshot(nullptr);
    if (m_pLastFrame && !ShowsLiveData()) {
        m_packedLastFrame = CPackedImage::Pack(*m_pLastFrame);
        m_packedView = CurrentPackedView();
    }
    m_pLastFrame.reset();
    m_dropWhenBuilt = 0;
    m_buildThread.Finish(GetZoomLevel()).reset();
    m_pShownBuilder.reset();
    m_pRenderer->DropContext();
    // What the window freed goes back to the system now: a page shown in
    // its place may build nothing that would give it back.
    GiveBackFreeMemory();
}

void CMapBaseWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_droppedWhileHidden)
        return;
    m_droppedWhileHidden = 0;
    // Resized, moved, zoomed or changed while hidden, or with live data
    // drawn now, the window is black until its build is done.
    if (!m_packedLastFrame.IsEmpty() && m_packedView == CurrentPackedView() && !ShowsLiveData())
        m_pLastFrame = m_packedLastFrame.Unpack();
    m_packedLastFrame = CPackedImage();
    // Shown again before the build it was hidden during has ended: the
    // context was kept, and the build shows when done.
    if (!std::exchange(m_dropWhenBuilt, 0) && !m_noGL)
        CreateGLContext();
    update();
}

CMapBaseWnd::SPackedView CMapBaseWnd::CurrentPackedView() const
{
    return {m_imageGeneration,
            width(),
            height(),
            GetZoomLevel(),
            m_pSettings ? m_pSettings->GetBackground() : 0,
            m_pSettings ? m_pSettings->GetRotationAngle() : 0,
            m_center};
}

bool CMapBaseWnd::ShowsLiveData() const
{
    // The receiver feeds the aircraft, its track, traffic and the terrain
    // colours of its altitude; satellite weather comes as it is received.
    return (g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive())
           || (m_pSettings && m_pSettings->GetXMOverlay() == 1 && g_pXMCurrent.load());
}

// ---- Builds ----

bool CMapBaseWnd::StartBuildThread(std::unique_ptr<CBuildImageBase> builder)
{
    // The build's first frame shows the view as it is now: its map layers are
    // drawn on the build thread. A view changed meanwhile draws its own.
    CBuildImageThread::WhenBuilt drawMapLayers;
    if (CFinalDraw* renderer = m_pRenderer.get(); renderer && m_pSettings) {
        CDisplayMapPrefs* settings = m_pSettings;
        const SIZE size{width(), height()};
        const CChartPoint centre = m_center;
        const double angleDeg = settings->GetRotationAngle();
        drawMapLayers = [=, userWaypoints = CFinalDraw::UserWaypointPlaces()](CBuildImageBase& built) {
            renderer->PrepareMapLayers(built, *settings, size, centre, angleDeg, userWaypoints);
        };
    }
    // The window shows its last picture until a build of another zoom level
    // (the zoom dropped the build shown) or background is done: that build
    // lets the tiles it does not keep go before it reads its own, and the
    // build shown, which would miss them, is drawn no more.
    const bool shownGoes = !m_pShownBuilder || !m_pShownBuilder->HasItsTiles()
                           || m_pShownBuilder->GetZoomLevel() != builder->GetZoomLevel()
                           || m_pShownBuilder->GetBackgroundKind() != builder->GetBackgroundKind();
    if (shownGoes)
        builder->LetUnkeptTilesGoFirst();
    if (!m_buildThread.Start(std::move(builder), static_cast<void*>(this), std::move(drawMapLayers)))
        return false;
    if (shownGoes && m_pShownBuilder)
        m_pShownBuilder->LetTilesGo();
    m_buildGeneration = m_imageGeneration;
    return true;
}

void CMapBaseWnd::OnBuildDoneMessage(LPARAM window)
{
    auto* target = static_cast<CMapBaseWnd*>(reinterpret_cast<void*>(window));
    if (LiveWindows().count(target) && !target->m_destroyed)
        target->Rebuild();
}

void CMapBaseWnd::Rebuild()
{
    if (m_dropWhenBuilt) {
        DropWhileHidden();
        return;
    }
    std::unique_ptr<CBuildImageBase> finished = m_buildThread.Finish(GetZoomLevel());
    if (m_noGL) {
        finished.reset();
        DropGLContext();
        return;
    }
    if (!finished) {
        // The view was zoomed while it was built: the next paint builds anew.
        update();
        return;
    }
    m_pShownBuilder = std::move(finished);
    // Shown all the same, as the newest picture there is; a change made
    // while it was built is built next.
    m_imageStale = m_buildGeneration != m_imageGeneration ? 1 : 0;
    m_scrollOrigin = m_pShownBuilder->GetScrollOffsetFor(m_center, ClientRect());
    SetScrollRanges();
    Notify(NOTIFY_MAP_REBUILT);
    update();
}

bool CMapBaseWnd::IsShownBuildDrawn() const
{
    return m_pShownBuilder && m_pShownBuilder->GetZoomLevel() == GetZoomLevel() && m_pShownBuilder->HasItsTiles();
}

void CMapBaseWnd::DrawShownFrame()
{
    // Nothing built for the terrain warning map yet (or only for the kind the
    // map was before): its ground is not known, never shown black.
    if (m_pSettings && m_pSettings->GetBackground() == COGLBackgroundLayer::kTawsKind
        && (!m_pShownBuilder || m_pShownBuilder->GetBackgroundKind() != COGLBackgroundLayer::kTawsKind)) {
        QPainter painter(this);
        DrawTawsLoading(painter);
        return;
    }
    if (IsShownBuildDrawn()) {
        // The window shows the renderer's snapshot itself rather than a copy
        // of it: its own picture is handed back before each frame, so that
        // the frame is read back into it (when the size still fits) and not
        // into a snapshot another window left in shared settings.
        m_pSettings->SetMapSnapshot(m_pLastFrame);
        m_pRenderer->SetCoveredEdges(m_pVertBar->isHidden() ? 0 : kScrollBarPx, m_pHorzBar->isHidden() ? 0 : kScrollBarPx);
        m_scrollOrigin = m_pRenderer->DrawView(*m_pShownBuilder, *m_pSettings, {width(), height()}, m_center,
                                              RouteToDraw(), true, true, m_scrollDrag != 0);
        m_paintOnly = 0;
        // The airports with plates in view changed (GetRenderer()->GetPlateAirports()).
        if (m_pRenderer->TakePlateAirportsRenewed())
            Notify(NOTIFY_RENDERER_EVENT);
        if (std::shared_ptr<CGDImage> frame = m_pSettings->ShareMapSnapshot())
            m_pLastFrame = std::move(frame);
        if (m_pRenderer->GetRepaintRequest())
            update();
        if (!IsBuildPending())
            UpdateCursor();
    }
    QPainter painter(this);
    CDC dc(painter);
    if (m_pLastFrame && m_pLastFrame->HasImage())
        m_pLastFrame->Draw(dc, 0, 0);
    else
        painter.fillRect(rect(), Qt::black);
}

void CMapBaseWnd::DrawTawsLoading(QPainter& painter)
{
    // The frames' look of ground whose tiles are still to come: the no-data
    // colour over black, and the notice in their corner.
    const auto shown = [](int shift) {
        return ((CBuildTawsLayer::kUnknownColor >> shift) & 0xFF) * CTextureTawsTile::kOpacity / 100;
    };
    painter.fillRect(rect(), QColor(shown(16), shown(8), shown(0)));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    const QPoint corner(10, 10 + QFontMetrics(font).ascent());
    const QString text = QString::fromLatin1(CBuildTawsLayer::kLoadingText);
    painter.setPen(Qt::white);
    for (const QPoint halo : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(corner + halo, text);
    painter.setPen(Qt::red);
    painter.drawText(corner, text);
}

void CMapBaseWnd::InvalidateImage()
{
    // A frame asked for without a build (a tip shown) is no reason to keep
    // the old picture.
    m_paintOnly = 0;
    m_imageStale = 1;
    ++m_imageGeneration;
    if (m_pRenderer) {
        m_pRenderer->DeleteAircraftIcon();
        m_pRenderer->DeletePlateMarkers();
    }
    update();
}

void CMapBaseWnd::CreateGLContext()
{
    if (m_pRenderer)
        m_pRenderer->CreateContext(width(), height(), true);
}

void CMapBaseWnd::DropGLContext()
{
    if (m_pRenderer)
        m_pRenderer->ReleaseLocked();
    m_pShownBuilder.reset();
}

void CMapBaseWnd::UpdateCursor()
{
    if (m_buildThread.IsPending()) {
        setCursor(Qt::WaitCursor);
        return;
    }
    unsetCursor();
    CCursorMgr* cursors = MapGlobals().cursors;
    if (!cursors)
        return;
    switch (m_mouseMode) {
    case kModeSelect: cursors->SetCursorType(m_buttonDown ? 2 : 1, *this); break;
    case kModeRoute: cursors->SetCursorType(3, *this); break;
    case kModeRuler: cursors->SetCursorType(4, *this); break;
    case kModeZoomIn: cursors->SetCursorType(5, *this); break;
    case kModeZoomOut: cursors->SetCursorType(6, *this); break;
    default: break;
    }
}

// ---- Marker ----

void CMapBaseWnd::Locate(const CChartPoint& point)
{
    StopTracking();
    CenterOn(point);
    StartMarker(0, point);
}

void CMapBaseWnd::StartBlink(const CChartPoint& point)
{
    StartMarker(1, point);
}

void CMapBaseWnd::StartMarker(int kind, const CChartPoint& point)
{
    m_blinkOn = 1;
    m_blinkKind = kind;
    m_blinkStart = m_clock();
    m_blinkPoint = point;
    m_blinkPhase = kBlinkFirstPhase;
    update();
    m_pTimers->SetTimer(kBlinkTimer, kBlinkIntervalMs);
}

void CMapBaseWnd::StopBlink()
{
    m_blinkOn = 0;
    m_pTimers->KillTimer(kBlinkTimer);
    update();
}

void CMapBaseWnd::OnTimer(UINT id)
{
    if (id != kBlinkTimer)
        return;
    m_blinkPhase = NextBlinkPhase(m_blinkPhase);
    if (BlinkExpired(m_blinkStart, m_clock())) {
        m_blinkOn = 0;
        m_pTimers->KillTimer(kBlinkTimer);
    }
    update();
}

// ---- Notifications and end ----

int CMapBaseWnd::OnAppNotify(int code, void*)
{
    switch (code) {
    case NOTIFY_MAPS_REDRAW:
    case NOTIFY_MAP_SETTINGS_CHANGED:
        InvalidateImage();
        break;
    case 670:   // GL rendering resumes
        m_noGL = 0;
        CreateGLContext();
        update();
        break;
    case 671:   // GL rendering stops
        m_noGL = 1;
        // A running build fills the lists the release empties, and may hold
        // the compositor's lock as it draws ahead: its message releases them.
        if (!IsBuildPending())
            DropGLContext();
        break;
    default:
        break;
    }
    return 0;
}

void CMapBaseWnd::DestroyWindow()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    // The build may still use the compositor's lists: wait for it first.
    m_buildThread.Finish(GetZoomLevel()).reset();
    m_pTimers->KillTimer(kBlinkTimer);
    if (m_pRenderer)
        m_pRenderer->ReleaseContext(false);
    m_pShownBuilder.reset();
    m_pRenderer.reset();
}
