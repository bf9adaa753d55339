#include "WindowTimers.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Timers with equal periods: by the time the pace timer has fired five times
// a timer that still ran would have fired several times too.
constexpr UINT kPace = 1002;

TEST(WindowTimers, FireWithTheirIdsUntilKilled)
{
    std::map<UINT, int> fired;
    CWindowTimers timers([&](UINT id) {
        ++fired[id];
        if (id == 1001) {
            EXPECT_TRUE(timers.KillTimer(1001));   // from inside its own handler
        }
    });
    timers.SetTimer(1001, 10);
    timers.SetTimer(kPace, 10);
    timers.SetTimer(1003, 10);
    timers.SetTimer(1003, 10);   // again: the same timer restarted, not a second one
    EXPECT_TRUE(timers.KillTimer(1003));

    ASSERT_TRUE(QTest::qWaitFor([&] { return fired[kPace] >= 5; }));
    EXPECT_EQ(fired[1001], 1);
    EXPECT_EQ(fired[1003], 0);
    EXPECT_FALSE(timers.KillTimer(1001));
    EXPECT_FALSE(timers.KillTimer(1003));
    EXPECT_FALSE(timers.KillTimer(77)) << "never set";

    timers.SetTimer(1001, 10);   // a killed id can run again
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired[1001] == 2; }));
}

TEST(WindowTimers, MayBeDestroyedByTheirOwnHandler)
{
    int fired = 0;
    std::unique_ptr<CWindowTimers> timers;
    timers = std::make_unique<CWindowTimers>([&](UINT) {
        ++fired;
        timers.reset();   // the window closes itself on a timer
    });
    timers->SetTimer(1, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timers; }));

    int paced = 0;
    CWindowTimers pace([&](UINT) { ++paced; });
    pace.SetTimer(kPace, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paced >= 5; }));
    EXPECT_EQ(fired, 1);
}

} // namespace
