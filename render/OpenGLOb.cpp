#include "OpenGLOb.h"

#include "FrameSquare.h"
#include "GDImage.h"
#include "GLContext.h"
#include "IconsGL.h"
#include "OpenGLTextItem.h"
#include "RendererGlobals.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

int RoundToInt(double value)
{
    return static_cast<int>(value > 0 ? value + 0.5 : value - 0.5);
}

COpenGLOb::COpenGLOb()
    : m_pIcons(std::make_unique<CIconsGLList>()), m_pTextItems(std::make_unique<COpenGLTextItemList>())
{
}

COpenGLOb::~COpenGLOb()
{
    // The textures live in the shared name space: free them through the own
    // context while it still exists.
    const bool current = m_pContext && m_pContext->MakeCurrent();
    DeleteTiles();
    if (m_pIcons)
        m_pIcons->DeleteAll();
    m_pTextItems->DeleteAll();
    if (current)
        m_pContext->DoneCurrent();
}

void COpenGLOb::SetViewportSize(const SIZE& size)
{
    m_width = size.cx;
    m_height = size.cy;
    ComputeScales(false);
}

void COpenGLOb::ComputeScales(bool square)
{
    if (m_width < 1 || m_height < 1) {
        m_xScale = m_yScale = 0;
        return;
    }
    m_xScale = 2.0 / (square ? std::max(m_width, m_height) : m_width);
    m_yScale = 2.0 / (square ? std::max(m_width, m_height) : m_height);
}

void COpenGLOb::CreateContext(int, int, bool)
{
    CSingleLock* lock = Lock();
    ComputeScales(false);
    MakeContext();
    Unlock(lock);
}

void COpenGLOb::CreateSizedContext(int width, int height, bool square)
{
    CSingleLock* lock = Lock();
    m_width = width;
    m_height = height;
    ComputeScales(square);
    // A window being resized keeps its context: every frame sizes the
    // target again, and a new context costs tens of milliseconds each time.
    if (!m_pContext)
        MakeContext();
    Unlock(lock);
}

void COpenGLOb::MakeContext()
{
    m_pContext.reset();
    if (!g_pMasterGLContext)
        return;
    // The program's flat drawing never tests depth: its targets need no more
    // than the shallowest depth buffer.
    m_pContext = g_pMasterGLContext->CreateShared(CGLContext::ETargetDepth::kShallow);
    // The target is sized again at every frame; a context that cannot have
    // one yet still serves textures.
    if (m_pContext && m_width > 0 && m_height > 0 && m_pContext->SetRenderTarget(m_width, m_height))
        m_pContext->DoneCurrent();
}

void COpenGLOb::DropContext()
{
    CSingleLock* lock = Lock();
    ReleaseContext(false);
    const bool current = m_pContext && m_pContext->MakeCurrent();
    m_pTextItems->DeleteAll();
    if (current)
        m_pContext->DoneCurrent();
    m_pContext.reset();
    Unlock(lock);
}

void COpenGLOb::DeleteTiles()
{
    m_backgroundTiles.DeleteAll();
    m_chartTiles.DeleteAll();
    m_overlayTiles.DeleteAll();
    m_tawsTiles.DeleteAll();
}

void COpenGLOb::ReleaseContext(bool keepIcons)
{
    const bool current = m_pContext && m_pContext->MakeCurrent();
    DeleteTiles();
    if (!keepIcons && m_pIcons) {
        m_pIcons->DeleteAll();
        m_pIcons.reset();
    }
    if (current)
        m_pContext->DoneCurrent();
}

CIconsGLList& COpenGLOb::GetIconList()
{
    // Dropped by a release without keep; a later frame starts a new cache.
    if (!m_pIcons)
        m_pIcons = std::make_unique<CIconsGLList>();
    return *m_pIcons;
}

bool COpenGLOb::BeginFrame(bool clear)
{
    return m_pContext && BeginFrameOn(*m_pContext, clear);
}

void COpenGLOb::ClearTarget()
{
    // The colours alone: no pass of a flat drawing tests depth, and the
    // software driver would fill the depth buffer too, pixel by pixel, with
    // every frame drawn whole.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool COpenGLOb::BeginFrameOn(CGLContext& context, bool clear)
{
    if (m_width < 1 || m_height < 1)
        return false;
    const bool sized = context.GetTargetWidth() == m_width && context.GetTargetHeight() == m_height;
    if (!(sized ? context.MakeCurrent() : context.SetRenderTarget(m_width, m_height)))
        return false;

    if (clear)
        ClearTarget();
    const SFrameSquare square = FrameSquareOf(m_width, m_height);
    m_viewportX = square.left;
    m_viewportY = square.top;
    glViewport(square.left, GetViewportBottom(), square.side, square.side);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    return true;
}

int COpenGLOb::GetViewportBottom() const
{
    // GL counts the target's rows from the bottom. Where the window's sides
    // differ by an odd number the square reaches a row further past one edge
    // than past the other, so its top's offset does not serve for both.
    return m_height - m_viewportY - std::max(m_width, m_height);
}

CGDImage* COpenGLOb::ReadBack(CGDImage* reuse) const
{
    const int width = m_pContext->GetTargetWidth();
    const int height = m_pContext->GetTargetHeight();
    if (width <= 0 || height <= 0)
        return nullptr;
    // Read in the target's own order: the driver then copies rather than
    // converts each pixel.
    const auto read = [this](std::uint8_t* pixels) { return m_pContext->ReadPixelsBottomUpBgra(pixels); };
    if (reuse && reuse->GetWidth() == width && reuse->GetHeight() == height && reuse->ReadBottomUpBgra(read))
        return reuse;
    auto made = std::make_unique<CGDImage>(width, height);
    return made->ReadBottomUpBgra(read) ? made.release() : nullptr;
}

CGDImage* COpenGLOb::EndFrame(bool readBack, CGDImage* reuse)
{
    if (!m_pContext || !m_pContext->IsCurrent())
        return nullptr;
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();

    CGDImage* picture = readBack ? ReadBack(reuse) : nullptr;
    // The window shows the finished target.
    glFinish();
    m_pContext->DoneCurrent();
    return picture;
}
