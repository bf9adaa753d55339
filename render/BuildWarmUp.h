#pragma once
// Readies what a window's first map build would otherwise wait for, on a
// thread of its own: the text renderer with its faces, and the picture pool
// filled with the pictures of a build of the window's size. A window starts
// it when it learns its size; the build that follows finds fonts and memory
// ready. The pool holds one build's worth, so a new request, from any
// window, replaces the one still waiting; the same window asking again also
// ends the fill under way for its old size.
//
// The thread reads only the pool, the measured-text cache and the text
// renderer. A window cancels its request before it goes, so once the map
// windows are gone no warm-up runs; the thread is joined by the next request,
// by a cancel that finds it done, and at the latest by the destructor.

#include "ImageGeometry.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class CBuildPicturePool;

class CBuildWarmUp {
public:
    // The one the program's map windows share, over the shared pool.
    static CBuildWarmUp& Shared();

    explicit CBuildWarmUp(CBuildPicturePool& pool);
    // Drops what waits, ends the fill under way and joins the thread.
    ~CBuildWarmUp();
    CBuildWarmUp(const CBuildWarmUp&) = delete;
    CBuildWarmUp& operator=(const CBuildWarmUp&) = delete;

    // requester: who asks (a window), only compared; sizes:
    // CBuildImageBase::GetPictureSizes of the build to come.
    void Start(const void* requester, std::vector<SImageSize> sizes);
    // The requester's request is dropped and a fill for it ends; returns
    // once the thread no longer works for it.
    void Cancel(const void* requester);
    // Returns once everything asked for is ready.
    void Wait();

private:
    void Run();

    CBuildPicturePool& m_pool;
    std::mutex m_lock;
    std::condition_variable m_idle;
    std::vector<SImageSize> m_sizes;
    bool m_pending = false;
    const void* m_pendingFor = nullptr;
    const void* m_workingFor = nullptr;
    bool m_running = false;
    // Read by the fill between pictures.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
