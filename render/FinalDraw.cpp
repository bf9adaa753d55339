#include "FinalDraw.h"

#include "AirspaceGL.h"
#include "BuildImageBase.h"
#include "BuildImageNextInfo.h"
#include "BuildHeap.h"
#include "BuildTawsLayer.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "EntireRouteList.h"
#include "FinalDrawFrame.h"
#include "GDImage.h"
#include "Elevation.h"
#include "GLContext.h"
#include "MovingMapCtrl.h"
#include "OGLImage.h"
#include "QzSystemLog.h"
#include "TrafficOpenGLLayer.h"
#include "DUATSOpenGLLayer.h"
#include "XMOpenGLLayer.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "SatLayer.h"

#include <GL/gl.h>

#include <algorithm>

CFinalDraw::CFinalDraw()
    : m_vertices(kVertexBufferSize),
      m_pTraffic(std::make_unique<CTrafficOpenGLLayer>()), m_pRouteProfile(std::make_unique<CRegistryProfile>(""))
{
}

CFinalDraw::~CFinalDraw()
{
    // Its step under way ends first: it draws in the context.
    m_contextWarmUp.Stop();
    // Cached textures go with the own context; the base then frees the rest.
    const bool current = m_pContext && m_pContext->MakeCurrent();
    DeleteItems();
    if (current)
        m_pContext->DoneCurrent();
}

void CFinalDraw::DeleteItems()
{
    m_baseLayer.Release();
    m_mapLayers.Release();
    m_draggedLayers.Release();
    DeleteAirspaceList();
    ClearAirspaces();
    m_airways.DeleteAll();
    m_chartOutlines.DeleteAll();
    m_gridLines.DeleteAll();
    m_navIcons.DeleteAll();
    m_iconTextures.DeleteAll();
    m_textTextures.DeleteAll();
    m_stacks.Clear();
    m_pictureLabels.Clear();
    m_pXMWeather.reset();
    m_pDuatsWeather.reset();
    m_pLayerContext.reset();
    m_pUnknownTerrain.reset();
    // Its pictures (the tapes, the boxes, the scale bar) are a megabyte a
    // window, drawn again by the next frame.
    m_pInstruments.reset();
}

template <class Work>
bool CFinalDraw::UnlessDrawingAhead(Work work)
{
    // Said before either takes the lock: the drawing ahead waits for work
    // already begun, and work asked for during the drawing gives way.
    m_framing = true;
    const bool done = !m_drawingAhead;
    if (done)
        work();
    m_framing = false;
    return done;
}

void CFinalDraw::CreateContext(int width, int height, bool square)
{
    m_pendingSize = SPendingSize{width, height, square};
    UnlessDrawingAhead([this] { TakePendingSize(); });
}

void CFinalDraw::TakePendingSize()
{
    const std::optional<SPendingSize> size = std::exchange(m_pendingSize, std::nullopt);
    if (!size)
        return;
    const bool hadContext = HasContext();
    CreateSizedContext(size->width, size->height, size->square);
    if (!hadContext && HasContext())
        WarmUpNewContext();
}

void CFinalDraw::ReleaseContext(bool keepIcons)
{
    // A window going calls it without the lock: the context warm-up may be
    // drawing in the context.
    const CSingleLock lock = ScopedLock();
    const bool current = m_pContext && m_pContext->MakeCurrent();
    DeleteItems();
    m_pAircraftIcon.reset();
    m_pPlateMarker.reset();
    if (current)
        m_pContext->DoneCurrent();
    COpenGLOb::ReleaseContext(keepIcons);
}

void CFinalDraw::ReleaseLocked()
{
    CSingleLock* lock = Lock();
    ReleaseContext(true);
    Unlock(lock);
}

void CFinalDraw::DeleteAircraftIcon()
{
    m_pAircraftIcon.reset();
}

void CFinalDraw::DeletePlateMarkers()
{
    m_pPlateMarker.reset();
}

void CFinalDraw::DrawWeather(const SFrame& frame)
{
    if (frame.settings.GetXMOverlay() == 1) {
        if (!m_pXMWeather)
            m_pXMWeather = std::make_unique<CXMOpenGLLayer>();
        m_pXMWeather->Draw(frame.builder, *this, frame.origin, frame.settings, g_pXMCurrent.load(), frame.angleDeg);
        return;
    }
    if (!m_pDuatsWeather) {
        m_pDuatsWeather = std::make_unique<CDUATSOpenGLLayer>();
        m_nexradChanged = true;
    }
    // The old set's textures go here, with the context current.
    if (std::exchange(m_nexradChanged, false))
        m_pDuatsWeather->SetNexradData(m_pNexrad);
    m_pDuatsWeather->Draw(frame.builder, *this, frame.origin, frame.settings, frame.angleDeg);
    DrawTfrImages(frame);
}

void CFinalDraw::SetNexradImage(CNexradData* data)
{
    // Only frames draw the weather: the next one takes the set, without the
    // lock the build thread may hold while it draws ahead.
    m_pNexrad = data;
    m_nexradChanged = true;
}

POINT CFinalDraw::DrawView(CBuildImageBase& builder, CDisplayMapPrefs& settings, SIZE pictureSize,
                           const CChartPoint& centre, CEntireRouteList* route, bool readBack,
                           bool screenOverlays, bool dragged)
{
    // A builder still on its build thread has nothing to show yet.
    if (!builder.IsBuilt() || !builder.GetImageCoords())
        return {0, 0};
    SFrame frame{builder, settings};
    frame.centrePixel = builder.PointToPixel(centre);
    frame.pictureSize = pictureSize;
    frame.readBack = readBack;
    frame.screenOverlays = screenOverlays;
    frame.dragged = dragged;
    frame.route = route;
    frame.userWaypoints = UserWaypointPlaces();
    bool drawn = false;
    UnlessDrawingAhead([&] {
        TakePendingSize();
        // The frame of a newer build drawn ahead swept away the tiles that
        // build left unmarked, which this one drew: the window shows its
        // last picture until it takes the newer build.
        if (builder.GetBuildSerial() < m_tilesSweptFor)
            return;
        DrawFrame(frame);
        drawn = true;
    });
    if (drawn)
        m_lastScroll = frame.scroll;
    return m_lastScroll;
}

void CFinalDraw::DrawFrame(SFrame& frame)
{
    CBuildImageBase& builder = frame.builder;
    CDisplayMapPrefs& settings = frame.settings;
    const int pictureWidth = frame.pictureSize.cx;
    const int pictureHeight = frame.pictureSize.cy;

    frame.origin = FrameOrigin(frame.centrePixel, frame.pictureSize);
    // The window takes its points to the picture's pixels by the origin the
    // frame is drawn from: the picture's middle is not the built centre's
    // pixel on a map squeezed to keep distances true.
    frame.scroll = frame.origin;
    frame.angleDeg = settings.GetRotationAngle();

    // The window turns mouse positions back through this.
    CChartCoordObject& coords = *builder.GetImageCoords();
    CChartRect chartRect;
    coords.PixelRectToChartRect(coords.GetPixelRect(), chartRect);
    auto* view = new CRotatedCoordSystem(chartRect, coords.GetPixelRect());
    view->SetRotation(-frame.angleDeg);
    view->SetPixelRect({0, 0, pictureWidth, pictureHeight});
    settings.SetViewCoordSystem(view);

    CSingleLock* lock = Lock();
    // The map layers clear the target unless they copy a whole picture over
    // it (DrawMapLayers): a frame of a still map clears a window's pixels
    // for nothing, as long again as the copy on the software renderer.
    if (!BeginFrame(false)) {
        settings.SetMapSnapshot(nullptr);
        Unlock(lock);
        return;
    }
    if (g_pSystemLog && g_pSystemLog->CollectInfo() && !g_strSystemLogFolder.empty())
        g_pSystemLog->WriteLog(g_strSystemLogFolder);

    TurnMap(frame.angleDeg);
    if (m_tilesMarkedBy == builder.GetBuildSerial())
        RemoveUnusedTiles();
    frame.gpsActive = IsOwnShipShown();
    std::optional<int> altitudeMetres;
    if (g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive() && g_pMovingMapCtrl->HasValidFix()
        && g_pMovingMapCtrl->HasAltitude())
        altitudeMetres = static_cast<int>(g_pMovingMapCtrl->GetAltitude().GetValue(CElevation::Metres));
    UpdateTawsTiles(altitudeMetres);

    DrawMapLayers(frame);
    if (settings.GetProcMarkers() == 1)
        DrawPlateMarkers(frame);
    DrawWeather(frame);
    DrawRoute(frame);
    DrawTrack(frame);
    if (frame.gpsActive) {
        DrawBearingToWaypoint(frame);
        DrawProjectedCourse(frame);
        DrawAircraft(frame);
        m_pTraffic->Draw(frame.builder, *this, frame.origin, frame.angleDeg);
    }
    DrawLocateMarker(frame);

    // Screen-fixed from here.
    glPopMatrix();
    if (frame.screenOverlays)
        DrawScreenOverlays(frame);

    // A snapshot of the frame's size is refilled in place: each frame would
    // otherwise map a new window-sized picture while the last is still held.
    CGDImage* held = settings.GetMapSnapshot();
    CGDImage* shot = EndFrame(frame.readBack, held);
    if (shot != held)
        settings.SetMapSnapshot(std::shared_ptr<CGDImage>(shot));
    Unlock(lock);
}

POINT CFinalDraw::FrameOrigin(POINT centrePixel, SIZE pictureSize)
{
    return {centrePixel.x - pictureSize.cx / 2, centrePixel.y - pictureSize.cy / 2};
}

void CFinalDraw::TurnMap(double angleDeg)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();
    glRotated(angleDeg, 0, 0, 1);
}

void CFinalDraw::RemoveUnusedTiles()
{
    const int removed = GetBackgroundTiles().RemoveUnused() + GetChartTiles().RemoveUnused()
                        + GetOverlayTiles().RemoveUnused() + GetTawsTiles().RemoveUnused();
    m_tilesSweptFor = std::max(m_tilesSweptFor, m_tilesMarkedBy);
    // The driver freed their textures (a zoom replaces a window's tiles,
    // tens of MB on a cockpit page) into a heap that keeps them.
    if (removed > 0)
        GiveBackFreeMemorySoon();
}

void CFinalDraw::DrawScreenOverlays(const SFrame& frame)
{
    int line = 0;
    const auto notice = [&](const char* text) { DrawBackgroundNotice(text, line++); };
    if (m_terrainUnavailable)
        notice(CBuildTawsLayer::kUnavailableText);
    if (m_satelliteUnavailable)
        notice(CSatLayer::kUnavailableText);
    if (m_tawsWithoutAltitude)
        notice(CBuildTawsLayer::kNoAltitudeText);
    // On the second line at least: the unknown ground's colour is told beside it.
    if (m_tawsLoading || m_tawsNoData) {
        line = std::max(line, 1);
        notice(m_tawsLoading ? CBuildTawsLayer::kLoadingText : CBuildTawsLayer::kNoDataText);
    }
    // Judged anew whenever the window's ground moves under the build shown
    // (the pilot pans, a track-up map turns) or the build or its tiles change.
    if (CBaseLayerCache::Key key = CoverageKey(frame); key != m_coverageKey) {
        m_coverNotices =
            viewcoverage::Notices(JudgeCoverage(frame.builder, frame.origin, frame.pictureSize, frame.angleDeg));
        m_coverageKey = std::move(key);
        ++m_coverageJudgements;
    }
    for (const std::string& text : m_coverNotices)
        notice(text.c_str());
    if (!m_pInstruments)
        m_pInstruments = std::make_unique<CBuildImageNextInfo>();
    m_pInstruments->DrawInstruments(*this, frame.builder, frame.origin, frame.angleDeg, frame.route);
    // What the pilot drags lies over the instruments.
    const CDisplayMapPrefs& settings = frame.settings;
    if (settings.GetRouteDrag())
        DrawRubberRectangle(settings.GetDragStart(), settings.GetDragEnd());
    if (settings.GetRulerDrag())
        DrawRubberLine(settings.GetDragStart(), settings.GetDragEnd());
}
