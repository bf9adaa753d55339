// Figures of the airway graph, the obstacle walk and the airspace shapes over
// the made-up nation-sized set of SyntheticNavSet.h (65,000 airway segment
// ends over 3,000 VORs and 70,000 fixes, 400,000 obstacles, 1,200 special-use
// and 3,000 terminal areas), written into a temporary folder when first
// needed and removed at exit. The airway figures are also taken over the real
// US set the build imports (RealNavSet.h: 17,800 segments), the argument 1
// picking it; its obstacles (three states) and airspace (no special-use
// shapes) are too few to measure.

#include "AirwayList.h"
#include "AirwaySegmentPoint.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "OBSList.h"
#include "RealNavSet.h"
#include "SUASList.h"
#include "SyntheticNavFolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const CSyntheticNavFolder& Nation()
{
    static const CSyntheticNavFolder nation("qz-airways-bench", SSyntheticNavCounts::Nation());
    return nation;
}

// The data root and access of the made-up set (0) or the real one (1).
std::pair<const std::string&, const CDataFileAccess*> Set(std::int64_t real)
{
    if (real)
        return {CRealNavSet::Nation().GetDataRoot(), CRealNavSet::Nation().GetAccess()};
    return {Nation().GetDataRoot(), Nation().GetAccess()};
}

const CAirwayList& Airways(std::int64_t real = 0)
{
    static const CAirwayList madeUp(Set(0).first, Set(0).second);
    if (!real)
        return madeUp;
    static const CAirwayList nation(Set(1).first, Set(1).second);
    return nation;
}

// The sets to measure, as the last argument: the real one when the build imported it.
void Sets(benchmark::internal::Benchmark* bench, const std::vector<std::int64_t>& firstArguments)
{
    for (std::int64_t real : {0, 1}) {
        if (real && !CRealNavSet::Nation().IsPresent())
            continue;
        if (firstArguments.empty())
            bench->Arg(real);
        for (std::int64_t first : firstArguments)
            bench->Args({first, real});
    }
}

// Reading "airway.dat" builds the graph: segments, names and the
// latitude-sorted segment ends, and the graph numbered on its first use.
void BM_AirwayGraphBuild(benchmark::State& state)
{
    const auto [root, access] = Set(state.range(0));   // written before the timing starts
    int ends = 0;
    for (auto _ : state) {
        const CAirwayList list(root, access);
        ends = list.GetSegmentPointCount();
        benchmark::DoNotOptimize(ends + list.GetGraphPointCount());
    }
    state.counters["segment_ends"] = ends;
}
BENCHMARK(BM_AirwayGraphBuild)
    ->Apply([](benchmark::internal::Benchmark* bench) { Sets(bench, {}); })
    ->Unit(benchmark::kMillisecond);

// The router's step: the neighbours of a graph node, at random nodes.
void BM_AirwayNeighbours(benchmark::State& state)
{
    const CAirwayList& list = Airways(state.range(1));
    std::mt19937 random(7);
    std::vector<CChartPoint> nodes;
    for (int i = 0; i < 4096; ++i) {
        const SAirwaySegmentEnd* end = list.GetSegmentPointAt(int(random() % unsigned(list.GetSegmentPointCount())));
        nodes.emplace_back(end->latitude, end->longitude);
    }
    const int altitudeFt = static_cast<int>(state.range(0));
    size_t i = 0, found = 0;
    for (auto _ : state) {
        // Mostly low airways, every fourth node asked for high ones.
        CCoreList* neighbours = list.GetNeighbours(nodes[i % nodes.size()], i % 4 ? 1 : 0, altitudeFt);
        ++i;
        found += size_t(neighbours->GetSize());
        SafeDeleteList(neighbours);
    }
    state.counters["neighbours_per_node"] = benchmark::Counter(double(found) / double(state.iterations()));
}
BENCHMARK(BM_AirwayNeighbours)->Apply([](benchmark::internal::Benchmark* bench) { Sets(bench, {-1, 10000}); });

// The router's entry search: airway points in a box of half-size 1 degree.
void BM_AirwayPointsInBox(benchmark::State& state)
{
    const CAirwayList& list = Airways();
    size_t points = 0;
    for (auto _ : state) {
        CCoreList* inBox = list.GetPointsInRect(CChartRect(-99, -97, 39, 37), 1);
        points = size_t(inBox->GetSize());
        SafeDeleteList(inBox);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_AirwayPointsInBox)->Unit(benchmark::kMicrosecond);

// A map build's airspace pass over a sectional-sized view: every record
// selected, the shapes of those whose box meets the view taken, under the
// list's lock. The first pass builds the shapes; later ones find them cached.
void AirspacePass(CSUASList& list, const CChartRect& view, size_t& points)
{
    CSingleLock* lock = list.Lock();
    for (int r = 0; r < list.GetCount(); ++r)
        if (list.SelectRecord(r)->GetBounds().Intersects(view))
            points += list.GetShape(r)->size();
    list.Unlock(lock);
}

const CChartRect kView(-124, -118, 40, 35);

void BM_AirspaceShapesInBoxFirstPass(benchmark::State& state)
{
    size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<CSUASList>(Nation().GetDataRoot(), Nation().GetAccess());
        points = 0;
        state.ResumeTiming();
        AirspacePass(*list, kView, points);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["shape_points"] = double(points);
}
BENCHMARK(BM_AirspaceShapesInBoxFirstPass)->Iterations(30)->Unit(benchmark::kMicrosecond);

void BM_AirspaceShapesInBoxCached(benchmark::State& state)
{
    CSUASList list(Nation().GetDataRoot(), Nation().GetAccess());
    size_t points = 0;
    AirspacePass(list, kView, points);
    for (auto _ : state) {
        points = 0;
        AirspacePass(list, kView, points);
        benchmark::DoNotOptimize(points);
    }
    state.counters["shape_points"] = double(points);
    state.counters["records"] = list.GetCount();
}
BENCHMARK(BM_AirspaceShapesInBoxCached)->Unit(benchmark::kMicrosecond);

// The map's obstacle walk over a one-degree band, by one thread and by
// several at once on the one list; per obstacle visited.
void BM_ObstacleWalk(benchmark::State& state)
{
    static const COBSList list(Nation().GetDataRoot(), Nation().GetAccess());
    const double south = 30 + state.thread_index() % 8, north = south + 1;
    std::int64_t visited = 0, heights = 0;
    for (auto _ : state) {
        for (int r = list.FindLatitudeIndex(south); r < list.GetCount(); ++r, ++visited) {
            list.SelectRecord(r);
            const CChartPoint position = list.GetPosition();
            if (position.GetLatitude() > north)
                break;
            if (position.GetLatitude() >= south && position.GetLongitude() >= -100 && position.GetLongitude() <= -90)
                heights += list.GetHeightValue();
        }
    }
    benchmark::DoNotOptimize(heights);
    state.SetItemsProcessed(visited);
}
BENCHMARK(BM_ObstacleWalk)->Threads(1)->Threads(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
