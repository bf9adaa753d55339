/*
 * Checks the difference between two snapshots of per-thread wait on made-up totals, then takes a
 * real snapshot while a second thread is kept alive.
 */
#include "RunQueueWait.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

using mapbench::ThreadWaits;

TEST(RunQueueWait, CountsOnlyTheWaitBetweenTheReads)
{
    struct SCase {
        const char* what;
        ThreadWaits earlier;
        ThreadWaits later;
        double expectedMs;
    };
    // Totals are nanoseconds by thread id: 10 and 11 grow by 2'000'000 and 500'000, so 2.5 ms.
    // Where a total falls, as 14's from 9'000'000 to 300'000, the later one counts whole, 0.3 ms.
    const SCase cases[] = {
        {"threads of both reads", {{10, 5'000'000}, {11, 1'000'000}}, {{10, 7'000'000}, {11, 1'500'000}}, 2.5},
        // Its 15 ms were waited before the earlier read.
        {"a thread ended between the reads", {{10, 5'000'000}, {12, 15'000'000}}, {{10, 6'000'000}}, 1},
        {"a thread begun between the reads", {{10, 5'000'000}}, {{10, 5'000'000}, {13, 400'000}}, 0.4},
        {"an id taken again by a new thread", {{14, 9'000'000}}, {{14, 300'000}}, 0.3},
        {"no thread waited", {{10, 5'000'000}}, {{10, 5'000'000}}, 0},
    };
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(mapbench::WaitBetweenMs(c.earlier, c.later), c.expectedMs) << c.what;
}

TEST(RunQueueWait, ReadsEveryLiveThreadByItsId)
{
    std::atomic<long> otherId{0};
    std::atomic<bool> read{false};
    std::thread other([&] {
        otherId = gettid();
        while (!read)
            std::this_thread::yield();
    });
    // A nonzero id shows that the other thread is running; it then spins until the snapshot is
    // taken.
    while (otherId == 0)
        std::this_thread::yield();
    const ThreadWaits waits = mapbench::ReadThreadWaits();
    // Must precede the join, or the spinning thread would never end.
    read = true;
    other.join();
    EXPECT_EQ(waits.count(gettid()), 1u);
    EXPECT_EQ(waits.count(otherId.load()), 1u);
}

} // namespace
