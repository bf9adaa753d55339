#pragma once
// The map window's work at 1280 x 1024 on the software renderer, shared by
// the map benchmarks: a data set installed as the program's lists, and a map
// window's compositor and settings over it.

#include "AirportList.h"
#include "AirwayList.h"
#include "BuildImageBase.h"
#include "BuildImageNavInfo.h"
#include "BuildWarmUp.h"
#include "ChartPointListGL.h"
#include "DataFileAccess.h"
#include "DisplayMapPrefs.h"
#include "DrawTextList.h"
#include "EglContext.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GDTextItemList.h"
#include "MapPrefsList.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "RendererGlobals.h"
#include "ResidentMemory.h"
#include "RotatedCoordSystem.h"
#include "RunQueueWait.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"

#include <benchmark/benchmark.h>
// Valgrind's requests, where its headers are installed: none without.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(kind) static_cast<void>(kind)
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mapbench {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// Every symbol a plain square of its own shade.
inline CGDImage* FindBenchIcon(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<CGDImage>> icons;
    std::unique_ptr<CGDImage>& icon = icons[name];
    if (!icon) {
        icon = std::make_unique<CGDImage>(12, 12);
        icon->FillAll(static_cast<int>(0x203040 + 0x10203 * icons.size()));
    }
    return icon.get();
}

// The process's master context and text cache, as a map window finds them.
inline CEglContext* MasterContext()
{
    static const struct SShared {
        std::unique_ptr<CEglContext> master = CEglContext::Create();
        CGDTextItemList texts;
        SShared()
        {
            g_pMasterGLContext = master.get();
            g_pTextItems = &texts;
        }
    }* shared = new SShared;   // kept to the end: the lists' users outlive main
    return shared->master.get();
}

// One data set's lists, opened once and kept for the whole process; Install
// makes them the program's lists.
class CMapDataSet {
public:
    CMapDataSet(const std::string& root, const CDataFileAccess* access)
        : m_root(root), m_airports(new CAirportList(root, access)), m_vors(new CVORList(root, access)),
          m_ndbs(new CNDBList(root, access)), m_fixes(new CWPTList(root, access)),
          m_airways(new CAirwayList(root, access)), m_specialUse(new CSUASList(root, access)),
          m_terminal(new CTermList(root, access)), m_runways(new CRunwayList(root, false, access)),
          m_obstacles(new COBSList(root, access))
    {
    }

    void Install() const
    {
        theAirportList = m_airports;
        theVORList = m_vors;
        theNDBList = m_ndbs;
        theWPTList = m_fixes;
        theAirwayList = m_airways;
        theSUASList = m_specialUse;
        theTermList = m_terminal;
        theRunwayList = m_runways;
        theOBSList = m_obstacles;
    }

    const std::string& GetRoot() const { return m_root; }
    const CWPTList& GetFixes() const { return *m_fixes; }

private:
    std::string m_root;
    CAirportList* m_airports;
    CVORList* m_vors;
    CNDBList* m_ndbs;
    CWPTList* m_fixes;
    CAirwayList* m_airways;
    CSUASList* m_specialUse;
    CTermList* m_terminal;
    CRunwayList* m_runways;
    COBSList* m_obstacles;
};

// Under callgrind started with --collect-atstart=no (and LP_NUM_THREADS=0,
// so that the software driver draws on the calling thread): the drawing's
// instructions counted alone and dumped under its kind.
template <class Draw>
void CountFrameInstructions(const char* kind, const Draw& draw)
{
    CALLGRIND_TOGGLE_COLLECT;
    draw();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(kind);
}

// A map window's compositor and settings at a zoom level around a centre.
struct SMapWindow {
    int level;
    CChartPoint centre;
    std::string root;
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};

    SMapWindow(const CMapDataSet& data, int zoomLevel, const CChartPoint& at)
        : level(zoomLevel), centre(at), root(data.GetRoot())
    {
        data.Install();
        renderer.CreateContext(kWidth, kHeight, true);
    }

    // A map in an in-flight page's tile, which reads no items under the
    // pointer; else the planner's map.
    bool inTile = false;

    // A builder over the compositor, its view around the centre, told what
    // the map window tells it: the compositor draws it, the items under the
    // pointer are kept as runs, and a map in a tile reads no items.
    std::unique_ptr<CBuildImageBase> NewBuilder()
    {
        auto builder = std::make_unique<CBuildImageBase>(level, &settings, nullptr, root, FindBenchIcon, false);
        builder->SetRenderer(&renderer);
        builder->LetMainPictureBeSizeOnly();
        builder->KeepTipsAsRuns();
        if (inTile)
            builder->LetTipPictureBeSizeOnly();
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

    // A builder at the level around the centre, built as the window builds;
    // noBuildShown: as a window that shows no build yet (its first, or its
    // first since it was shown again) builds, letting the tiles no build
    // keeps go first.
    std::unique_ptr<CBuildImageBase> Build(bool noBuildShown = false)
    {
        auto builder = NewBuilder();
        if (noBuildShown)
            builder->LetUnkeptTilesGoFirst();
        auto* navigation = new CBuildImageNavInfo(nullptr);
        navigation->SetZoomLevel(level);
        navigation->SetMapPrefs(settings.GetMapPrefsList()->GetLevelPrefs(level));
        builder->AddLayer(navigation);
        builder->Build();
        return builder;
    }

    // Build on a thread of its own, then what the window's build thread does
    // before the window shows the build: the first frame's map layers drawn
    // ahead. aheadMs: how long that drawing took. meanwhile runs on the
    // calling thread, the window's, 20 ms into that drawing.
    std::unique_ptr<CBuildImageBase> BuildOnAThread(double& aheadMs, const std::function<void()>& meanwhile = nullptr,
                                                    bool noBuildShown = false)
    {
        std::unique_ptr<CBuildImageBase> builder;
        std::atomic<bool> built{false};
        std::thread thread([&] {
            builder = Build(noBuildShown);
            built = true;
            const auto start = std::chrono::steady_clock::now();
            CountFrameInstructions("ahead", [&] {
                renderer.PrepareMapLayers(*builder, settings, {kWidth, kHeight}, centre, settings.GetRotationAngle(),
                                          CFinalDraw::UserWaypointPlaces());
            });
            aheadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        if (meanwhile) {
            while (!built)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            meanwhile();
        }
        thread.join();
        return builder;
    }
};

inline bool HasContext(benchmark::State& state)
{
    if (MasterContext())
        return true;
    state.SkipWithError("no EGL surfaceless context");
    return false;
}

// With QZ_BENCH_FRAMES naming a folder, the window's last frame is kept
// there as a picture of that name, so that a change meant to be faster can be
// compared with the frames before it, pixel for pixel.
inline void KeepFrame(SMapWindow& window, const std::string& name)
{
    if (const char* folder = std::getenv("QZ_BENCH_FRAMES"); folder && window.settings.GetMapSnapshot())
        window.settings.GetMapSnapshot()->SavePng(std::string(folder) + "/" + name + ".png");
}

// Frames of a built map with the read-back every paint does; name tells
// the kept picture (above) from the others.
inline void TimeFrames(benchmark::State& state, SMapWindow& window, const std::string& name)
{
    auto builder = window.Build();
    for (auto _ : state)
        window.renderer.DrawView(*builder, window.settings, {kWidth, kHeight}, window.centre, nullptr, true);
    KeepFrame(window, name);
    state.counters["labels"] = builder->GetLabelList()->GetSize();
    state.counters["icons"] = window.renderer.GetNavIconList().GetSize();
    const CCoreList& airspaces = window.renderer.GetAirspaceList();
    int outlinePoints = 0;
    for (int i = 0; i < airspaces.GetSize(); ++i)
        outlinePoints += static_cast<const CChartPointListGL*>(airspaces.GetAt(i))->GetCount();
    state.counters["airspaces"] = airspaces.GetSize();
    state.counters["airspace_points"] = outlinePoints;
    state.counters["grid"] = window.renderer.GetGridLineList().GetSize();
}

// Frames of a built map whose centre moves stepPx to the right a frame, then
// back, to and fro over spanPx (a step each way when equal), as while the
// pilot drags the map: no two frames in a row show the same view. dragged:
// the frames say so to the compositor, as the window's do while the pilot's
// hand moves the map; else each is drawn whole, as a map moved otherwise.
// The first two frames are timed apart (first_ms: the map before it moves,
// with dragged the frame that draws the picture around the window; moved_ms:
// the first frame after it moved); slowest_ms is the slowest of the timed
// frames (with dragged, one that draws that picture again).
inline void TimeMovedFrames(benchmark::State& state, SMapWindow& window, const std::string& name, int stepPx,
                            int spanPx, bool dragged)
{
    const auto builder = window.Build();
    const POINT middle = builder->PointToPixel(window.centre);
    const auto drawAt = [&](int rightPx, int downPx) {
        const CChartPoint centre = builder->PixelToPoint({middle.x + rightPx, middle.y + downPx});
        window.renderer.DrawView(*builder, window.settings, {kWidth, kHeight}, centre, nullptr, true, true,
                                 dragged);
    };
    const auto timeMs = [](const auto& draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    state.counters["first_ms"] = timeMs([&] { drawAt(0, 0); });
    state.counters["moved_ms"] = timeMs([&] { drawAt(stepPx, 0); });
    const int stepsEachWay = spanPx / stepPx;
    int frame = 2;
    double slowestMs = 0;
    for (auto _ : state) {
        const int step = frame++ % (2 * stepsEachWay);
        slowestMs = std::max(slowestMs, timeMs([&] {
            drawAt(stepPx * (step <= stepsEachWay ? step : 2 * stepsEachWay - step), 0);
        }));
    }
    state.counters["slowest_ms"] = slowestMs;
    // Frames at places that reach into, to the edge of and past what is
    // kept, in every direction, drawn in turn for the comparison.
    for (const POINT offset : {POINT{0, 0}, POINT{4, 0}, POINT{0, 4}, POINT{-37, 91}, POINT{256, -256},
                               POINT{257, 0}, POINT{-300, 200}, POINT{-301, 201}}) {
        drawAt(offset.x, offset.y);
        KeepFrame(window, name + "-moved-" + std::to_string(offset.x) + "-" + std::to_string(offset.y));
    }
}

// The middle of the times (the upper one of an even count); 0 for none.
inline double MedianMs(std::vector<double> times)
{
    if (times.empty())
        return 0;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// The times of one kind of frame over the runs, each with the wait for a
// core during it.
struct SFrameTimes {
    std::vector<double> ms;
    std::vector<double> waitMs;

    void Report(benchmark::State& state, const std::string& kind) const
    {
        if (ms.empty())
            return;
        const auto slowest = std::max_element(ms.begin(), ms.end()) - ms.begin();
        state.counters[kind + "_ms"] = ms[slowest];
        state.counters[kind + "_wait_ms"] = waitMs[slowest];
        state.counters[kind + "_med_ms"] = MedianMs(ms);
    }
};

// The window's first frame in a new context (new_context_ms: its context made
// as the window was sized, then its first build, made as every later one on
// the build's thread with the first frame's map layers drawn ahead:
// new_context_ahead_ms; new_context_wait_ms how long the threads waited for
// a core during that frame), the same once the window was hidden and shown
// again (shown_again_ms: its context dropped and made anew at a first size,
// then sized as the window is laid out, then a build as before;
// shown_again_ahead_ms, shown_again_wait_ms), and the two frames a window
// draws just after
// each rebuild (the new build's map, then the same again, as the next repaint
// shows it), with the read-back, each build made on a thread as the window's
// build thread makes it: first_ms and second_ms are the slowest of each over
// the runs (with their medians, and first_wait_ms and second_wait_ms how long
// the threads waited for a core during that slowest frame), steady_ms the
// slowest frame of the build after them, ahead_ms the slowest drawing ahead on
// the build's thread, resize_ms and nexrad_ms the slowest a resize of the
// window (to the same size) and a NEXRAD set taken back held the window's
// thread when given 20 ms into that drawing. The two frames after the first
// rebuild are kept as pictures (KeepFrame) under name.
inline void TimeFramesAfterRebuilds(benchmark::State& state, SMapWindow& window, const std::string& name)
{
    double aheadMs = 0;
    std::unique_ptr<CBuildImageBase> shown = window.BuildOnAThread(aheadMs, nullptr, true);
    const auto timeMs = [&](const char* kind) {
        const auto start = std::chrono::steady_clock::now();
        CountFrameInstructions(kind, [&] {
            window.renderer.DrawView(*shown, window.settings, {kWidth, kHeight}, window.centre, nullptr, true);
        });
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto timeInto = [&](SFrameTimes& times, const char* kind) {
        const ThreadWaits waitsBefore = ReadThreadWaits();
        times.ms.push_back(timeMs(kind));
        times.waitMs.push_back(WaitBetweenMs(waitsBefore, ReadThreadWaits()));
    };
    // Each with how long the process's threads waited for a core meanwhile.
    const auto timeWithWait = [&](const std::string& kind) {
        const ThreadWaits waitsBefore = ReadThreadWaits();
        state.counters[kind + "_ms"] = timeMs(kind.c_str());
        state.counters[kind + "_wait_ms"] = WaitBetweenMs(waitsBefore, ReadThreadWaits());
        state.counters[kind + "_ahead_ms"] = aheadMs;
    };
    timeWithWait("new_context");
    // What a hidden window drops, and makes again as it is shown: its
    // context at the size its layout gives it first, kept as it is given
    // its own.
    shown.reset();
    window.renderer.DropContext();
    window.renderer.CreateContext(kWidth * 3 / 4, kHeight * 3 / 4, true);
    window.renderer.CreateContext(kWidth, kHeight, true);
    shown = window.BuildOnAThread(aheadMs, nullptr, true);
    timeWithWait("shown_again");
    shown = window.BuildOnAThread(aheadMs);
    for (const char* frame : {"-rebuilt-first", "-rebuilt-second"}) {
        timeMs(frame + 1);
        KeepFrame(window, name + frame);
    }
    SFrameTimes first, second, steady;
    double slowestAheadMs = 0;
    double resizeMs = 0;
    double nexradMs = 0;
    int runs = 0;
    const auto slowest = [](double& ms, const std::function<void()>& call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        ms = std::max(ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        state.PauseTiming();
        // One of the two each run: the second would come after a drawing
        // the first had waited for.
        const bool resize = runs++ % 2 == 0;
        shown = window.BuildOnAThread(aheadMs, [&] {
            if (resize)
                slowest(resizeMs, [&] { window.renderer.CreateContext(kWidth, kHeight, true); });
            else
                slowest(nexradMs, [&] { window.renderer.SetNexradImage(nullptr); });
        });
        slowestAheadMs = std::max(slowestAheadMs, aheadMs);
        state.ResumeTiming();
        timeInto(first, "first");
        timeInto(second, "second");
        state.PauseTiming();
        timeInto(steady, "steady");
        state.ResumeTiming();
    }
    first.Report(state, "first");
    second.Report(state, "second");
    steady.Report(state, "steady");
    state.counters["ahead_ms"] = slowestAheadMs;
    state.counters["resize_ms"] = resizeMs;
    state.counters["nexrad_ms"] = nexradMs;
}

inline double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A figure of the process's status in MB: VmRSS, the resident set now, or
// VmHWM, its peak since the last ResetResidentPeak. 0 when not told.
inline double StatusMb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
    return 0;
}

// Rebuilds as the window makes them: a new builder over the same compositor.
// The first build of the process is timed apart. build_mb: the most the
// resident set grew by during a rebuild, the shown build held meanwhile.
inline void TimeRebuilds(benchmark::State& state, SMapWindow& window)
{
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
    double buildMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetResidentPeak();
        const double startMb = StatusMb("VmRSS");
        state.ResumeTiming();
        auto next = window.Build();
        // The window drops the shown build once the next one is in.
        state.PauseTiming();
        buildMb = std::max(buildMb, StatusMb("VmHWM") - startMb);
        shown = std::move(next);
        state.ResumeTiming();
    }
    state.counters["build_mb"] = buildMb;
}

// The first rebuild of fresh processes: this program run again, runs
// times, on the one benchmark the filter names, which reports its process's
// first rebuild (TimeRebuilds). Every run's first_ms is reported (run1_ms,
// ...) with the slowest and the fastest: one process says little about a
// cost paid once per process.
inline void TimeFirstRebuildsOfFreshProcesses(benchmark::State& state, const std::string& filter, int runs)
{
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string()
                              + "' --benchmark_filter='" + filter + "' --benchmark_min_time=0.001 2>/dev/null";
    for (auto _ : state) {
        double slowestMs = 0, fastestMs = 1e9;
        for (int run = 1; run <= runs; ++run) {
            std::FILE* child = popen(command.c_str(), "r");
            if (!child) {
                state.SkipWithError("cannot run the benchmark program again");
                return;
            }
            std::string output;
            char buffer[4096];
            while (std::size_t read = std::fread(buffer, 1, sizeof buffer, child))
                output.append(buffer, read);
            pclose(child);
            const std::size_t at = output.find(" first_ms=");
            if (at == std::string::npos) {
                state.SkipWithError("the fresh process reported no first rebuild");
                return;
            }
            const double ms = std::strtod(output.c_str() + at + 10, nullptr);
            state.counters["run" + std::to_string(run) + "_ms"] = ms;
            slowestMs = std::max(slowestMs, ms);
            fastestMs = std::min(fastestMs, ms);
        }
        state.counters["slowest_ms"] = slowestMs;
        state.counters["fastest_ms"] = fastestMs;
    }
}

} // namespace mapbench
