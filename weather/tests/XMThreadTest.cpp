#include "XMThread.h"

#include "CoreThread.h"
#include "FakeApplication.h"
#include "WinThread.h"
#include "XMBlockWriter.h"
#include "XMCurrent.h"
#include "XMDataList.h"
#include "XMTestSupport.h"

#include <atomic>
#include <fstream>
#include <future>

namespace {

using XMThread = CXMTest;

TEST_F(XMThread, StopEndsTheThreadAfterTheRunningPoll)
{
    Bytes storm(18, 0);
    storm[0] = 2;
    storm[1] = 1;
    PutInt32(storm, 6, std::int32_t(kTestNow));
    std::ofstream(Folder() / "a.X01", std::ios::binary)
        .write(reinterpret_cast<const char*>(storm.data()), std::streamsize(storm.size()));

    CFakeApplication app;
    CXMCurrent store;
    auto* xm = new CXMThread(Folder().string() + "/", &store, 1);
    EXPECT_FALSE(xm->IsStopRequested());

    // The first poll waits in its settling pause until the test lets it go.
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> polls{0};
    xm->GetDataList()->SetPause([&](DWORD) {
        if (++polls == 1) {
            entered.set_value();
            released.wait();
        }
    });

    CWinThread* thread = AfxBeginThread(XMThreadProc, xm, 0, 0, CREATE_SUSPENDED);
    thread->m_bAutoDelete = false;
    thread->ResumeThread();
    entered.get_future().wait();

    xm->RequestStop();
    EXPECT_TRUE(CCoreThread::IsRunning(thread));
    release.set_value();
    CCoreThread::WaitUntilFinished(thread);

    DWORD exitCode = STILL_ACTIVE;
    ASSERT_TRUE(thread->GetExitCodeThread(exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(app.PostedCodes(), std::vector<LPARAM>{1511});
    EXPECT_NE(store.GetProductType2(), nullptr);
    delete thread;
    delete xm;
}

TEST_F(XMThread, PollsAgainUntilStopped)
{
    CFakeApplication app;
    CXMCurrent store;
    CXMThread xm(Folder().string() + "/", &store, 0);
    std::atomic<int> polls{0};
    xm.GetDataList()->SetPause([&](DWORD) {
        if (++polls == 3)
            xm.RequestStop();
    });
    EXPECT_EQ(XMThreadProc(&xm), 0u);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(XMThreadProc(nullptr), 0u);
}

} // namespace
