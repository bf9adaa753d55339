// The map window's work over the real Washington data set at 1280 x 1024 on
// the software renderer: a frame with the read-back every paint does, at
// every zoom level over the middle of the set and over its densest spot, and
// a map rebuild (the first of the process and later ones).

#include "AirportList.h"
#include "AirwayList.h"
#include "BuildImageBase.h"
#include "BuildImageNavInfo.h"
#include "BuildWarmUp.h"
#include "DataFileAccess.h"
#include "DrawTextList.h"
#include "DisplayMapPrefs.h"
#include "EglContext.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GDTextItemList.h"
#include "MapPrefsList.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "QzPaths.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";

// Every symbol a plain square of its own shade.
CGDImage* FindBenchIcon(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<CGDImage>> icons;
    std::unique_ptr<CGDImage>& icon = icons[name];
    if (!icon) {
        icon = std::make_unique<CGDImage>(12, 12);
        icon->FillAll(static_cast<int>(0x203040 + 0x10203 * icons.size()));
    }
    return icon.get();
}

// The data set installed as the program's lists, and the shared caches a
// map window uses, for the whole process.
struct SWashington {
    std::unique_ptr<CEglContext> master = CEglContext::Create();
    CDataFileAccess access{kDataRoot};
    CGDTextItemList texts;
    CChartPoint middle;
    CChartPoint densest;

    SWashington()
    {
        g_pMasterGLContext = master.get();
        g_pTextItems = &texts;
        theAirportList = new CAirportList(kDataRoot, &access);
        theVORList = new CVORList(kDataRoot, &access);
        theNDBList = new CNDBList(kDataRoot, &access);
        theWPTList = new CWPTList(kDataRoot, &access);
        theAirwayList = new CAirwayList(kDataRoot, &access);
        theSUASList = new CSUASList(kDataRoot, &access);
        theTermList = new CTermList(kDataRoot, &access);
        theRunwayList = new CRunwayList(kDataRoot, false, &access);
        theOBSList = new COBSList(kDataRoot, &access);
        FindViews(*theWPTList.load());
    }

    // The middle of the fixes' box, and the fix with the most others within
    // a quarter of a degree.
    void FindViews(const CNavInfoData& fixes)
    {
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

// A map window's compositor and settings; range(0) of the benchmark is the
// zoom level, range(1) 1 over the densest spot, else the middle of the set.
struct SMapWindow {
    int level;
    CChartPoint centre;
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};

    explicit SMapWindow(const benchmark::State& state)
        : level(static_cast<int>(state.range(0))),
          centre(state.range(1) == 1 ? Washington().densest : Washington().middle)
    {
        renderer.CreateContext(kWidth, kHeight, true);
    }

    // A builder over the compositor, its view around the centre.
    std::unique_ptr<CBuildImageBase> NewBuilder()
    {
        auto builder =
            std::make_unique<CBuildImageBase>(level, &settings, nullptr, kDataRoot, FindBenchIcon, false);
        builder->SetRenderer(&renderer);
        const POINT pixel = builder->GetProjection()->PointToPixel(centre);
        builder->SetViewParams({0, 0, kWidth, kHeight}, pixel.x, pixel.y, 0);
        builder->SetCenterPoint(centre);
        return builder;
    }

    // What the window readies when it learns its size, done before its
    // first build as the window is shown in between.
    void WarmUp()
    {
        CBuildWarmUp::Shared().Start(this, NewBuilder()->GetPictureSizes());
        CBuildWarmUp::Shared().Wait();
    }

    // A builder at the level around the centre, built as the window builds.
    std::unique_ptr<CBuildImageBase> Build()
    {
        auto builder = NewBuilder();
        auto* navigation = new CBuildImageNavInfo(nullptr);
        navigation->SetZoomLevel(level);
        navigation->SetMapPrefs(settings.GetMapPrefsList()->GetLevelPrefs(level));
        builder->AddLayer(navigation);
        builder->Build();
        return builder;
    }
};

bool HasContext(benchmark::State& state)
{
    if (Washington().master)
        return true;
    state.SkipWithError("no EGL surfaceless context");
    return false;
}

void BM_WashingtonFrame(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(state);
    auto builder = window.Build();
    for (auto _ : state)
        window.renderer.DrawView(*builder, window.settings, {kWidth, kHeight}, window.centre, nullptr, true);
    state.counters["labels"] = builder->GetLabelList()->GetSize();
    state.counters["icons"] = window.renderer.GetNavIconList().GetSize();
    state.counters["airspaces"] = window.renderer.GetAirspaceList().GetSize();
    state.counters["grid"] = window.renderer.GetGridLineList().GetSize();
}

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A rebuild as the window makes one: a new builder over the same compositor.
// The first build of the process is timed apart.
void BM_WashingtonRebuild(benchmark::State& state)
{
    if (!HasContext(state))
        return;
    SMapWindow window(state);
    static double firstMs = -1;
    static double firstCpuMs = -1;
    if (firstMs < 0) {
        window.WarmUp();
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadCpuMs();
        window.Build();
        firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        firstCpuMs = ThreadCpuMs() - startCpu;
    }
    state.counters["first_ms"] = firstMs;
    state.counters["first_cpu_ms"] = firstCpuMs;
    std::unique_ptr<CBuildImageBase> shown;
    for (auto _ : state) {
        auto next = window.Build();
        // The window drops the shown build once the next one is in.
        state.PauseTiming();
        shown = std::move(next);
        state.ResumeTiming();
    }
}

void AllLevels(benchmark::internal::Benchmark* bench)
{
    for (int level = 1; level <= 8; ++level)
        bench->Args({level, 0});
    for (int level = 5; level <= 8; ++level)
        bench->Args({level, 1});
}

BENCHMARK(BM_WashingtonFrame)->Apply(AllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WashingtonRebuild)->Args({6, 0})->Args({6, 1})->Args({8, 1})->Unit(benchmark::kMillisecond);

} // namespace
