#include "Waypoint.h"

#include "ChartPoint.h"
#include "CoreObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string IdentOf(int maker, int serial)
{
    // Longer than a short string holds, so that each waypoint owns memory
    // of its own besides its block.
    return "T" + std::to_string(maker) + "-" + std::to_string(serial) + "-with-a-long-tail";
}

CWaypoint* MakeWaypoint(int maker, int serial)
{
    return new CWaypoint(IdentOf(maker, serial), "Name", CChartPoint(maker, serial % 180), CWaypoint::kFix, 0, 0,
                         serial);
}

// Waypoints handed from the threads that make them to the threads that
// delete them.
class CHandOver {
public:
    void Put(CWaypoint* waypoint, int maker)
    {
        std::lock_guard lock(m_mutex);
        m_items.push_back({waypoint, maker});
        m_ready.notify_one();
    }
    // False once every maker is done and nothing is left.
    bool Take(CWaypoint*& waypoint, int& maker)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_items.empty() || m_makersLeft == 0; });
        if (m_items.empty())
            return false;
        waypoint = m_items.front().first;
        maker = m_items.front().second;
        m_items.pop_front();
        return true;
    }
    void SetMakers(int count) { m_makersLeft = count; }
    void MakerDone()
    {
        std::lock_guard lock(m_mutex);
        --m_makersLeft;
        m_ready.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::pair<CWaypoint*, int>> m_items;
    int m_makersLeft = 0;
};

} // namespace

// Waypoints made on threads that end while they live, deleted on other
// threads that also make waypoints of their own from the blocks they keep:
// every waypoint still holds what it was made with when it is deleted, which
// it would not if a block served two live waypoints.
TEST(WaypointBlocksTest, WaypointsCrossThreadsThatEndAndReuseBlocks)
{
    constexpr int kMakers = 4, kDeleters = 3, kEach = 6000;
    CHandOver handOver;
    handOver.SetMakers(kMakers);
    std::atomic<int> damaged{0}, deleted{0};

    std::vector<std::thread> deleters;
    for (int d = 0; d < kDeleters; ++d)
        deleters.emplace_back([&, d] {
            std::vector<CWaypoint*> own;
            CWaypoint* waypoint = nullptr;
            int maker = 0;
            while (handOver.Take(waypoint, maker)) {
                const int serial = waypoint->GetRecordId();
                if (waypoint->GetIdent() != IdentOf(maker, serial))
                    ++damaged;
                delete waypoint;
                ++deleted;
                // A waypoint of this thread's own, most likely in the block
                // just given back, alive next to the ones still coming.
                own.push_back(MakeWaypoint(100 + d, serial));
                if (own.size() == 50) {
                    for (CWaypoint* mine : own) {
                        if (mine->GetIdent() != IdentOf(100 + d, mine->GetRecordId()))
                            ++damaged;
                        delete mine;
                    }
                    own.clear();
                }
            }
            for (CWaypoint* mine : own)
                delete mine;
        });

    // Makers are started and ended one after another, so that most of
    // their waypoints outlive them.
    for (int m = 0; m < kMakers; ++m) {
        std::thread maker([&, m] {
            // Its own blocks first, from waypoints it drops at once.
            for (int i = 0; i < 100; ++i)
                delete MakeWaypoint(m, i);
            for (int i = 0; i < kEach; ++i)
                handOver.Put(MakeWaypoint(m, i), m);
            handOver.MakerDone();
        });
        maker.join();
    }
    for (std::thread& deleter : deleters)
        deleter.join();

    EXPECT_EQ(deleted, kMakers * kEach);
    EXPECT_EQ(damaged, 0);
}

// A thread's kept blocks serve waypoints of other threads after it ended,
// and a waypoint deleted on a thread in its last moments, after the blocks
// it kept were freed, is freed too.
TEST(WaypointBlocksTest, WaypointsOutliveTheirThreadAndDieInAnEndingThread)
{
    std::vector<std::unique_ptr<CWaypoint>> made;
    std::thread([&] {
        for (int i = 0; i < 5000; ++i)
            delete MakeWaypoint(1, i);
        for (int i = 0; i < 5000; ++i)
            made.emplace_back(MakeWaypoint(1, i));
    }).join();

    // Deleted by a thread's own end: the object below is made before the
    // thread's first waypoint, so it is destroyed after the blocks were
    // released.
    struct SDeleteAtEnd {
        std::vector<std::unique_ptr<CWaypoint>>* waypoints = nullptr;
        ~SDeleteAtEnd()
        {
            if (waypoints)
                waypoints->clear();
        }
    };
    std::thread([&] {
        thread_local SDeleteAtEnd atEnd;
        atEnd.waypoints = &made;
        delete MakeWaypoint(2, 0);
        for (size_t i = 0; i < made.size(); ++i)
            ASSERT_EQ(made[i]->GetIdent(), IdentOf(1, int(i)));
    }).join();
    EXPECT_TRUE(made.empty());

    for (int i = 0; i < 100; ++i) {
        std::unique_ptr<CCoreObject> object(MakeWaypoint(3, i));
        EXPECT_EQ(static_cast<CWaypoint*>(object.get())->GetIdent(), IdentOf(3, i));
    }
    std::unique_ptr<CWaypoint[]> row(new CWaypoint[3]);
    row[2].SetIdent("KSEA");
    EXPECT_EQ(row[2].GetIdent(), "KSEA");
}

// A setter given a view into the waypoint's own text, whole or in part,
// or a view that is not followed by a terminating zero.
TEST(WaypointBlocksTest, SettersTakeViewsOfTheirOwnText)
{
    CWaypoint waypoint("KSEA", "SEATTLE-TACOMA INTL AND A LONG NAME", CChartPoint(47.45, -122.31), CWaypoint::kAirport,
                       15, 0, 0);
    waypoint.SetName(waypoint.GetName());
    EXPECT_EQ(waypoint.GetName(), "SEATTLE-TACOMA INTL AND A LONG NAME");
    waypoint.SetName(std::string_view(waypoint.GetName()).substr(8, 6));
    EXPECT_EQ(waypoint.GetName(), "TACOMA");
    waypoint.SetIdent(std::string_view(waypoint.GetIdent()).substr(1));
    EXPECT_EQ(waypoint.GetIdent(), "SEA");
    const char bytes[] = {'K', 'B', 'L', 'I', 'X'};
    waypoint.SetIcao(std::string_view(bytes, 4));
    EXPECT_EQ(waypoint.GetIcao(), "KBLI");
    waypoint.SetThirdName(waypoint.GetIcao());
    EXPECT_EQ(waypoint.GetThirdName(), "KBLI");
}
