#include "MapWnd.h"

#include "AllPrefs.h"
#include "BuildImageBase.h"
#include "BuildImageNavInfo.h"
#include "BuildTFRLayer.h"
#include "BuildWarmUp.h"
#include "ChartCoordObject.h"
#include "CoordSystem.h"
#include "Course.h"
#include "DisplayMapPrefs.h"
#include "DrawSingleIcon.h"
#include "DuatsMapPrefs.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "InfoListAnswer.h"
#include "MapGlobals.h"
#include "MapPdfPage.h"
#include "MapPrefs.h"
#include "MapTipWnd.h"
#include "MapViewRules.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"
#include "RootInfoListBlock.h"
#include "RotatedCoordSystem.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QPushButton>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>


namespace {

// A new route, Show Route, a place located or centred, a level chosen.
bool SetsTheViewAnew(int code)
{
    return code == NOTIFY_DOC_UPDATED || code == NOTIFY_SHOW_ROUTE || code == 75 || code == NOTIFY_LOCATE_ON_MAP ||
           code == NOTIFY_CHART_ZOOM;
}

} // namespace

CMapWnd::CMapWnd(QWidget* parent) : CMapBaseWnd(parent)
{
    const int level = m_pSettings->GetZoomLevel();
    if (level < 1 || level > m_pSettings->GetZoomLevelCount())
        m_pSettings->SetZoomLevel(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    m_pTipWnd = new CMapTipWnd(this);
    m_pTrackButton = new QPushButton("Track GPS", this);
    m_pTrackButton->setObjectName(QString::number(kCmdTrackGps));
    m_pTrackButton->hide();
    connect(m_pTrackButton, &QPushButton::clicked, this, [this] { OnMenuCommand(kCmdTrackGps); });
    CopyRoute();
}

CMapWnd::~CMapWnd()
{
    // Nothing is readied for a window that is gone, nor after the last one.
    CBuildWarmUp::Shared().Cancel(this);
    // Any running build ends before this window's own parts go.
    CMapBaseWnd::DestroyWindow();
    m_waypointList.DeleteAll();
}

// ---- Pictures ----

void CMapWnd::EnsureImage(bool synchronous)
{
    // A picture wanted now (a print's, a report's) is of the view the build
    // running is making: the build is waited for and shown first. Drawn
    // meanwhile, the picture would be the level before, or none while the
    // build thread draws the map layers ahead.
    if (synchronous && IsBuildPending())
        Rebuild();
    POINT centrePixel = CentrePixelFromScroll();
    if (m_paintOnly && m_pShownBuilder)
        return;
    const RECT client = ClientRect();
    if (IsShownBuildDrawn() && m_pShownBuilder->IsBuilt() && !m_imageStale) {
        if (!m_pShownBuilder->IsRectOutsideImage(centrePixel,
                                                 ShownArea(client, m_pSettings->GetRotationAngle() != 0)))
            return;
        if (m_scrollDrag)
            return;
    }
    StartRebuild(client, centrePixel, synchronous);
    // Later paints during the build leave the shown picture be.
    if (m_pShownBuilder)
        m_imageStale = 0;
}

std::unique_ptr<CBuildImageBase> CMapWnd::NewBuilder()
{
    auto builder = std::make_unique<CBuildImageBase>(GetZoomLevel(), m_pSettings, MapGlobals().mapTiles,
                                                     MapGlobals().dataFolder, g_pFindIcon, false);
    builder->SetRenderer(m_pRenderer.get());
    // The frames draw the build through the compositor; hover tips and the
    // item menu read the finished build's tips.
    builder->LetMainPictureBeSizeOnly();
    builder->KeepTipsAsRuns();
    // A map in a tile has no item menu, and shows hover tips in route mode
    // alone.
    if (m_inTile && m_mouseMode != kModeRoute)
        builder->LetTipPictureBeSizeOnly();
    return builder;
}

POINT CMapWnd::SetBuildView(CBuildImageBase& builder, const RECT& client, bool synchronous) const
{
    const bool turned = m_pSettings && m_pSettings->GetRotationAngle() != 0;
    const RECT shown = ShownArea(client, turned);
    const int ahead = turned ? ViewAheadOfAircraftPx(client.bottom - client.top) : 0;
    const int marginX = turned ? kTurnedMarginXPx + ahead : kMarginXPx;
    const int marginY = turned ? kTurnedMarginYPx + ahead : kMarginYPx;
    const RECT buildRect{shown.left - marginX, shown.top - marginY, shown.right + marginX, shown.bottom + marginY};
    const POINT centrePixel = builder.GetProjection()->PointToPixel(WithinScrollBoxTurn(m_center));
    builder.SetViewParams(buildRect, centrePixel.x, centrePixel.y, synchronous ? 0 : 1);
    builder.SetCenterPoint(m_center);
    return centrePixel;
}

void CMapWnd::WarmUpBuild()
{
    if (!m_pRenderer || width() < 2 || height() < 2)
        return;
    const std::unique_ptr<CBuildImageBase> like = NewBuilder();
    SetBuildView(*like, ClientRect(), false);
    CBuildWarmUp::Shared().Start(this, like->GetPictureSizes());
}

void CMapWnd::StartRebuild(const RECT& client, POINT& centrePixel, bool synchronous)
{
    if (IsBuildPending() || !m_pRenderer)
        return;
    const int level = GetZoomLevel();
    auto builder = NewBuilder();

    if (m_pSettings->GetBackground() < 8 || m_pSettings->GetVectorOnBackground() == 1) {
        auto* navigation = new CBuildImageNavInfo(g_pUserWaypoints);
        navigation->SetZoomLevel(level);
        navigation->SetMapPrefs(m_pSettings->GetMapPrefsList()->GetLevelPrefs(level));
        builder->AddLayer(navigation);
    } else {
        // No navigation icons over a chart background.
        CSingleLock* lock = m_pRenderer->Lock();
        for (const int kind : {CDrawSingleIcon::kAirport, CDrawSingleIcon::kVor, CDrawSingleIcon::kNdb,
                               CDrawSingleIcon::kObstruction, CDrawSingleIcon::kFix})
            m_pRenderer->GetNavIconList().RemoveKind(kind);
        m_pRenderer->Unlock(lock);
    }

    if (const CMapPrefs* levelPrefs = m_pSettings->GetMapPrefsList()->GetLevelPrefs(level)) {
        auto* tfrs = new CBuildTFRLayer;
        tfrs->UseCurrentSet();
        tfrs->SetDisplayFlags(levelPrefs->GetLayers().tfrs, levelPrefs->GetLayers().tfrLabels);
        builder->AddLayer(tfrs);
    }

    centrePixel = SetBuildView(*builder, client, synchronous);
    if (synchronous) {
        builder->Build();
        m_pShownBuilder = std::move(builder);
        m_imageStale = 0;
    } else {
        StartBuildThread(std::move(builder));
    }
    UpdateCursor();
}

void CMapWnd::paintEvent(QPaintEvent*)
{
    if (!m_pSettings || !m_pRenderer)
        return;
    EnsureImage(false);
    m_pSettings->SetLocateMarker(m_blinkOn, m_blinkKind, m_blinkPhase, m_blinkPoint);
    const SMapGlobals& globals = MapGlobals();
    m_pSettings->GetDuatsMapPrefs()->SetWeatherLists(globals.metars ? *globals.metars : nullptr,
                                                     globals.winds ? *globals.winds : nullptr);
    DrawShownFrame();
    // A hover tip tells of the place under the pointer in the view it was
    // read from: a view zoomed, scrolled, turned or built anew under a
    // pointer at rest has another place there.
    if (m_hoverIndex != -1 && !(m_hoverView == CurrentHoverView()))
        ReadHoverTipAnew();
    ReportRouteFitted();
}

void CMapWnd::ReportRouteFitted() const
{
    // Asked for by the start-up benchmark through the environment: one line
    // on standard error once a frame from a finished build shows the route
    // fitted to the window.
    static const bool asked = std::getenv("QZ_REPORT_ROUTE_FITTED") != nullptr;
    static bool told = false;
    if (!asked || told || !m_keepRouteFitted || m_imageStale || IsBuildPending() || !IsImageBuilt()
        || m_pShownBuilder->GetZoomLevel() != GetZoomLevel())
        return;
    told = true;
    std::fputs("route fitted on the map\n", stderr);
    std::fflush(stderr);
}

CChartPoint CMapWnd::PixelCentrePoint(POINT pixel) const
{
    // Half-way into the pixel, so that the way back lands on it again.
    // On the date line the two corners lie a turn apart.
    const CChartPoint a = m_pShownBuilder->PixelToPoint(pixel);
    const CChartPoint b =
        WithinHalfATurnOf(m_pShownBuilder->PixelToPoint({pixel.x + 1, pixel.y + 1}), a.GetLongitude());
    return CChartPoint((a.GetLatitude() + b.GetLatitude()) / 2, (a.GetLongitude() + b.GetLongitude()) / 2);
}

const CGDImage* CMapWnd::DrawSnapshot(const CChartPoint& centre, bool screenOverlays)
{
    // A picture left by an earlier frame must not pass for this one.
    m_pSettings->SetMapSnapshot(nullptr);
    // A hidden map has dropped its context (see hideEvent).
    if (!m_pRenderer->HasContext() && !m_noGL)
        CreateGLContext();
    m_pRenderer->DrawView(*m_pShownBuilder, *m_pSettings, {width(), height()}, centre, RouteToDraw(), true,
                          screenOverlays);
    const CGDImage* frame = m_pSettings->GetMapSnapshot();
    return frame && frame->GetWidth() == width() && frame->GetHeight() == height() ? frame : nullptr;
}

CGDImage* CMapWnd::RenderToImage()
{
    const SIZE size{width(), height()};
    EnsureImage(true);
    if (!m_pShownBuilder || !m_pRenderer || size.cx < 1 || size.cy < 1)
        return nullptr;
    auto result = std::make_unique<CGDImage>(size.cx, size.cy);
    CGDImage quarter(size.cx / 2, size.cy / 2);
    // The view's own frame first: the quarters are laid out by its turn.
    if (!DrawSnapshot(m_center, false))
        return nullptr;
    const POINT centre = m_pShownBuilder->PointToPixel(m_center);
    const POINT middle{size.cx / 2, size.cy / 2};
    // Each quarter is the top-left of its own frame: what is fixed to the
    // window (instruments, scale bar) would come out once per quarter. A
    // frame centred on the place a window offset shows, turned as the view
    // is, shows the view moved by that offset.
    for (const POINT offset : QuarterOffsets(size)) {
        const POINT unturned = UnrotatedPoint({middle.x + offset.x, middle.y + offset.y});
        const CGDImage* frame = DrawSnapshot(
            PixelCentrePoint({centre.x + unturned.x - middle.x, centre.y + unturned.y - middle.y}), false);
        if (!frame)
            return nullptr;
        quarter.PasteImage(*frame, 0, 0, 0, 0);
        result->PasteImage(quarter, offset.x, offset.y, 0, 0);
    }
    return result.release();
}

void CMapWnd::RenderToPdf(const std::string& path)
{
    EnsureImage(true);
    const CGDImage* snapshot = m_pShownBuilder && m_pRenderer ? DrawSnapshot(m_center, true) : nullptr;
    if (!snapshot) {
        AfxMessageBox("The map could not be drawn, so there is nothing to print.");
        return;
    }
    try {
        WriteMapPdfPage(path, snapshot);
    } catch (const CFileException&) {
        AfxMessageBox("The chart could not be written to " + path + ".");
    }
}

// ---- GPS ----

void CMapWnd::OnGpsFix()
{
    if (!g_pMovingMapCtrl) {
        update();
        return;
    }
    if (theAllPrefs)
        theAllPrefs->SetCourse(g_pMovingMapCtrl->GetCourse().GetValue(CCourse::TrueCourse));
    if (m_trackingMode == kTrackKeepInView && IsImageBuilt()) {
        if (const std::optional<CChartPoint> centre = CentreKeepingInView(g_pMovingMapCtrl->GetPosition())) {
            m_center = *centre;
            m_pSettings->SetCenter(m_center);
            CCoordSystem system;
            system.SetZoomLevel(GetZoomLevel(), false);
            SetScrollPositions(system.PointToPixel(WithinScrollBoxTurn(m_center)));
            Notify(NOTIFY_MAP_REBUILT);
        }
    } else if (m_trackingMode == kTrackFollow) {
        CenterOnAircraft(g_pMovingMapCtrl->GetPosition());
    }
    update();
}

void CMapWnd::CenterOnAircraft(const CChartPoint& position)
{
    CChartPoint target = position;
    if (m_pShownBuilder && theAllPrefs && theAllPrefs->GetOrientation() == 1) {
        // The aircraft stands below the middle: the view centres that far
        // above it, up the window.
        POINT above = WindowPointOf(position);
        above.y -= ViewAheadOfAircraftPx(height());
        target = GroundPointAt(above);
    }
    ScrollToPoint(target);
}

int CMapWnd::ViewAheadOfAircraftPx(int windowHeight)
{
    if (!theAllPrefs || theAllPrefs->GetOrientation() != 1)
        return 0;
    const CMovingMapPrefs* prefs = theAllPrefs->GetMovingMapPrefs();
    const int screenPos = prefs ? prefs->GetAircraftScreenPos() : 100;
    return static_cast<int>(windowHeight / 5 * 2 * (100 - screenPos) / 100.0);
}

void CMapWnd::ZoomToRoute()
{
    StopTracking();
    const CEntireRouteList* trip = MapGlobals().trip;
    const std::vector<CWaypoint*> points = trip ? trip->GetWaypoints() : std::vector<CWaypoint*>();
    // A trip without points has nothing to show: the view stays.
    if (points.empty())
        return;
    // A trip across the date line is fitted the short way round, as its
    // legs are drawn.
    std::vector<CChartPoint> positions;
    for (const CWaypoint* point : points)
        positions.push_back(point->GetPosition());
    double north = -99999999, south = 99999999, west = 99999999, east = -99999999;
    for (const CChartPoint& position : UnwrappedLongitudes(positions, positions.front().GetLongitude())) {
        north = std::max(north, position.GetLatitude());
        south = std::min(south, position.GetLatitude());
        west = std::min(west, position.GetLongitude());
        east = std::max(east, position.GetLongitude());
    }
    m_pSettings->SetZoomLevel(1);
    const int level = FitLevelForBox(CChartRect(west, east, north, south), {width(), height()},
                                     m_pSettings->GetZoomLevelCount());
    m_pSettings->SetZoomLevel(level);
    Notify(NOTIFY_MAP_VIEW_CHANGED);
    ResetView();
    ScrollToPoint(CChartPoint((north + south) / 2, (west + east) / 2));
    SyncView();
    // The next start without a route opens on this view.
    SaveZoomLevel();
    m_keepRouteFitted = 1;
}

void CMapWnd::resizeEvent(QResizeEvent* event)
{
    CMapBaseWnd::resizeEvent(event);
    // The build this size asks for finds its pictures and fonts ready.
    WarmUpBuild();
    // A route shown at start arrives before the window has its final size;
    // once the GPS leads the view, the trip no longer does.
    if (m_keepRouteFitted && m_trackingMode == kTrackOff && width() > 1 && height() > 1)
        ZoomToRoute();
}

void CMapWnd::OnMovingMapMode()
{
    if (!g_pMovingMapCtrl)
        return;
    m_trackingMode = g_pMovingMapCtrl->GetMovingMode();
    if (m_trackingMode == kTrackKeepInView || m_trackingMode == kTrackFollow) {
        m_center = g_pMovingMapCtrl->GetPosition();
        m_pSettings->SetCenter(m_center);
        SyncView();
    }
}

void CMapWnd::OnTrackGps()
{
    m_pTrackButton->hide();
    if (g_pMovingMapCtrl)
        ScrollToPoint(g_pMovingMapCtrl->GetPosition());
    m_trackingMode = kTrackFollow;
}

// ---- Helpers ----

bool CMapWnd::IsImageBuilt() const
{
    return m_pShownBuilder && m_pShownBuilder->IsBuilt();
}

int CMapWnd::ItemIndexAt(POINT windowPoint) const
{
    if (!m_pShownBuilder)
        return -1;
    return m_pShownBuilder->TipIndexAt(PicturePixelAt(windowPoint));
}

CTipElement* CMapWnd::ItemAt(int index) const
{
    const CCoreList* items = m_pShownBuilder ? m_pShownBuilder->GetTipList() : nullptr;
    if (!items || index < 0 || index >= items->GetSize())
        return nullptr;
    return reinterpret_cast<CTipElement*>(items->GetAt(index));
}

void CMapWnd::ScrollBy(int dx, int dy)
{
    StopTracking();
    m_pHorzBar->setValue(m_pHorzBar->value() + dx);
    m_pVertBar->setValue(m_pVertBar->value() + dy);
    UpdateCenterFromScroll();
    update();
}

void CMapWnd::AnswerInfoList(CRootInfoListBlock* request)
{
    if (!request)
        return;
    if (request->GetType() == CRootInfoListBlock::kBlockList && MapGlobals().xmCurrent && IsImageBuilt())
        m_infoRect = GetVisibleChartRect();
    AnswerInfoListRequest(*request, m_waypointList, MapGlobals().xmCurrent, m_infoRect);
}

// ---- Notifications ----

int CMapWnd::OnAppNotify(int code, void* data)
{
    // The view set anew under the pilot's hand: a drag over the old one ends
    // where it got to, as one whose release is lost. Its later moves and
    // release would act on the new view with the old one's points.
    if (SetsTheViewAnew(code))
        EndLostDrag();
    switch (code) {
    case NOTIFY_DOC_UPDATED:
        m_center = CChartPoint(45.0, -110.0);
        m_pSettings->SetCenter(m_center);
        SetZoomLevel(1, true, true);
        Notify(NOTIFY_MAP_VIEW_CHANGED);
        break;
    case NOTIFY_SHOW_ROUTE:
        ZoomToRoute();
        break;
    case NOTIFY_ROUTE_CHANGED:
    case NOTIFY_ROUTE_REDRAW:
        // The copy's points go: a point dragged in it is let go first.
        if (m_pGrabbed)
            EndPointDrag();
        CopyRoute();
        break;
    case 57:
        if (data)
            *static_cast<int*>(data) = HasNexradImage() ? 1 : 0;
        break;
    case 59:
    case 60:
        m_pSettings->SetBackground(code == 59 ? 1 : 2);
        InvalidateImage();
        break;
    case 63: SetMouseMode(kModeSelect); break;
    case 64: SetMouseMode(kModeRoute); break;
    case 65: SetMouseMode(kModeRuler); break;
    case 66: SetMouseMode(kModeZoomIn); break;
    case 67: SetMouseMode(kModeZoomOut); break;
    case 75:
        if (data)
            CenterOn(*static_cast<CChartPoint*>(data));
        break;
    case NOTIFY_LOCATE_ON_MAP:
        if (data)
            Locate(*static_cast<CChartPoint*>(data));
        break;
    case NOTIFY_EMERGENCY_HIGHLIGHT:
    case NOTIFY_INFLIGHT_NEAREST:
        if (data)
            StartBlink(*static_cast<CChartPoint*>(data));
        break;
    case NOTIFY_EMERGENCY_CLEAR:
        StopBlink();
        break;
    case NOTIFY_PANEL_MAP_PDF:
        if (data)
            RenderToPdf(*static_cast<const std::string*>(data));
        break;
    case NOTIFY_SHOW_NEXRAD:
        // The weather layer draws the download's images until the list is
        // taken back (null), before its owner deletes it.
        m_pNexradImage = static_cast<CNexradData*>(data);
        if (CFinalDraw* renderer = GetRenderer())
            renderer->SetNexradImage(m_pNexradImage);
        // A hidden map's kept picture shows the weather it had.
        if (!isVisible())
            InvalidateImage();
        update();
        break;
    case 141:
    case 142:
    case 143:
        if (data)
            *static_cast<int*>(data) =
                code == 141 ? GetZoomLevel() : code == 142 ? m_mouseMode : m_pSettings->GetBackground();
        break;
    case NOTIFY_CHART_ZOOM:
        SetZoomLevel(static_cast<int>(reinterpret_cast<std::intptr_t>(data)) + 1, true, true);
        // The pilot's choice, kept for the next start as a zoom step's is.
        SaveZoomLevel();
        break;
    case NOTIFY_WINDS_REPLACED:
    case NOTIFY_METARS_REPLACED:
    case NOTIFY_WIND_ALTITUDE_CHANGED:
    case 553:
    case 565:
        update();
        break;
    case NOTIFY_GPS_POSITION:
        OnGpsFix();
        break;
    case NOTIFY_MOVING_MAP_MODE:
        OnMovingMapMode();
        break;
    case 556:
        if (data) {
            SetZoomLevel(7, true, true);
            ScrollToPoint(*static_cast<CChartPoint*>(data));
            update();
        }
        break;
    case 562:
        if (data)
            if (CMapPrefs* level = m_pSettings->GetMapPrefsList()->GetLevelPrefs(GetZoomLevel()))
                *static_cast<SMapLevelLayers**>(data) = &level->GetLayers();
        break;
    case NOTIFY_LOADER_MAPS_DONE:
        InvalidateImage();
        update();
        break;
    case 566: ScrollBy(-kScrollLineStep, 0); break;
    case 567: ScrollBy(0, -kScrollLineStep); break;
    case 568: ScrollBy(kScrollLineStep, 0); break;
    case 569: ScrollBy(0, kScrollLineStep); break;
    case 579:
        SetZoomLevel(1, true, true);
        StopTracking();
        Notify(NOTIFY_MAP_VIEW_CHANGED);
        CenterOn(CChartPoint(36.5, -93.0));
        break;
    case 580:
        m_trackingMode = kTrackFollow;
        SetZoomLevel(5, true, true);
        // The first picture is of the aircraft's ground, not of the view the
        // settings kept, which the next fix leaves at once: a page opened in
        // flight would first build a place far away, and show it.
        if (g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive() && g_pMovingMapCtrl->HasValidFix())
            CenterOnAircraft(g_pMovingMapCtrl->GetPosition());
        Notify(NOTIFY_MAP_VIEW_CHANGED);
        break;
    case NOTIFY_INFLIGHT_INFO_603:
        AnswerInfoList(static_cast<CRootInfoListBlock*>(data));
        break;
    case 661:
        m_inTile = 1;
        break;
    default:
        // Satellite-weather products updated (1528 is not a map product).
        if ((code >= 1510 && code <= 1527) || (code >= 1529 && code <= 1532))
            update();
        break;
    }
    return CMapBaseWnd::OnAppNotify(code, data);
}
