// The pilot's user waypoints looked up by the identifier typed, as the
// waypoint search and the route tools ask for them (identifier or name
// containing the text, without regard to case), beside the same query over
// the same points in SQLite (SqliteNavMirror.h).
//
// The argument is the number of user waypoints: a few hundred is a large
// list for a pilot; the larger size shows how the cost grows.

#include "ChartPoint.h"
#include "CoreList.h"
#include "SqliteNavMirror.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Points with five-letter identifiers and mixed-case names, over the country.
struct SUserPoints {
    explicit SUserPoints(int count)
        : list("/nonexistent-qz-bench-folder")   // no file: the list starts empty
        , mirror({})
    {
        std::mt19937_64 random(3);
        const auto letter = [&] { return static_cast<char>('A' + random() % 26); };
        const char* kinds[] = {"Private Strip", "Practice Area", "Lake", "Water Tower", "Ranch"};
        for (int i = 0; i < count; ++i) {
            auto* point = new CUserWaypoint;
            point->SetIdent(std::string{letter(), letter(), letter(), letter(), letter()});
            point->SetName(std::string(kinds[random() % 5]) + " " + letter() + static_cast<char>(letter() + 32) +
                           static_cast<char>(letter() + 32) + " " + std::to_string(i));
            point->SetPosition(CChartPoint(30.0 + double(random() % 17000) / 1000, -120.0 + double(random() % 45000) / 1000));
            point->SetMagVar(static_cast<int>(random() % 31) - 15);
            list.Add(point);
        }
        mirror.AddUserPoints(list);
        std::mt19937_64 pick(4);
        for (int i = 0; i < 512; ++i)
            idents.push_back(list.GetUserWaypoint(static_cast<int>(pick() % std::uint64_t(count)))->GetIdent());
    }
    ~SUserPoints() { list.DeleteAll(); }

    CUserWaypointList list;
    CSqliteNavMirror mirror;
    std::vector<std::string> idents;   // identifiers of points of the list
};

const SUserPoints& Points(int count)
{
    static std::map<int, std::unique_ptr<SUserPoints>> made;
    std::unique_ptr<SUserPoints>& points = made[count];
    if (!points)
        points = std::make_unique<SUserPoints>(count);
    return *points;
}

template <typename Find>
void MeasureUserLookup(benchmark::State& state, Find find)
{
    const SUserPoints& points = Points(static_cast<int>(state.range(0)));
    size_t i = 0;
    double found = 0;
    for (auto _ : state) {
        CCoreList* matches = find(points, points.idents[i++ % points.idents.size()]);
        if (matches->GetSize() == 0)
            state.SkipWithError("an identifier of the list was not found");
        found += matches->GetSize();
        SafeDeleteList(matches);
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void BM_UserWaypointLookup(benchmark::State& state)
{
    MeasureUserLookup(state, [](const SUserPoints& points, const std::string& ident) {
        return points.list.FindContaining(ident);
    });
}

void BM_SqlUserWaypointLookup(benchmark::State& state)
{
    MeasureUserLookup(state, [](const SUserPoints& points, const std::string& ident) {
        return points.mirror.FindUserPointsContaining(ident);
    });
}

BENCHMARK(BM_UserWaypointLookup)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqlUserWaypointLookup)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
