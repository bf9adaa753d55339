// Work done off the main thread for a window: the main thread goes on while
// it runs, hears its end in its own loop, and never hears the end of a
// request that was cancelled or whose owner has gone.

#include "WinApp.h"
#include "WorkerRequest.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// A gate the test opens to let the work finish.
struct SGate {
    std::atomic<bool> open{false};
    std::atomic<bool> sawStop{false};
    std::atomic<bool> finished{false};
};

// Work that waits for the gate, noting whether its stop flag rose meanwhile.
CWorkerRequest::Work GatedWork(std::shared_ptr<SGate> gate)
{
    return [gate](const std::atomic<bool>& stop) {
        while (!gate->open)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        gate->sawStop = stop.load();
        gate->finished = true;
    };
}

} // namespace

TEST(WorkerRequest, TheMainThreadGoesOnWhileTheWorkRunsAndHearsItsEndThere)
{
    CWinApp app;
    auto gate = std::make_shared<SGate>();
    std::thread::id heardOn;
    CWorkerRequest request;
    ASSERT_TRUE(request.Start(GatedWork(gate), [&heardOn] { heardOn = std::this_thread::get_id(); }));
    EXPECT_TRUE(request.IsRunning());

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    QTest::qWait(100);
    EXPECT_GE(ticks, 3) << "the main thread's loop stood still";
    EXPECT_EQ(heardOn, std::thread::id());

    gate->open = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return heardOn != std::thread::id(); }));
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    EXPECT_FALSE(gate->sawStop);
    EXPECT_FALSE(request.IsRunning());
}

TEST(WorkerRequest, ACancelledRequestOrOneWhoseOwnerWentIsNeverHeard)
{
    CWinApp app;
    for (const bool ownerGoes : {false, true}) {
        auto gate = std::make_shared<SGate>();
        bool heard = false;
        {
            auto request = std::make_unique<CWorkerRequest>();
            ASSERT_TRUE(request->Start(GatedWork(gate), [&heard] { heard = true; }));
            if (ownerGoes)
                request.reset();
            else
                request->Cancel();
            // The work ends only now, its owner cancelled or gone.
            gate->open = true;
            ASSERT_TRUE(QTest::qWaitFor([&] { return gate->finished.load(); }));
            QTest::qWait(50);
            EXPECT_FALSE(heard) << "owner goes: " << ownerGoes;
            EXPECT_TRUE(gate->sawStop) << "owner goes: " << ownerGoes;
            if (request) {
                EXPECT_FALSE(request->IsRunning());
            }
        }
    }
}

TEST(WorkerRequest, ANewRequestReplacesTheOneStillRunning)
{
    CWinApp app;
    auto first = std::make_shared<SGate>();
    auto second = std::make_shared<SGate>();
    int heard = 0;
    CWorkerRequest request;
    ASSERT_TRUE(request.Start(GatedWork(first), [&heard] { heard += 1; }));
    ASSERT_TRUE(request.Start(GatedWork(second), [&heard] { heard += 10; }));
    first->open = second->open = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard != 0; }));
    QTest::qWait(50);
    EXPECT_EQ(heard, 10);
    EXPECT_TRUE(first->sawStop);
}
