// The map under the route and what is fixed to the window: the base layer
// and the symbols over it (navigation icons, user waypoints, runways,
// labels). A window repainting a still view (GPS ticks, hover tips, the
// instruments) copies all of it back in one copy: a blit of the window's
// bytes costs the software rasterizer a fraction of drawing even the
// sparsest layers, whose clearing and filling of every pixel cost far more.
// A map being dragged copies them from a picture drawn once around the
// window. A build's first frame copies them from a picture drawn on the
// build thread before the window shows the build.

#include "FinalDraw.h"
#include "FinalDrawFrame.h"

#include "BuildImageBase.h"
#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "GLContext.h"
#include "GDImage.h"
#include "LayerKeyWriter.h"
#include "NavListGlobals.h"
#include "RendererGlobals.h"
#include "RunwayList.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

namespace {

bool HasPictureLabel(const CDrawTextList* labels)
{
    for (int i = 0; labels && i < labels->GetSize(); ++i)
        if (labels->ItemAt(i)->GetPicture())
            return true;
    return false;
}

} // namespace

std::vector<CChartPoint> CFinalDraw::UserWaypointPlaces()
{
    std::vector<CChartPoint> places;
    const int count = g_pUserWaypoints ? g_pUserWaypoints->GetSize() : 0;
    for (int i = 0; i < count; ++i)
        places.push_back(g_pUserWaypoints->GetUserWaypoint(i)->GetPosition());
    return places;
}

template <class Work>
void CFinalDraw::AheadOfFrames(Work work)
{
    // Frames asked for from here on show the last picture; one begun is
    // let finish. Cleared once the lock is let go.
    m_drawingAhead = true;
    const std::unique_ptr<std::atomic<bool>, void (*)(std::atomic<bool>*)> drawingAhead(
        &m_drawingAhead, [](std::atomic<bool>* flag) { *flag = false; });
    while (m_framing)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const CSingleLock lock = ScopedLock();
    if (m_drawingAheadHook)
        m_drawingAheadHook();
    if (m_pContext && g_pMasterGLContext)
        work();
}

CGLContext* CFinalDraw::LayerContext()
{
    if (!m_pLayerContext)
        m_pLayerContext = g_pMasterGLContext->CreateShared(CGLContext::ETargetDepth::kShallow);
    return m_pLayerContext.get();
}

void CFinalDraw::RemoveUnusedTilesAhead()
{
    AheadOfFrames([this] {
        // In the window's own context, which drew them.
        if (!m_pContext->MakeCurrent())
            return;
        RemoveUnusedTiles();
        LetLastDrawingGo();
        m_pContext->DoneCurrent();
        // The drawing ahead's context drew them too.
        if (m_pLayerContext && m_pLayerContext->MakeCurrent()) {
            LetLastDrawingGo();
            m_pLayerContext->DoneCurrent();
        }
    });
}

void CFinalDraw::LetLastDrawingGo()
{
    // The software driver holds every texture a context's last drawing read
    // until the context draws again: deleted, a zoom level's tiles would stay
    // in memory until the next frame, after the build. The target is
    // scratch: every frame copies a whole picture over it or clears it.
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

void CFinalDraw::PrepareMapLayers(CBuildImageBase& builder, CDisplayMapPrefs& settings, SIZE pictureSize,
                                  const CChartPoint& centre, double angleDeg,
                                  std::vector<CChartPoint> userWaypoints)
{
    if (!builder.IsBuilt() || !builder.GetImageCoords())
        return;
    AheadOfFrames([&] {
        DrawMapLayersAhead(builder, settings, pictureSize, centre, angleDeg, std::move(userWaypoints));
        SizeWindowTargetAhead();
    });
}

void CFinalDraw::SizeWindowTargetAhead()
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (width < 1 || height < 1 || (m_pContext->GetTargetWidth() == width && m_pContext->GetTargetHeight() == height))
        return;
    if (!m_pContext->SetRenderTarget(width, height))
        return;
    // The driver gives the target its memory as it is first drawn into.
    // Scratch: every frame copies a whole picture over it or clears it.
    ClearTarget();
    glFinish();
    m_pContext->DoneCurrent();
}

void CFinalDraw::DrawMapLayersAhead(CBuildImageBase& builder, CDisplayMapPrefs& settings, SIZE pictureSize,
                                    const CChartPoint& centre, double angleDeg,
                                    std::vector<CChartPoint> userWaypoints)
{
    SFrame frame{builder, settings};
    frame.centrePixel = builder.PointToPixel(centre);
    frame.pictureSize = pictureSize;
    frame.origin = FrameOrigin(frame.centrePixel, frame.pictureSize);
    frame.angleDeg = angleDeg;
    frame.userWaypoints = std::move(userWaypoints);
    const bool drawLayers = GetTawsTiles().GetSize() == 0;
    const CDrawTextList* labels = builder.GetLabelList();
    if (!drawLayers && !HasPictureLabel(labels))
        return;
    if (!LayerContext())
        return;
    if (!drawLayers) {
        // The frame draws the map layers itself, but not the picture labels'
        // textures: their pictures are resampled and uploaded here.
        if (!m_pLayerContext->MakeCurrent())
            return;
        m_pictureLabels.Prepare(builder.GetBuildSerial(), *labels);
        glFinish();
        m_pLayerContext->DoneCurrent();
        return;
    }
    if (!BeginFrameOn(*m_pLayerContext))
        return;
    TurnMap(angleDeg);
    // As the frame does before it draws: its key then finds the same tiles.
    if (m_tilesMarkedBy == builder.GetBuildSerial())
        RemoveUnusedTiles();
    const CBaseLayerCache::Key key = MapLayersKey(frame);
    DrawBaseLayerPasses(frame);
    DrawSymbols(frame);
    m_mapLayers.Offer(key, GetWidth(), GetHeight(), true);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopMatrix();
    // The copy is whole before the window's context reads it. The target
    // drawn into (the window's size) serves nothing more until the next
    // build: it gives way to one of a pixel, and the next drawing ahead
    // makes one of the window's size anew.
    glFinish();
    m_pLayerContext->ShrinkRenderTarget();
}

bool CFinalDraw::HoldsLayerTarget() const
{
    return m_pLayerContext && m_pLayerContext->GetTargetWidth() * m_pLayerContext->GetTargetHeight() > 1;
}

void CFinalDraw::DrawMapLayers(const SFrame& frame)
{
    const int width = m_pContext->GetTargetWidth();
    const int height = m_pContext->GetTargetHeight();
    // A window paints a new build's map more than once before it moves: the
    // layers of a build's first frame are kept straight away, so that the
    // second copies them rather than drawing them again.
    const std::uint64_t build = frame.builder.GetBuildSerial();
    const bool firstOfBuild = std::exchange(m_lastDrawnBuild, build) != build;
    // A turned map turns about the window's middle: moved, it is not the
    // same picture moved by whole pixels.
    if (!frame.dragged || frame.angleDeg != 0)
        m_draggedLayers.Release();
    else if (CopyDraggedMapLayers(frame))
        return;
    const CBaseLayerCache::Key key = MapLayersKey(frame);
    if (m_mapLayers.Restore(key, width, height))
        return;
    DrawBaseLayer(frame);
    DrawSymbols(frame);
    m_mapLayers.Offer(key, width, height, firstOfBuild && !frame.dragged);
    // The frames after copy the map layers back, never the base layer
    // under them: its window-sized texture goes until a symbol changes.
    if (m_mapLayers.Keeps(key, width, height))
        m_baseLayer.Release();
}

bool CFinalDraw::CopyDraggedMapLayers(const SFrame& frame)
{
    const int width = m_pContext->GetTargetWidth();
    const int height = m_pContext->GetTargetHeight();
    // What the layers show wherever the window lies on the map.
    SFrame atPictureOrigin = frame;
    atPictureOrigin.origin = {0, 0};
    const CDraggedLayerCache::Key key = MapLayersKey(atPictureOrigin);
    if (m_draggedLayers.Restore(key, width, height, frame.origin))
        return true;
    const CDraggedLayerCache::SViewport viewport{GetViewportX(), GetViewportBottom(), std::max(width, height)};
    const auto drawLayers = [&] {
        DrawBaseLayerPasses(frame);
        DrawSymbols(frame);
    };
    return m_draggedLayers.KeepAround(key, width, height, frame.origin, viewport, *m_pContext, drawLayers) &&
           m_draggedLayers.Restore(key, width, height, frame.origin);
}

void CFinalDraw::DrawSymbols(const SFrame& frame)
{
    DrawNavIcons(frame);
    DrawUserWaypoints(frame);
    DrawRunways(frame);
    DrawLabels(frame);
}

CBaseLayerCache::Key CFinalDraw::MapLayersKey(const SFrame& frame)
{
    CBaseLayerCache::Key key = BaseLayerKey(frame);
    CLayerKeyWriter words(key);
    // The base layer's key holds the build, the window's place, the turn,
    // the scales and the driver; to it comes everything each pass reads,
    // item by item: the icons are changed under a shown build (a chart
    // background drops them), and user waypoints whenever the pilot edits
    // them.
    words.Add(m_navIcons.GetSize());
    for (int i = 0; i < m_navIcons.GetSize(); ++i) {
        const auto& item = *static_cast<const CDrawSingleIcon*>(m_navIcons.GetAt(i));
        words.Add(item.GetIcon());
        words.Add(item.GetPosition());
        words.Add(item.GetAngle());
        words.Add(item.IsUpright());
    }
    words.Add(static_cast<int>(frame.userWaypoints.size()));
    if (!frame.userWaypoints.empty()) {
        words.Add(FindIconImage("waypoint.png"));
        for (const CChartPoint& place : frame.userWaypoints)
            words.Add(place);
    }
    words.Add(theRunwayList.load());
    words.Add(static_cast<int>(m_runways.size()));
    for (const int index : m_runways)
        words.Add(index);
    const CDrawTextList* labels = frame.builder.GetLabelList();
    words.Add(labels);
    const int labelCount = labels ? labels->GetSize() : 0;
    words.Add(labelCount);
    for (int i = 0; i < labelCount; ++i) {
        const CDrawTextItem& label = *labels->ItemAt(i);
        words.Add(label.GetPosition());
        words.Add(label.GetPicture());
        if (const CGDImage* picture = label.GetPicture()) {
            words.Add(picture->GetWidth());
            words.Add(picture->GetHeight());
            continue;
        }
        words.Add(label.GetText());
        words.Add(label.GetFontSize());
        words.Add(label.GetColor());
        words.Add(POINT{label.GetSize().cx, label.GetSize().cy});
    }
    return key;
}
