#include "EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string_view>
#include <vector>

struct CEglContext::SHandles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;   // the pbuffer target, when there is one
};

namespace {

struct SDisplay {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;          // with a depth buffer of 24 bits or more
    EGLConfig shallowConfig = nullptr;   // the same colours with one of 16 bits
};

bool HasExtension(const char* list, std::string_view name)
{
    if (!list)
        return false;
    std::string_view rest(list);
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == name)
            return true;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

// An 8-bit-a-channel RGBA config that can draw into pbuffers with desktop
// OpenGL, with a depth buffer of at least that many bits (of exactly 16 for
// a shallow one). Configs are checked one by one because the driver sorts
// deeper colour formats first.
EGLConfig ChooseConfig(EGLDisplay display, EGLint depthBits)
{
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, depthBits,
        EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(display, wanted, nullptr, 0, &count) || count <= 0)
        return nullptr;
    std::vector<EGLConfig> configs(count);
    if (!eglChooseConfig(display, wanted, configs.data(), count, &count))
        return nullptr;
    for (EGLint i = 0; i < count; ++i) {
        EGLint red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
        eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &red);
        eglGetConfigAttrib(display, configs[i], EGL_GREEN_SIZE, &green);
        eglGetConfigAttrib(display, configs[i], EGL_BLUE_SIZE, &blue);
        eglGetConfigAttrib(display, configs[i], EGL_ALPHA_SIZE, &alpha);
        eglGetConfigAttrib(display, configs[i], EGL_DEPTH_SIZE, &depth);
        eglGetConfigAttrib(display, configs[i], EGL_STENCIL_SIZE, &stencil);
        // A depth size asks for at least that many bits: deeper ones come too.
        const bool fits = depthBits > 16 || (depth == 16 && stencil == 0);
        if (red == 8 && green == 8 && blue == 8 && alpha == 8 && fits)
            return configs[i];
    }
    return nullptr;
}

SDisplay OpenDisplay()
{
    SDisplay opened;
    if (!HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
        return opened;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return opened;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return opened;
    opened.config = ChooseConfig(display, 24);
    // A driver without a shallow config gives flat drawings the full one.
    opened.shallowConfig = ChooseConfig(display, 16);
    if (!opened.shallowConfig)
        opened.shallowConfig = opened.config;
    if (opened.config)
        opened.display = display;
    return opened;
}

// One display for the whole program, opened on first use and never
// terminated: terminating it would pull the ground from under every other
// context made on it.
const SDisplay& SharedDisplay()
{
    static const SDisplay display = OpenDisplay();
    return display;
}

// The client API is chosen per thread, and releasing or asking for the
// current context works on the chosen API only.
bool UseDesktopGL()
{
    return eglBindAPI(EGL_OPENGL_API) == EGL_TRUE;
}

} // namespace

CEglContext::CEglContext(std::unique_ptr<SHandles> handles)
    : m_handles(std::move(handles))
{
}

std::unique_ptr<CEglContext> CEglContext::Create(const CEglContext* share, ETargetDepth depth)
{
    const SDisplay& display = SharedDisplay();
    if (display.display == EGL_NO_DISPLAY || !UseDesktopGL())
        return nullptr;

    const EGLint attributes[] = {
        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
        EGL_NONE};
    // The context is made for its targets' config: a pbuffer of another
    // config could not be made current with it.
    const EGLConfig config = depth == ETargetDepth::kShallow ? display.shallowConfig : display.config;
    EGLContext shareContext = share ? share->m_handles->context : EGL_NO_CONTEXT;
    EGLContext context = eglCreateContext(display.display, config, shareContext, attributes);
    if (context == EGL_NO_CONTEXT)
        return nullptr;

    auto handles = std::make_unique<SHandles>();
    handles->display = display.display;
    handles->config = config;
    handles->context = context;
    return std::unique_ptr<CEglContext>(new CEglContext(std::move(handles)));
}

CEglContext::~CEglContext()
{
    DoneCurrent();
    // A context still current on another thread is freed by EGL once that
    // thread lets go of it.
    if (m_handles->surface != EGL_NO_SURFACE)
        eglDestroySurface(m_handles->display, m_handles->surface);
    eglDestroyContext(m_handles->display, m_handles->context);
}

std::unique_ptr<CGLContext> CEglContext::CreateShared(ETargetDepth depth) const
{
    return Create(this, depth);
}

bool CEglContext::MakeCurrent()
{
    // With no target the context is made current without a surface (the
    // surfaceless platform allows it), enough to make textures and lists.
    return MakeCurrentWith(m_handles->surface);
}

bool CEglContext::MakeCurrentWith(void* surface)
{
    if (!UseDesktopGL())
        return false;
    // Refused while a context of another API is current on this thread.
    return eglMakeCurrent(m_handles->display, surface, surface, m_handles->context) == EGL_TRUE;
}

void CEglContext::DoneCurrent()
{
    if (IsCurrent())
        eglMakeCurrent(m_handles->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool CEglContext::IsCurrent() const
{
    return UseDesktopGL() && eglGetCurrentContext() == m_handles->context;
}

bool CEglContext::SetRenderTarget(int width, int height)
{
    EGLint maxWidth = 0, maxHeight = 0;
    eglGetConfigAttrib(m_handles->display, m_handles->config, EGL_MAX_PBUFFER_WIDTH, &maxWidth);
    eglGetConfigAttrib(m_handles->display, m_handles->config, EGL_MAX_PBUFFER_HEIGHT, &maxHeight);
    if (width <= 0 || height <= 0 || width > maxWidth || height > maxHeight)
        return false;
    const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(m_handles->display, m_handles->config, attributes);
    if (surface == EGL_NO_SURFACE)
        return false;
    if (!MakeCurrentWith(surface)) {
        eglDestroySurface(m_handles->display, surface);
        return false;
    }
    if (m_handles->surface != EGL_NO_SURFACE)
        eglDestroySurface(m_handles->display, m_handles->surface);
    m_handles->surface = surface;
    SetTargetSize(width, height);
    return true;
}
