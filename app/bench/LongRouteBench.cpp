// A route of 20,000 and of 100,000 points: opening its file, saving it,
// closing it (deleting the trip) and asking for the distance and stop
// ahead, each of which must stay linear in the points: five times the
// points, five times the time.

#include "EntireRouteList.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::string ScratchPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

// VORs zigzagging east from 30 N 120 W in steps of about a mile.
std::unique_ptr<CEntireRouteList> LongTrip(CRegistryProfile& profile, int count)
{
    auto trip = std::make_unique<CEntireRouteList>(profile, nullptr);
    CRouteList* leg = trip->GetLegAt(0);
    for (int i = 0; i < count; ++i)
        leg->Add(new CWaypoint("P" + std::to_string(i), "point", CChartPoint(30 + (i % 2) * 0.01, -120 + i * 0.0002),
                               CWaypoint::kVOR, 0, 0, 0));
    leg->SetAltitude(8000, false);
    return trip;
}

class LongRoute : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override
    {
        count = static_cast<int>(state.range(0));
        profile = std::make_unique<CRegistryProfile>(ScratchPath("qz-long-route-profile.ini"));
        path = ScratchPath(("qz-long-route-" + std::to_string(count) + ".dts").c_str());
        if (!std::filesystem::exists(path))
            CRouteFile::Save(path, *LongTrip(*profile, count), "");
    }
    void TearDown(const benchmark::State&) override { profile.reset(); }

    int count = 0;
    std::string path;
    std::unique_ptr<CRegistryProfile> profile;
};

BENCHMARK_DEFINE_F(LongRoute, Open)(benchmark::State& state)
{
    for (auto _ : state) {
        CEntireRouteList trip(*profile, nullptr);
        std::string pending;
        if (CRouteFile::Load(path, trip, pending) != CRouteFile::ELoad::Read)
            state.SkipWithError("the route file does not read");
        state.PauseTiming();   // closing is measured on its own
        trip.Clear();
        state.ResumeTiming();
    }
}

BENCHMARK_DEFINE_F(LongRoute, Save)(benchmark::State& state)
{
    const auto trip = LongTrip(*profile, count);
    const std::string saved = ScratchPath("qz-long-route-saved.dts");
    for (auto _ : state)
        CRouteFile::Save(saved, *trip, "");
    std::filesystem::remove(saved);
}

BENCHMARK_DEFINE_F(LongRoute, Close)(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto trip = LongTrip(*profile, count);
        state.ResumeTiming();
        trip.reset();
    }
}

BENCHMARK_DEFINE_F(LongRoute, WalkAllPoints)(benchmark::State& state)
{
    const auto trip = LongTrip(*profile, count);
    for (auto _ : state)
        benchmark::DoNotOptimize(trip->GetWaypoints().size());
}

// What the in-flight panes ask of the trip: the distance and the stop ahead.
BENCHMARK_DEFINE_F(LongRoute, DistanceAndStopAhead)(benchmark::State& state)
{
    const auto trip = LongTrip(*profile, count);
    trip->SetActiveIndex(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(trip->GetDistanceToLegEnd());
        benchmark::DoNotOptimize(trip->GetNextStopIdent());
    }
}

BENCHMARK_REGISTER_F(LongRoute, Open)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_REGISTER_F(LongRoute, Save)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_REGISTER_F(LongRoute, Close)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_REGISTER_F(LongRoute, WalkAllPoints)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(LongRoute, DistanceAndStopAhead)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
