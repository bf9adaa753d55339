#include "DraggedLayerCache.h"

#include "GLContext.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

CDraggedLayerCache::~CDraggedLayerCache() = default;

bool CDraggedLayerCache::Restore(const Key& key, int width, int height, POINT origin)
{
    if (!m_kept || width != m_keptWidth || height != m_keptHeight || key != m_keptKey)
        return false;
    const int right = origin.x - m_keptOrigin.x;
    const int down = origin.y - m_keptOrigin.y;
    if (std::abs(right) > kMarginPx || std::abs(down) > kMarginPx)
        return false;
    // The texture's rows run from the bottom up.
    m_copy.DrawBack(width, height, kMarginPx + right, kMarginPx - down);
    return true;
}

bool CDraggedLayerCache::KeepAround(const Key& key, int width, int height, POINT origin, const SViewport& viewport,
                                    CGLContext& window, const std::function<void()>& drawLayers)
{
    m_kept = false;
    const int side = viewport.side;
    const int spread = ViewportSpread(side);
    if (spread == 0)
        return false;
    const int wideWidth = width + 2 * kMarginPx;
    const int wideHeight = height + 2 * kMarginPx;
    if (!MakeWideCurrent(window, wideWidth, wideHeight))
        return false;
    // As the window's frame starts its layers.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const int shift = kMarginPx - (spread - 1) * side / 2;
    glViewport(viewport.x + shift, viewport.y + shift, spread * side, spread * side);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glScaled(1.0 / spread, 1.0 / spread, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    drawLayers();
    const bool taken = m_copy.Take(wideWidth, wideHeight);
    // The window's context reads the texture next.
    glFinish();
    window.MakeCurrent();
    if (!taken)
        return false;
    m_kept = true;
    m_keptKey = key;
    m_keptWidth = width;
    m_keptHeight = height;
    m_keptOrigin = origin;
    return true;
}

void CDraggedLayerCache::Release()
{
    m_copy.Release();
    m_wide.reset();
    m_kept = false;
    m_keptKey.clear();
}

int CDraggedLayerCache::ViewportSpread(int side)
{
    GLint largest[2] = {};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    // Twice the window's for an even side: the projection's half is exact.
    for (int spread = 2; side > 0 && spread * side <= std::min(largest[0], largest[1]); ++spread) {
        const int reach = (spread - 1) * side;
        if (reach % 2 == 0 && reach / 2 >= kMarginPx)
            return spread;
    }
    return 0;
}

bool CDraggedLayerCache::MakeWideCurrent(CGLContext& window, int width, int height)
{
    if (!m_wide)
        m_wide = window.CreateShared(CGLContext::ETargetDepth::kShallow);
    const bool sized = m_wide && m_wide->GetTargetWidth() == width && m_wide->GetTargetHeight() == height;
    const bool ready = m_wide && (sized ? m_wide->MakeCurrent() : m_wide->SetRenderTarget(width, height));
    if (!ready)
        window.MakeCurrent();
    return ready;
}
