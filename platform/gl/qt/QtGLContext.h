#pragma once
// An OpenGL context of the window system through Qt, for drawing that ends up
// in the program's windows. Its render target is a framebuffer object.
//
// Create and destroy it on the GUI thread (a QGuiApplication must exist); it
// may be made current on any thread, one at a time.

#include "GLContext.h"

#include <memory>
#include <mutex>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

class CQtGLContext : public CGLContext {
public:
    // A new context, not current anywhere, sharing textures and display lists
    // with share when given; null when the window system gives no
    // compatibility-profile context or refuses the sharing.
    static std::unique_ptr<CQtGLContext> Create(const CQtGLContext* share = nullptr);
    ~CQtGLContext() override;

    using CGLContext::CreateShared;
    std::unique_ptr<CGLContext> CreateShared(ETargetDepth depth) const override;
    bool MakeCurrent() override;
    void DoneCurrent() override;
    bool IsCurrent() const override;
    bool SetRenderTarget(int width, int height) override;

private:
    CQtGLContext(std::unique_ptr<QOffscreenSurface> surface, std::unique_ptr<QOpenGLContext> context);

    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
    // Guards the hand-over of the context between threads.
    std::mutex m_threadLock;
};
