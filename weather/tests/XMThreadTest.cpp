/*
 * Runs the polling thread against a scratch folder and checks when it stops, what it stores and
 * what it posts. The pause hook, called inside a poll, is the tests' handle on the thread: it can
 * hold a poll, count polls or ask for the stop. The thread works on an object and a store that the
 * test owns, so each test must see the thread finish before these go away.
 */
#include "XMThread.h"

#include "CoreThread.h"
#include "FakeApplication.h"
#include "WinThread.h"
#include "XMBlockWriter.h"
#include "XMCurrent.h"
#include "XMDataList.h"
#include "XMTestSupport.h"
#include "XMAdvisory.h"
#include "XMAdvisoryProduct.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

namespace {

using XMThread = CXMTest;

TEST_F(XMThread, StopEndsTheThreadAfterTheRunningPoll)
{
    // A block of type 2 with its time at byte 6. The stream that writes it is a temporary, so the
    // file is closed before the thread starts.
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
        // Only the first call may set the promise, since setting it a second time throws.
        if (++polls == 1) {
            entered.set_value();
            released.wait();
        }
    });

    // The thread starts suspended so that automatic deletion can be switched off before it runs.
    // Otherwise the thread object could delete itself at its end, and the calls below would use a
    // dead pointer.
    CWinThread* thread = AfxBeginThread(XMThreadProc, xm, 0, 0, CREATE_SUSPENDED);
    thread->m_bAutoDelete = false;
    thread->ResumeThread();
    entered.get_future().wait();

    // The stop arrives while the poll is held, and the thread must still be running. Once
    // released, the poll finishes its work, which the posted 1511 and the stored product show, and
    // no second poll follows.
    xm->RequestStop();
    EXPECT_TRUE(CCoreThread::IsRunning(thread));
    release.set_value();
    CCoreThread::WaitUntilFinished(thread);

    // The start value differs from 0, so the 0 expected below must come from the thread.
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
    // The stop is asked from inside the third poll. That poll still ends normally, so the count is
    // exactly 3. The procedure runs on the test's own thread here and returns by itself.
    xm.GetDataList()->SetPause([&](DWORD) {
        if (++polls == 3)
            xm.RequestStop();
    });
    EXPECT_EQ(XMThreadProc(&xm), 0u);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(XMThreadProc(nullptr), 0u);
}

// The pilot's Stop waits on the main thread: a stop asked during the pause
// between polls must end the pause, not sit out the period.
TEST_F(XMThread, StopEndsThePauseBetweenPolls)
{
    CFakeApplication app;
    CXMCurrent store;
    CXMThread xm(Folder().string() + "/", &store, 10 * 60 * 1000);
    std::promise<void> polled;
    xm.GetDataList()->SetPause([&](DWORD) { polled.set_value(); });
    // The async policy is needed: a deferred task would run only at get(), and the wait for the
    // promise would never end.
    auto worker = std::async(std::launch::async, [&] { return XMThreadProc(&xm); });
    polled.get_future().wait();

    xm.RequestStop();
    // One minute is far below the ten-minute period, so the thread can be ready only if the stop
    // cut the pause short. The stop may also come just before that pause begins and must count
    // then too.
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(worker.get(), 0u);
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes, std::size_t count)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(count));
}

// Files written, cut short, renamed in and deleted while the thread polls
// and the main thread reads the advisories under the store's lock.
TEST_F(XMThread, FilesChangingUnderThePollWhileTheStoreIsRead)
{
    CFakeApplication app;
    CXMCurrent store;
    CXMThread xm(Folder().string() + "/", &store, 0);
    xm.GetDataList()->SetPause([](DWORD) {});
    std::thread worker([&xm] { XMThreadProc(&xm); });

    std::atomic<bool> stop{false};
    std::thread writer([&] {
        std::string text = "SIGMETS\n";
        for (int i = 0; !stop; ++i) {
            // The text grows with each turn and starts afresh above 15000 characters, so lengths
            // keep changing but stay bounded. Times rise with i, so each block is newer than the
            // last.
            text += "SIGMET " + std::to_string(i) + "\nLINE\n\n";
            if (text.size() > 15000)
                text = "SIGMETS\n";
            const Bytes block = MakeTextBlock(i % 2 ? 28 : 27, 14, text, 0, std::int32_t(kTestNow) + i);
            const auto name = Folder() / (std::to_string(i % 7) + ".X01");
            // Renaming or removing can fail while the poll has the file open. The error code takes
            // the failure; an exception leaving this thread would end the program.
            std::error_code ignored;
            if (i % 4 == 0) {
                WriteBytes(name, block, block.size());
            } else if (i % 4 == 1) {
                WriteBytes(name, block, block.size() / 2);
            } else if (i % 4 == 2) {
                WriteBytes(Folder() / "t.tmp", block, block.size());
                std::filesystem::rename(Folder() / "t.tmp", name, ignored);
            } else {
                std::filesystem::remove(name, ignored);
            }
        }
    });
    int seen = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    while (std::chrono::steady_clock::now() < until) {
        // The lock is held for as long as the product pointer is used, because the polling thread
        // can replace the product once it is free.
        const CSingleLock lock = store.ScopedLock();
        for (int type : {27, 28}) {
            if (const auto* product = dynamic_cast<const CXMAdvisoryProduct*>(store.GetProductOfType(type))) {
                for (int i = 0; i < product->GetAdvisoryCount(); ++i)
                    seen += int(product->GetAdvisoryAt(i)->GetText().size() > 0);
            }
        }
    }
    // The writer ends first, then the poll. Both must be joined before the store and the thread
    // object go out of scope, and the count shows that the reader did meet advisories.
    stop = true;
    writer.join();
    xm.RequestStop();
    worker.join();
    EXPECT_GT(seen, 0);
    EXPECT_FALSE(app.PostedCodes().empty());
}

} // namespace
