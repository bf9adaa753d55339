#pragma once
// Free heap memory given back to the system, off the asking thread where
// it must not wait.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// What the heaps hold free once a build is done (its scratch, the pictures
// of the build before it) goes back to the system, so that a session of
// builds holds its live memory and little more: at most once in the
// interval, so that builds in quick succession (a pan, a zoom) find their
// memory still in place. The next build's readying faults its pages in
// again, on huge pages at once.
class CFreeMemoryGiveBack {
public:
    // Told, on the thread that gave back, once each give-back is done, with
    // the time it was made for: a watcher learns when it came without
    // guessing at the clock.
    using GivenBack = std::function<void(std::chrono::steady_clock::time_point)>;
    explicit CFreeMemoryGiveBack(std::chrono::steady_clock::duration interval, GivenBack givenBack = {})
        : m_interval(interval), m_givenBack(std::move(givenBack))
    {
    }
    ~CFreeMemoryGiveBack();
    CFreeMemoryGiveBack(const CFreeMemoryGiveBack&) = delete;
    CFreeMemoryGiveBack& operator=(const CFreeMemoryGiveBack&) = delete;
    // True when it gave the free memory back, false when it did so less than
    // the interval before.
    bool operator()(std::chrono::steady_clock::time_point now);
    // Gives it back now, however short the time since the last: for memory
    // freed all at once that what is made next would otherwise stack on.
    void Now(std::chrono::steady_clock::time_point now);
    // Gives the free memory back now, or when that is too soon, once the
    // interval is up, on a thread of its own, however often it is asked
    // meanwhile: memory freed just after a build (the textures a window's
    // first frame replaces) would otherwise stay until the next build,
    // which in flight may be minutes away.
    void NowOrSoon();
    // Gives it back on a thread of its own, once the interval since the
    // last time is up (at once when it is): for a caller that must not wait
    // for it, such as a frame.
    void Soon();

private:
    void GiveBack(std::chrono::steady_clock::time_point now);
    // The waiting thread: gives back once the interval is up after each ask,
    // and ends when nothing was asked meanwhile.
    void GiveBackWhenDue();

    const std::chrono::steady_clock::duration m_interval;
    const GivenBack m_givenBack;
    std::mutex m_lock;
    std::optional<std::chrono::steady_clock::time_point> m_last;
    std::mutex m_soonLock;
    bool m_soonPending = false;
    bool m_stopping = false;
    bool m_soonEnded = false;
    std::condition_variable m_wake;
    std::thread m_soon;
};

// The giving back after every map build, shared by all of them and by the
// windows that let their pictures and textures go.
void GiveBackFreeMemory();
// The same, off the calling thread: for a frame that let textures go, or a
// window hidden in a tab switch, which must not hold the next window's paint.
void GiveBackFreeMemorySoon();
// The same at once, whenever the last was: for a window that let go of all
// it held (the cockpit as the pilot leaves it) before others are made.
void GiveBackFreeMemoryNow();
