#pragma once
// Map builds on a build thread. The thread procedure builds and then posts
// WM_MAP_BUILD_DONE to the application's main thread with the builder's
// owner window in lParam (wParam 0), where the window's handler finishes the
// build through its CBuildImageThread.
//
// A window runs one build at a time. When the build is done the window may
// have moved on. A build of another zoom level is thrown away; one the view
// has panned past (a map following the aircraft moves on with every fix) is
// still the newest picture of its level: the window shows it offset to the
// view and builds the next one from there, so that it always catches up.
//
// Before the message the thread may also draw ahead what the window's first
// frame of the build will show (a step given to Start), so that the frame
// copies it rather than drawing it on the window's thread.

#include "PixelTypes.h"
#include "Types.h"

#include <functional>
#include <memory>

class CBuildImageBase;
class CWinThread;

class CBuildImageThread {
public:
    CBuildImageThread();
    // Waits for a build still running and deletes it with its thread.
    ~CBuildImageThread();
    CBuildImageThread(const CBuildImageThread&) = delete;
    CBuildImageThread& operator=(const CBuildImageThread&) = delete;

    // What the thread does with the finished build before it posts.
    using WhenBuilt = std::function<void(CBuildImageBase&)>;

    // Takes the builder, makes owner its owner window and starts its build,
    // then whenBuilt (if any) on the build thread. False, and the builder
    // deleted, while another build is pending or when no thread can be made.
    bool Start(std::unique_ptr<CBuildImageBase> builder, void* owner, WhenBuilt whenBuilt = nullptr);
    bool IsPending() const { return m_pPending != nullptr; }

    // For the build-done message: waits for the thread to end and deletes
    // it. Returns the finished builder when it is of the window's zoom
    // level; otherwise deletes it and returns null, as it does with no build
    // pending.
    std::unique_ptr<CBuildImageBase> Finish(int zoomLevel);

private:
    // The thread procedure: param is the CBuildImageThread. Returns 0.
    static UINT Run(void* param);
    void Join();

    std::unique_ptr<CBuildImageBase> m_pPending;
    // Set before the thread starts and read by it alone until Join.
    WhenBuilt m_whenBuilt;
    std::unique_ptr<CWinThread> m_pThread;
};
