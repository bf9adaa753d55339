#pragma once
// An OpenGL context on the EGL surfaceless platform: it needs no window system,
// so it serves every drawing that has no window of its own and the tests. Its
// render target is a pbuffer.

#include "GLContext.h"

#include <memory>

class CEglContext : public CGLContext {
public:
    // A new context, not current anywhere, sharing textures and display lists
    // with share when given; null when no surfaceless display or no
    // compatibility-profile context can be had.
    static std::unique_ptr<CEglContext> Create(const CEglContext* share = nullptr,
                                               ETargetDepth depth = ETargetDepth::kFull);
    ~CEglContext() override;

    using CGLContext::CreateShared;
    std::unique_ptr<CGLContext> CreateShared(ETargetDepth depth) const override;
    bool MakeCurrent() override;
    void DoneCurrent() override;
    bool IsCurrent() const override;
    bool SetRenderTarget(int width, int height) override;

private:
    // EGL handles stay out of this header: its platform headers are not for
    // drawing code.
    struct SHandles;
    explicit CEglContext(std::unique_ptr<SHandles> handles);
    // Makes the context current on the calling thread with that EGL surface
    // (EGL_NO_SURFACE for none), the window system's context released first
    // where it stands in the way.
    bool MakeCurrentWith(void* surface);

    std::unique_ptr<SHandles> m_handles;
};
