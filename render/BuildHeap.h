#pragma once
// The heap of the thread building a map, readied for the build. A build
// makes thousands of small pictures, labels and tips; on a heap that has not
// held them before, every new page is faulted in on its first write, which a
// virtual machine makes dear (a window's first build spent most of its time
// so, and readying the pages in the kernel ahead does not spare the write
// fault there). Readied, the build's new memory lies on huge pages the system
// maps at once, and it stays with the thread's heap for the builds after it
// instead of going back to the system after each one.
//
// A block of the build's size is taken and given back but for its part
// before the first huge page, which stays held and untouched, so that the
// heap's free memory begins at the huge pages.

// Cheap on a heap that is ready already; safe on any thread.
void ReadyBuildHeap();

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>

// What the heaps hold free once a build is done (its scratch, the pictures
// of the build before it) goes back to the system, so that a session of
// builds holds its live memory and little more: at most once in the
// interval, so that builds in quick succession (a pan, a zoom) find their
// memory still in place. The next build's readying faults its pages in
// again, on huge pages at once.
class CFreeMemoryGiveBack {
public:
    explicit CFreeMemoryGiveBack(std::chrono::steady_clock::duration interval) : m_interval(interval) {}
    ~CFreeMemoryGiveBack();
    CFreeMemoryGiveBack(const CFreeMemoryGiveBack&) = delete;
    CFreeMemoryGiveBack& operator=(const CFreeMemoryGiveBack&) = delete;
    // True when it gave the free memory back, false when it did so less than
    // the interval before.
    bool operator()(std::chrono::steady_clock::time_point now);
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
    // The waiting thread: gives back once the interval is up after each ask,
    // and ends when nothing was asked meanwhile.
    void GiveBackWhenDue();

    const std::chrono::steady_clock::duration m_interval;
    std::mutex m_lock;
    std::optional<std::chrono::steady_clock::time_point> m_last;
    std::mutex m_soonLock;
    bool m_soonPending = false;
    bool m_stopping = false;
    bool m_soonEnded = false;
    std::condition_variable m_wake;
    std::thread m_soon;
};

// The giving back after every map build, shared by all of them, and after
// a window lets its pictures and textures go.
void GiveBackFreeBuildMemory();
// The same, off the calling thread: for a frame that let textures go.
void GiveBackFreeBuildMemorySoon();

// The whole pages inside a block about to be freed go back to the system
// now rather than at the heap's next trim: for memory that nothing on its
// heap will take again soon, such as a tile's decoded picture once its
// texture holds the texels.
void GiveBackPagesOf(const void* block, std::size_t bytes);
