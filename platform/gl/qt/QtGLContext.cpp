#include "QtGLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>
#include <QThread>

#include <algorithm>

namespace {

QSurfaceFormat ContextFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

} // namespace

// Qt lets a context be made current only on the thread it belongs to. A
// context that is not current belongs to no thread, so that whichever thread
// makes it current next can take it over.

CQtGLContext::CQtGLContext(std::unique_ptr<QOffscreenSurface> surface, std::unique_ptr<QOpenGLContext> context)
    : m_surface(std::move(surface))
    , m_context(std::move(context))
{
    m_context->moveToThread(nullptr);
}

std::unique_ptr<CQtGLContext> CQtGLContext::Create(const CQtGLContext* share)
{
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(ContextFormat());
    surface->create();
    if (!surface->isValid())
        return nullptr;

    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(ContextFormat());
    if (share)
        context->setShareContext(share->m_context.get());
    if (!context->create() || (share && !context->shareContext()))
        return nullptr;
    return std::unique_ptr<CQtGLContext>(new CQtGLContext(std::move(surface), std::move(context)));
}

CQtGLContext::~CQtGLContext()
{
    // The target's GL objects can only go while the context is current here;
    // a context that was current before (the frame being drawn) is current
    // again afterwards.
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    if (previous == m_context.get())
        previous = nullptr;
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    if (MakeCurrent()) {
        m_target.reset();
        m_context->doneCurrent();
    }
    m_target.reset();
    m_context.reset();
    m_surface.reset();
    if (previous)
        previous->makeCurrent(previousSurface);
}

std::unique_ptr<CGLContext> CQtGLContext::CreateShared(ETargetDepth) const
{
    // A framebuffer object's depth attachment is always a full one.
    return Create(this);
}

bool CQtGLContext::MakeCurrent()
{
    std::lock_guard<std::mutex> lock(m_threadLock);
    QThread* here = QThread::currentThread();
    if (!m_context->thread())
        m_context->moveToThread(here);
    else if (m_context->thread() != here)
        return false;
    if (!m_context->makeCurrent(m_surface.get())) {
        m_context->moveToThread(nullptr);
        return false;
    }
    if (m_target)
        m_target->bind();
    return true;
}

void CQtGLContext::DoneCurrent()
{
    std::lock_guard<std::mutex> lock(m_threadLock);
    if (QOpenGLContext::currentContext() != m_context.get())
        return;
    m_context->doneCurrent();
    m_context->moveToThread(nullptr);
}

bool CQtGLContext::IsCurrent() const
{
    return QOpenGLContext::currentContext() == m_context.get();
}

bool CQtGLContext::SetRenderTarget(int width, int height)
{
    if (width <= 0 || height <= 0 || !MakeCurrent())
        return false;
    // The colour buffer is a texture and the depth buffer a renderbuffer.
    GLint maxTexture = 0;
    GLint maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    const int maxSide = std::min(maxTexture, maxRenderbuffer);
    if (width > maxSide || height > maxSide)
        return false;

    auto target = std::make_unique<QOpenGLFramebufferObject>(
        width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (!target->isValid()) {
        if (m_target)
            m_target->bind();
        return false;
    }
    target->bind();
    m_target = std::move(target);
    SetTargetSize(width, height);
    return true;
}
