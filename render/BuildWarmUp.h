#pragma once
// Readies what a window's first map build would otherwise wait for, on a
// thread of its own: the text renderer with its faces, and the shared
// picture pool filled with the pictures of a build of the window's size.
// A window starts it when it learns its size; the build that follows finds
// fonts and memory ready. A new request while one runs replaces the sizes
// still to make.

#include "ImageGeometry.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class CBuildWarmUp {
public:
    // The one the program's map windows share.
    static CBuildWarmUp& Shared();

    CBuildWarmUp();
    // Waits for the work under way.
    ~CBuildWarmUp();
    CBuildWarmUp(const CBuildWarmUp&) = delete;
    CBuildWarmUp& operator=(const CBuildWarmUp&) = delete;

    // sizes: CBuildImageBase::GetPictureSizes of the build to come.
    void Start(std::vector<SImageSize> sizes);
    // Returns once everything asked for is ready.
    void Wait();

private:
    void Run();

    std::mutex m_lock;
    std::condition_variable m_idle;
    std::vector<SImageSize> m_sizes;
    bool m_pending = false;
    bool m_running = false;
    std::thread m_thread;
};
