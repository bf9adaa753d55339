#pragma once
// Holds a compositor's drawing ahead on the build thread, under its lock,
// until the test lets it go: what the window's thread does meanwhile (a
// frame, a resize, a hide, a NEXRAD set) must not wait for it. The drawing
// goes on at the latest after five seconds, so that a window's thread that
// waits for the lock fails its test rather than hang it.

#include "FinalDraw.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

class CHeldDrawingAhead {
public:
    // From the next drawing ahead of the renderer on; every later one goes
    // through once the test has let go.
    explicit CHeldDrawingAhead(CFinalDraw& renderer)
    {
        renderer.SetDrawingAheadHook([state = m_state] {
            state->held = true;
            for (int waited = 0; waited < 5000 && !state->letGo; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            state->held = false;
        });
    }
    ~CHeldDrawingAhead() { LetGo(); }
    CHeldDrawingAhead(const CHeldDrawingAhead&) = delete;
    CHeldDrawingAhead& operator=(const CHeldDrawingAhead&) = delete;

    // False when no drawing ahead began within ten seconds.
    bool WaitUntilHeld() const
    {
        for (int waited = 0; waited < 10000 && !m_state->held; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_state->held;
    }
    // The drawing ahead is still held: the test has not let it go, nor has
    // it timed out.
    bool IsHeld() const { return m_state->held; }
    void LetGo() { m_state->letGo = true; }

private:
    struct SState {
        std::atomic<bool> held{false};
        std::atomic<bool> letGo{false};
    };
    std::shared_ptr<SState> m_state = std::make_shared<SState>();
};
