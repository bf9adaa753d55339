// A map compositor readies each new context for the frames on a thread of
// its own, drawing once in it each kind of drawing the frames make: the
// frames must come out as they would without it, a resize must not ready the
// kept context again, and a window hidden, shown, painted or closed while a
// kind is being drawn must neither wait for the rest nor have its context
// drawn in once it is gone.

#include "FirstDrawings.h"
#include "GLTestFixture.h"
#include "MapWindowFixture.h"
#include "SymbolWindow.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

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

    void Watch(CFinalDraw& renderer)
    {
        renderer.SetWarmUpHook([this] {
            ++kinds;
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

} // namespace
