// The map window's work over the made-up nation-sized data set
// (SyntheticNavSet.h: 20,000 airports, 70,000 fixes, 400,000 obstacles, the
// airways and airspace over them) at 1280 x 1024 on the software renderer:
// a frame with the read-back every paint does (of a still map, of one being
// dragged and of one moved otherwise) and a map rebuild at every zoom level
// over the middle of the nation, as the planner's map and as a map in an in-flight page's tile
// (BM_NationTileRebuild) build it. The first rebuild of the process is reported apart (first_ms);
// BM_NationFirstRebuildOfFreshProcesses times it at level 1 in eight fresh processes; at another
// level, run that level alone, e.g. --benchmark_filter=BM_NationRebuild/3$.
// BM_RealNationFramesAfterRebuild draws the frames after rebuilds over the
// real US set the build imports (RealNavSet.h), at every level over the
// middle of the contiguous states.

#include "MapWindowBench.h"
#include "RealNavSet.h"
#include "SyntheticNavFolder.h"

#include <algorithm>

namespace {

using namespace mapbench;

struct SBounds {
    double west, east, south, north;
};

// The middle of the box of the set's fixes that lie within bounds.
CChartPoint MiddleOfFixes(const CWPTList& fixes, const SBounds& bounds)
{
    SBounds box{bounds.east, bounds.west, bounds.north, bounds.south};
    for (int i = 0; i < fixes.GetRecordCount(); ++i) {
        const CChartPoint p = fixes.GetRecordPosition(i);
        if (p.GetLatitude() < bounds.south || p.GetLatitude() > bounds.north || p.GetLongitude() < bounds.west
            || p.GetLongitude() > bounds.east)
            continue;
        box.west = std::min(box.west, p.GetLongitude());
        box.east = std::max(box.east, p.GetLongitude());
        box.south = std::min(box.south, p.GetLatitude());
        box.north = std::max(box.north, p.GetLatitude());
    }
    return CChartPoint((box.south + box.north) / 2, (box.west + box.east) / 2);
}

struct SNation {
    CSyntheticNavFolder folder{"qz-map-bench", SSyntheticNavCounts::Nation()};
    CMapDataSet data{folder.GetDataRoot(), folder.GetAccess()};
    CChartPoint middle = MiddleOfFixes(data.GetFixes(), {-180, 180, -90, 90});
};

SNation& Nation()
{
    static SNation nation;
    return nation;
}

// The real set's lists and the middle of the box of its fixes in the
// contiguous states (the set reaches beyond them, to Alaska and the islands).
struct SRealNation {
    CMapDataSet data{CRealNavSet::Nation().GetDataRoot(), CRealNavSet::Nation().GetAccess()};
    CChartPoint middle = MiddleOfFixes(data.GetFixes(), {-125, -66, 24, 50});
};

SRealNation& RealNation()
{
    static SRealNation nation;
    return nation;
}

// range(0) of the benchmark is the zoom level.
void BM_NationFrame(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(Nation().data, static_cast<int>(state.range(0)), Nation().middle);
    TimeFrames(state, window, "nation-" + std::to_string(state.range(0)));
}

// Frames of a map dragged a few pixels to and fro.
void BM_NationPannedFrame(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(Nation().data, static_cast<int>(state.range(0)), Nation().middle);
    TimeMovedFrames(state, window, "nation-" + std::to_string(state.range(0)), 4, 4, true);
}

// Frames of a map dragged steadily, 8 pixels a frame, to and fro over 1024
// pixels: every frame shows a view no frame before it showed lately.
void BM_NationDraggedFrame(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(Nation().data, static_cast<int>(state.range(0)), Nation().middle);
    TimeMovedFrames(state, window, "nation-dragged-" + std::to_string(state.range(0)), 8, 1024, true);
}

// The same frames each drawn whole, as a map moved other than by the
// pilot's hand (following the aircraft) draws them.
void BM_NationMovedFrameDrawnWhole(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(Nation().data, static_cast<int>(state.range(0)), Nation().middle);
    TimeMovedFrames(state, window, "nation-whole-" + std::to_string(state.range(0)), 8, 1024, false);
}

void BM_NationFramesAfterRebuild(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(Nation().data, static_cast<int>(state.range(0)), Nation().middle);
    TimeFramesAfterRebuilds(state, window, "nation-" + std::to_string(state.range(0)));
}

void BM_RealNationFramesAfterRebuild(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    if (!CRealNavSet::Nation().IsPresent()) {
        state.SkipWithError("no real nation-sized set: build the nation_data target");
        return;
    }
    SMapWindow window(RealNation().data, static_cast<int>(state.range(0)), RealNation().middle);
    TimeFramesAfterRebuilds(state, window, "real-nation-" + std::to_string(state.range(0)));
}

void BM_NationRebuild(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(Nation().data, static_cast<int>(state.range(0)), Nation().middle);
    TimeRebuilds(state, window);
}

// The same as a map in an in-flight page's tile builds it.
void BM_NationTileRebuild(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(Nation().data, static_cast<int>(state.range(0)), Nation().middle);
    window.inTile = true;
    TimeRebuilds(state, window);
}

// The first rebuild at level 1 in each of eight fresh processes.
void BM_NationFirstRebuildOfFreshProcesses(benchmark::State& state)
{
    TimeFirstRebuildsOfFreshProcesses(state, "BM_NationRebuild/1$", 8);
}

BENCHMARK(BM_NationFrame)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationPannedFrame)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationDraggedFrame)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationMovedFrameDrawnWhole)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationFramesAfterRebuild)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealNationFramesAfterRebuild)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationRebuild)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationTileRebuild)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationFirstRebuildOfFreshProcesses)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
