#include "AppMessages.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

TEST(AppThreadMessages, EachWorkersMessagesArriveInItsOrderWithTheirIds)
{
    constexpr int kWorkers = 4;
    constexpr int kPerWorker = 1000;
    CWinApp app;
    std::vector<Received> received;
    for (const UINT id : {WM_APP_DOWNLOAD_TICK, WM_APP_NAVDATA_PROGRESS}) {
        app.SetThreadMessageHandler(id, [&received, id](WPARAM w, LPARAM l) { received.push_back({id, w, l}); });
    }

    std::vector<std::thread> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
        workers.emplace_back([worker] {
            // A worker knows only the plain face of the application.
            IApplication* target = AfxGetApp();
            for (int i = 0; i < kPerWorker; ++i) {
                const UINT id = i % 3 == 0 ? WM_APP_NAVDATA_PROGRESS : WM_APP_DOWNLOAD_TICK;
                ASSERT_TRUE(target->PostThreadMessage(id, static_cast<WPARAM>(worker), i));
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == kWorkers * kPerWorker; }));

    std::vector<LPARAM> next(kWorkers, 0);
    for (const Received& r : received) {
        ASSERT_LT(r.wParam, static_cast<WPARAM>(kWorkers));
        LPARAM& expected = next[r.wParam];
        ASSERT_EQ(r.lParam, expected) << "worker " << r.wParam << " out of order";
        EXPECT_EQ(r.message, expected % 3 == 0 ? WM_APP_NAVDATA_PROGRESS : WM_APP_DOWNLOAD_TICK);
        ++expected;
    }
}

// A payload that counts its own destruction.
struct Probe {
    Probe(int value, int& destroyed) : value(value), destroyed(destroyed) {}
    ~Probe() { ++destroyed; }
    int value;
    int& destroyed;
};

TEST(AppThreadMessages, PayloadIsTakenOverByItsHandlerOrFreedOnce)
{
    enum class Fate { Handled, NoHandler, AppEndsFirst };
    for (const Fate fate : {Fate::Handled, Fate::NoHandler, Fate::AppEndsFirst}) {
        SCOPED_TRACE(static_cast<int>(fate));
        int destroyed = 0;
        int calls = 0;
        int seen = 0;
        int destroyedBeforeHandlerEnds = -1;
        {
            CWinApp app;
            if (fate != Fate::NoHandler) {
                app.SetThreadMessageHandler(WM_APP_WINDS_LOADED, [&](WPARAM w, LPARAM l) {
                    ++calls;
                    std::unique_ptr<Probe> probe = TakePayload<Probe>(w);
                    seen = probe->value + static_cast<int>(l);
                    destroyedBeforeHandlerEnds = destroyed;
                });
            }
            std::thread poster([&destroyed] {
                auto probe = std::make_unique<Probe>(40, destroyed);
                EXPECT_TRUE(AfxGetApp()->PostThreadMessage(WM_APP_WINDS_LOADED, std::move(probe), 2));
            });
            poster.join();
            EXPECT_EQ(destroyed, 0) << "the poster gave the payload up, not freed it";
            if (fate != Fate::AppEndsFirst)
                QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(calls, fate == Fate::Handled ? 1 : 0);
        if (fate == Fate::Handled) {
            EXPECT_EQ(seen, 42);
            EXPECT_EQ(destroyedBeforeHandlerEnds, 0);
        }
    }
}

TEST(AppThreadMessages, NothingIsPostedWithoutAnApplication)
{
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(CWinApp::GetApp(), &app);
    }
    EXPECT_EQ(AfxGetApp(), nullptr) << "workers must not post to a dead application";
}

} // namespace
