// The map window's work over the real Washington data set at 1280 x 1024 on
// the software renderer: a frame with the read-back every paint does (of a
// still map and of one being panned), at every zoom level over the middle of
// the set and over its densest spot, and a map rebuild (the first of the
// process, also over eight fresh processes, and later ones).

#include "MapWindowBench.h"
#include "QzPaths.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace mapbench;

const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";

// The data set's lists, and the middle of its fixes' box and the fix with
// the most others within a quarter of a degree.
struct SWashington {
    CDataFileAccess access{kDataRoot};
    CMapDataSet data{kDataRoot, &access};
    CChartPoint middle;
    CChartPoint densest;

    SWashington()
    {
        const CWPTList& fixes = data.GetFixes();
        const int count = fixes.GetRecordCount();
        double west = 180, east = -180, south = 90, north = -90;
        int most = -1;
        for (int i = 0; i < count; ++i) {
            const CChartPoint p = fixes.GetRecordPosition(i);
            west = std::min(west, p.GetLongitude());
            east = std::max(east, p.GetLongitude());
            south = std::min(south, p.GetLatitude());
            north = std::max(north, p.GetLatitude());
            int near = 0;
            for (int k = 0; k < count; ++k) {
                const CChartPoint q = fixes.GetRecordPosition(k);
                near += std::abs(p.GetLatitude() - q.GetLatitude()) < 0.25
                     && std::abs(p.GetLongitude() - q.GetLongitude()) < 0.25;
            }
            if (near > most) {
                most = near;
                densest = p;
            }
        }
        middle = CChartPoint((south + north) / 2, (west + east) / 2);
    }
};

SWashington& Washington()
{
    static SWashington data;
    return data;
}

// range(0) of the benchmark is the zoom level, range(1) 1 over the densest
// spot, else the middle of the set.
SMapWindow* NewWindow(const benchmark::State& state)
{
    return new SMapWindow(Washington().data, static_cast<int>(state.range(0)),
                          state.range(1) == 1 ? Washington().densest : Washington().middle);
}

void BM_WashingtonFrame(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    const std::unique_ptr<SMapWindow> window(NewWindow(state));
    TimeFrames(state, *window,
               "washington-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(1)));
}

// Frames of a map dragged a few pixels to and fro.
void BM_WashingtonPannedFrame(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    const std::unique_ptr<SMapWindow> window(NewWindow(state));
    TimeMovedFrames(state, *window,
                    "washington-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(1)), 4, 4,
                    true);
}

void BM_WashingtonFramesAfterRebuild(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    const std::unique_ptr<SMapWindow> window(NewWindow(state));
    TimeFramesAfterRebuilds(state, *window,
                            "washington-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(1)));
}

void BM_WashingtonRebuild(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    const std::unique_ptr<SMapWindow> window(NewWindow(state));
    TimeRebuilds(state, *window);
}

// The first rebuild at level 6 over the middle of the set, in each of eight
// fresh processes.
void BM_WashingtonFirstRebuildOfFreshProcesses(benchmark::State& state)
{
    TimeFirstRebuildsOfFreshProcesses(state, "BM_WashingtonRebuild/6/0$", 8);
}

void AllLevels(benchmark::internal::Benchmark* bench)
{
    for (int level = 1; level <= 8; ++level)
        bench->Args({level, 0});
    for (int level = 5; level <= 8; ++level)
        bench->Args({level, 1});
}

BENCHMARK(BM_WashingtonFrame)->Apply(AllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WashingtonPannedFrame)->Apply(AllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WashingtonFramesAfterRebuild)->Apply(AllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WashingtonRebuild)->Args({6, 0})->Args({6, 1})->Args({8, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WashingtonFirstRebuildOfFreshProcesses)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
