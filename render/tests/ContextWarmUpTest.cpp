// A map compositor readies each new context for the frames on a thread of
// its own, drawing once in it each kind of drawing the frames make: the
// frames must come out as they would without it, a resize must not ready the
// kept context again, and a window hidden, shown, painted or closed while a
// kind is being drawn must neither wait for the rest nor have its context
// drawn in once it is gone.

#include "FirstDrawings.h"
#include "GLContext.h"
#include "GLTestFixture.h"
#include "MapWindowFixture.h"
#include "SymbolWindow.h"

#include <GL/gl.h>

#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_trims{0};
std::atomic<int> g_attributePushes{0};

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Stand in for the C library's and the driver's, which they call: they
// count the trims and the pushes on the attribute stacks.
extern "C" int malloc_trim(size_t pad)
{
    ++g_trims;
    static const auto next = Next<int (*)(size_t)>("malloc_trim");
    return next ? next(pad) : 0;
}

extern "C" void glPushAttrib(GLbitfield mask)
{
    ++g_attributePushes;
    static const auto next = Next<void (*)(GLbitfield)>("glPushAttrib");
    next(mask);
}

extern "C" void glPushClientAttrib(GLbitfield mask)
{
    ++g_attributePushes;
    static const auto next = Next<void (*)(GLbitfield)>("glPushClientAttrib");
    next(mask);
}

namespace {

using ContextWarmUp = GLTest;

// Counts the kinds of drawing a compositor's warm-ups draw; once armed, the
// next kind drawn waits (five seconds at most) until the test lets it go,
// holding the compositor's lock as every kind does.
struct SWarmUpWatch {
    std::atomic<int> kinds{0};
    std::atomic<bool> armed{false};
    std::atomic<bool> held{false};
    std::atomic<bool> letGo{false};
    std::mutex threadsLock;
    std::set<pid_t> threads;

    void Watch(CFinalDraw& renderer)
    {
        renderer.SetWarmUpHook([this] {
            ++kinds;
            {
                const std::lock_guard<std::mutex> hold(threadsLock);
                threads.insert(gettid());
            }
            if (armed.exchange(false)) {
                held = true;
                for (int waited = 0; waited < 5000 && !letGo; ++waited)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return true;
        });
    }

    // Lets the held kind go a moment after the calling thread goes on to
    // what must wait for it.
    std::thread LetGoSoon()
    {
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            letGo = true;
        });
    }

    bool WaitUntilHeld() const
    {
        for (int waited = 0; waited < 10000 && !held; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return held;
    }
};

// A frame of a window that was hidden (which drops the lists with the
// context) and shown again, its context never readied.
std::unique_ptr<CGDImage> FrameShownAgainUnreadied()
{
    SSymbolWindow cold([](CFinalDraw& renderer) { renderer.SetWarmUpHook([] { return false; }); });
    cold.renderer.DropContext();
    cold.renderer.CreateContext(kSymbolWindowWidth, kSymbolWindowHeight, true);
    return cold.Frame();
}

// The window hidden (its context dropped), then shown again with a kind of
// the new context's warm-up held.
void ShowWithAKindHeld(SSymbolWindow& window, SWarmUpWatch& watch)
{
    window.renderer.WaitForContextWarmUp();
    window.renderer.DropContext();
    watch.armed = true;
    window.renderer.CreateContext(kSymbolWindowWidth, kSymbolWindowHeight, true);
    ASSERT_TRUE(watch.WaitUntilHeld());
}

TEST_F(ContextWarmUp, EveryNewContextIsReadiedWithEveryKindOfDrawingOnce)
{
    SWarmUpWatch watch;
    SSymbolWindow window([&](CFinalDraw& renderer) { watch.Watch(renderer); });
    window.renderer.WaitForContextWarmUp();
    EXPECT_EQ(watch.kinds, firstdrawings::kKindCount);
    // A resize keeps the context, and what it compiled.
    window.renderer.CreateContext(kSymbolWindowWidth + 50, kSymbolWindowHeight + 50, true);
    window.renderer.WaitForContextWarmUp();
    EXPECT_EQ(watch.kinds, firstdrawings::kKindCount);
    // Hidden, the window drops its context; shown, it has a new one.
    window.renderer.DropContext();
    window.renderer.CreateContext(kSymbolWindowWidth, kSymbolWindowHeight, true);
    window.renderer.WaitForContextWarmUp();
    EXPECT_EQ(watch.kinds, 2 * firstdrawings::kKindCount);
}

bool ThreadRuns(pid_t thread)
{
    return std::filesystem::exists("/proc/self/task/" + std::to_string(thread));
}

TEST_F(ContextWarmUp, WarmUpsStartedTogetherRunInTurnOnOneThreadThatThenEnds)
{
    SWarmUpWatch watch;
    SSymbolWindow first([&](CFinalDraw& renderer) { watch.Watch(renderer); });
    ShowWithAKindHeld(first, watch);
    {
        // The threads of the kinds after the one held.
        const std::lock_guard<std::mutex> hold(watch.threadsLock);
        watch.threads.clear();
    }
    // Made while the first's warm-up is under way.
    SSymbolWindow second([&](CFinalDraw& renderer) { watch.Watch(renderer); });
    std::thread letGo = watch.LetGoSoon();
    first.renderer.WaitForContextWarmUp();
    second.renderer.WaitForContextWarmUp();
    letGo.join();
    EXPECT_EQ(watch.kinds, 3 * firstdrawings::kKindCount);
    ASSERT_EQ(watch.threads.size(), 1u);
    const pid_t thread = *watch.threads.begin();
    EXPECT_NE(thread, gettid());
    // Nothing left, it ends rather than idle for the program's life.
    for (int waited = 0; waited < 2000 && ThreadRuns(thread); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(ThreadRuns(thread));
}

TEST_F(ContextWarmUp, WhatTheWarmUpFreedGoesBackToTheSystemOnceItEnds)
{
    SWarmUpWatch watch;
    SSymbolWindow window([&](CFinalDraw& renderer) { watch.Watch(renderer); });
    ShowWithAKindHeld(window, watch);
    // The build's own give-back, put off by the interval between two, is
    // over by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int trimsBefore = g_trims;
    watch.letGo = true;
    window.renderer.WaitForContextWarmUp();
    for (int waited = 0; waited < 3000 && g_trims == trimsBefore; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GT(g_trims, trimsBefore);
}

// A context that counts the render targets given to it and to every
// context shared from it.
class CTargetCounting final : public CGLContext {
public:
    CTargetCounting(CGLContext& context, std::atomic<int>& targets) : m_context(context), m_targets(targets) {}
    std::unique_ptr<CGLContext> CreateShared(ETargetDepth depth) const override
    {
        auto shared = m_context.CreateShared(depth);
        if (!shared)
            return nullptr;
        auto counting = std::make_unique<CTargetCounting>(*shared, m_targets);
        counting->m_owned = std::move(shared);
        return counting;
    }
    bool MakeCurrent() override { return m_context.MakeCurrent(); }
    void DoneCurrent() override { m_context.DoneCurrent(); }
    bool IsCurrent() const override { return m_context.IsCurrent(); }
    bool SetRenderTarget(int width, int height) override
    {
        if (!m_context.SetRenderTarget(width, height))
            return false;
        ++m_targets;
        SetTargetSize(width, height);
        return true;
    }

private:
    CGLContext& m_context;
    std::unique_ptr<CGLContext> m_owned;
    std::atomic<int>& m_targets;
};

TEST_F(ContextWarmUp, TheWindowsTargetIsMadeOnceForTheWarmUpAndTheFrames)
{
    std::atomic<int> targets{0};
    CTargetCounting master(*m_master, targets);
    g_pMasterGLContext = &master;
    SSymbolWindow window;
    // A frame while the warm-up may still be under way, and one after it.
    const auto duringWarmUp = window.Frame();
    window.renderer.WaitForContextWarmUp();
    const auto afterWarmUp = window.Frame();
    EXPECT_EQ(targets, 1);
    EXPECT_EQ(DifferentPixels(*afterWarmUp, *duringWarmUp), 0);
}

TEST_F(ContextWarmUp, AWindowSizedSinceItsContextWasMadeHasItsTargetMadeAheadOfItsFirstFrame)
{
    std::atomic<int> targets{0};
    CTargetCounting master(*m_master, targets);
    g_pMasterGLContext = &master;
    // As a window is laid out: its context made at the size it is first
    // given, then kept as it is given its own before its first build shows.
    SSymbolWindow window([](CFinalDraw& renderer) {
        renderer.CreateContext(kSymbolWindowWidth / 2, kSymbolWindowHeight / 2, true);
    });
    window.renderer.WaitForContextWarmUp();
    window.DrawAhead();
    const int targetsBeforeTheFrame = targets;
    const auto first = window.Frame();
    EXPECT_EQ(targets, targetsBeforeTheFrame) << "the window's thread made the target";
    SSymbolWindow drawnWhole;
    EXPECT_EQ(DifferentPixels(*first, *drawnWhole.Frame()), 0);
}

TEST_F(ContextWarmUp, FramesAreThoseOfAContextNotReadied)
{
    SSymbolWindow cold([](CFinalDraw& renderer) { renderer.SetWarmUpHook([] { return false; }); });
    SSymbolWindow readied;
    readied.renderer.WaitForContextWarmUp();
    // Drawn whole, copied back, then copied from the drawing ahead.
    for (const char* frame : {"first", "second", "drawn ahead"}) {
        if (frame == std::string("drawn ahead")) {
            cold.DrawAhead();
            readied.DrawAhead();
        }
        const auto expected = cold.Frame();
        const auto drawn = readied.Frame();
        ASSERT_EQ(drawn->GetWidth(), kSymbolWindowWidth) << frame;
        EXPECT_EQ(DifferentPixels(*drawn, *expected), 0) << frame;
    }
}

TEST_F(ContextWarmUp, AWindowHiddenWhileAKindIsDrawnHasNoMoreDrawnInItsContext)
{
    SWarmUpWatch watch;
    const auto expected = FrameShownAgainUnreadied();
    SSymbolWindow window([&](CFinalDraw& renderer) { watch.Watch(renderer); });
    ShowWithAKindHeld(window, watch);
    // The drop waits for the kind under way, and no other is drawn after it.
    std::thread letGo = watch.LetGoSoon();
    window.renderer.DropContext();
    const int kindsWhenHidden = watch.kinds;
    letGo.join();
    window.renderer.WaitForContextWarmUp();
    EXPECT_EQ(watch.kinds, kindsWhenHidden);
    // Shown again, the new context is readied whole, its frames unchanged.
    window.renderer.CreateContext(kSymbolWindowWidth, kSymbolWindowHeight, true);
    window.renderer.WaitForContextWarmUp();
    EXPECT_EQ(watch.kinds, kindsWhenHidden + firstdrawings::kKindCount);
    EXPECT_EQ(DifferentPixels(*window.Frame(), *expected), 0);
}

TEST_F(ContextWarmUp, AFrameAskedForWhileAKindIsDrawnIsDrawnWholeAfterIt)
{
    SWarmUpWatch watch;
    const auto expected = FrameShownAgainUnreadied();
    SSymbolWindow window([&](CFinalDraw& renderer) { watch.Watch(renderer); });
    ShowWithAKindHeld(window, watch);
    std::thread letGo = watch.LetGoSoon();
    const auto drawn = window.Frame();
    letGo.join();
    EXPECT_EQ(DifferentPixels(*drawn, *expected), 0);
    // The kinds after it go on, and leave the frames as they were.
    window.renderer.WaitForContextWarmUp();
    EXPECT_EQ(DifferentPixels(*window.Frame(), *expected), 0);
}

TEST_F(ContextWarmUp, ACompositorClosedWhileAKindIsDrawnWaitsForItAndDrawsNoOther)
{
    SWarmUpWatch watch;
    auto window = std::make_unique<SSymbolWindow>([&](CFinalDraw& renderer) { watch.Watch(renderer); });
    ShowWithAKindHeld(*window, watch);
    const int kindsWhenClosed = watch.kinds;
    std::thread letGo = watch.LetGoSoon();
    window.reset();
    letGo.join();
    EXPECT_EQ(watch.kinds, kindsWhenClosed);
}

// The driver keeps a record of megabytes for each depth of its attribute
// stacks once used, with the context for its life: no kind of the warm-up
// may use a depth no frame uses, and a map frame uses none.
TEST_F(ContextWarmUp, NoKindUsesTheDriversAttributeStacks)
{
    SSymbolWindow window([](CFinalDraw& renderer) { renderer.SetWarmUpHook([] { return false; }); });
    ASSERT_TRUE(window.renderer.BeginFrame(false));
    const int pushesBefore = g_attributePushes;
    for (int kind = 0; kind < firstdrawings::kKindCount; ++kind)
        firstdrawings::Draw(window.renderer, kind);
    window.renderer.EndFrame(false);
    EXPECT_EQ(g_attributePushes, pushesBefore);
}

// The drawing state a frame may have left or rely on: every enable, binding,
// matrix and client array the frame's passes touch.
std::vector<double> DrawingState()
{
    std::vector<double> state;
    for (const GLenum cap : {GL_BLEND, GL_ALPHA_TEST, GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_TEXTURE_2D, GL_TEXTURE_3D,
                             GL_LINE_SMOOTH, GL_LINE_STIPPLE, GL_CULL_FACE, GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY,
                             GL_COLOR_ARRAY})
        state.push_back(glIsEnabled(cap));
    for (const GLenum name : {GL_VIEWPORT, GL_SCISSOR_BOX, GL_BLEND_SRC, GL_BLEND_DST, GL_ALPHA_TEST_FUNC,
                              GL_ALPHA_TEST_REF, GL_TEXTURE_BINDING_2D, GL_TEXTURE_BINDING_3D, GL_LINE_WIDTH,
                              GL_CURRENT_COLOR, GL_MATRIX_MODE, GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX,
                              GL_TEXTURE_MATRIX, GL_MODELVIEW_STACK_DEPTH, GL_PROJECTION_STACK_DEPTH,
                              GL_DRAW_FRAMEBUFFER_BINDING, GL_READ_FRAMEBUFFER_BINDING, GL_ARRAY_BUFFER_BINDING,
                              GL_UNPACK_ALIGNMENT, GL_PACK_ALIGNMENT, GL_ACTIVE_TEXTURE, GL_CLIENT_ACTIVE_TEXTURE,
                              GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_LIST_BASE, GL_SHADE_MODEL,
                              GL_RENDER_MODE, GL_ATTRIB_STACK_DEPTH, GL_CLIENT_ATTRIB_STACK_DEPTH,
                              GL_LINE_STIPPLE_PATTERN, GL_LINE_STIPPLE_REPEAT, GL_CURRENT_TEXTURE_COORDS,
                              GL_VERTEX_ARRAY_STRIDE, GL_TEXTURE_COORD_ARRAY_SIZE, GL_COLOR_CLEAR_VALUE}) {
        GLdouble values[16] = {};
        glGetDoublev(name, values);
        state.insert(state.end(), values, values + 16);
    }
    GLint envMode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
    state.push_back(envMode);
    GLvoid* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    state.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(pointer)));
    return state;
}

TEST_F(ContextWarmUp, EachKindLeavesTheFramesDrawingStateAsItFoundIt)
{
    SSymbolWindow window([](CFinalDraw& renderer) { renderer.SetWarmUpHook([] { return false; }); });
    ASSERT_TRUE(window.renderer.BeginFrame(false));
    // States a frame's pass may hold as the next begins.
    const std::uint8_t texel[4] = {1, 2, 3, 4};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.25f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 2, 30, 40);
    glLineWidth(3);
    glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
    const GLfloat vertices[] = {0, 0, 1, 1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glMatrixMode(GL_PROJECTION);
    glScalef(0.5f, 0.5f, 1);
    glMatrixMode(GL_MODELVIEW);
    glRotatef(30, 0, 0, 1);
    // States the kinds change and set back by hand, held at values none of
    // them draws with: a pass's stipple, texture and last texture corner.
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(2, 0x0F0F);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glTexCoord4f(0.1f, 0.2f, 0.3f, 0.9f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    for (int kind = 0; kind < firstdrawings::kKindCount; ++kind) {
        const std::vector<double> before = DrawingState();
        firstdrawings::Draw(window.renderer, kind);
        EXPECT_EQ(DrawingState(), before) << "kind " << kind;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "kind " << kind;
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_ALPHA_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glDeleteTextures(1, &texture);
    window.renderer.EndFrame(false);
}

} // namespace
