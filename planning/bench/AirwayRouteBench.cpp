// Routing over the airways of the made-up nation-sized set (SyntheticNavSet.h:
// 65,000 airway segment ends over 3,000 VORs and 70,000 fixes), written into a
// temporary folder when first needed and removed at exit, and over the real
// US set the build imports (RealNavSet.h: 17,800 airway segments over 1,000
// VORs and 69,000 fixes): whole airway route builds between airports, and the
// path search alone against a textbook Dijkstra over the same graph. The last
// argument of each benchmark picks the set: 0 the made-up one, 1 the real one.

#include "AirportList.h"
#include "AirwayList.h"
#include "AirwayRouter.h"
#include "AirwaySegmentPoint.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "RealNavSet.h"
#include "Router.h"
#include "SyntheticNavFolder.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace {

// The lists of one set; the benchmark that uses it installs them.
class CNation {
public:
    CNation(const std::string& root, const CDataFileAccess* access)
        : m_airports(root, access)
        , m_vors(root, access)
        , m_fixes(root, access)
        , m_airways(root, access)
    {
    }
    ~CNation()
    {
        theAirportList = nullptr;
        theVORList = nullptr;
        theWPTList = nullptr;
        theAirwayList = nullptr;
    }

    const CNation& Install()
    {
        theAirportList = &m_airports;
        theVORList = &m_vors;
        theWPTList = &m_fixes;
        theAirwayList = &m_airways;
        return *this;
    }

    const CAirwayList& Airways() const { return m_airways; }

private:
    CAirportList m_airports;
    CVORList m_vors;
    CWPTList m_fixes;
    CAirwayList m_airways;
};

// The set a benchmark's last argument picks, its lists installed.
const CNation& Nation(std::int64_t real)
{
    if (!real) {
        static const CSyntheticNavFolder madeUp("qz-route-bench", SSyntheticNavCounts::Nation());
        static CNation synthetic(madeUp.GetDataRoot(), madeUp.GetAccess());
        return synthetic.Install();
    }
    static CNation nation(CRealNavSet::Nation().GetDataRoot(), CRealNavSet::Nation().GetAccess());
    return nation.Install();
}

// The sets to measure: the real one when the build imported it.
void Sets(benchmark::internal::Benchmark* bench, const std::vector<std::vector<std::int64_t>>& arguments)
{
    for (std::int64_t real : {0, 1}) {
        if (real && !CRealNavSet::Nation().IsPresent())
            continue;
        for (std::vector<std::int64_t> args : arguments) {
            args.push_back(real);
            bench->Args(args);
        }
    }
}

// Pairs of low-airway points some distance apart, the same on every run.
std::vector<std::pair<CChartPoint, CChartPoint>> NodePairs(const CNation& nation, double minNm, double maxNm)
{
    const CAirwayList& airways = nation.Airways();
    std::mt19937 random(11);
    std::vector<std::pair<CChartPoint, CChartPoint>> pairs;
    const auto pick = [&] {
        for (;;) {
            const SAirwaySegmentEnd* end =
                airways.GetSegmentPointAt(int(random() % unsigned(airways.GetSegmentPointCount())));
            if (end->classFlags & 1)
                return CChartPoint(end->latitude, end->longitude);
        }
    };
    while (pairs.size() < 16) {
        const CChartPoint a = pick(), b = pick();
        const double d = GreatCircleDistanceNm(a, b);
        if (d >= minNm && d <= maxNm)
            pairs.emplace_back(a, b);
    }
    return pairs;
}

// A textbook Dijkstra over the same neighbours and costs, as the reference.
double ReferenceShortestNm(const CAirwayList& airways, const CChartPoint& from, const CChartPoint& to)
{
    using Key = std::pair<double, double>;
    std::map<Key, double> best;
    using Entry = std::pair<double, Key>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    best[{from.GetLatitude(), from.GetLongitude()}] = 0;
    open.push({0, {from.GetLatitude(), from.GetLongitude()}});
    while (!open.empty()) {
        const auto [cost, key] = open.top();
        open.pop();
        if (cost > best[key])
            continue;
        const CChartPoint point(key.first, key.second);
        if (point == to)
            return cost;
        CCoreList* neighbours = airways.GetNeighbours(point, 1, -1);
        for (int i = 0; i < neighbours->GetSize(); ++i) {
            const CChartPoint& next = static_cast<CAirwaySegmentPoint*>(neighbours->GetAt(i))->GetPosition();
            const double nextCost = cost + GreatCircleDistanceNm(point, next);
            const Key nextKey{next.GetLatitude(), next.GetLongitude()};
            const auto known = best.find(nextKey);
            if (known == best.end() || nextCost < known->second) {
                best[nextKey] = nextCost;
                open.push({nextCost, nextKey});
            }
        }
        SafeDeleteList(neighbours);
    }
    return -1;
}

double PathLengthNm(const CCoreList& path)
{
    double lengthNm = 0;
    for (int i = 1; i < path.GetSize(); ++i)
        lengthNm += GreatCircleDistanceNm(*static_cast<CChartPoint*>(path.GetAt(i - 1)),
                                          *static_cast<CChartPoint*>(path.GetAt(i)));
    return lengthNm;
}

// Arguments: the least and greatest distance between the two points, nm.
void BM_AirwayPathSearch(benchmark::State& state)
{
    const CNation& nation = Nation(state.range(2));
    const auto pairs = NodePairs(nation, double(state.range(0)), double(state.range(1)));
    size_t i = 0;
    double worstExcessNm = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        CAirwayRouter router(&nation.Airways());
        CCoreList* path = router.FindPath(from, to, 1, -1);
        state.PauseTiming();
        if (i <= pairs.size() && !path->IsEmpty())
            worstExcessNm = std::max(worstExcessNm,
                                     PathLengthNm(*path) - ReferenceShortestNm(nation.Airways(), from, to));
        state.ResumeTiming();
        router.DeleteAll();
        SafeDeleteList(path);
    }
    // Against the reference: 0 when every path found is a shortest one.
    state.counters["excess_nm"] = worstExcessNm;
}
void Distances(benchmark::internal::Benchmark* bench)
{
    Sets(bench, {{100, 300}, {1000, 2500}});
}
BENCHMARK(BM_AirwayPathSearch)->Apply(Distances)->Unit(benchmark::kMillisecond);

void BM_ReferenceDijkstra(benchmark::State& state)
{
    const CNation& nation = Nation(state.range(2));
    const auto pairs = NodePairs(nation, double(state.range(0)), double(state.range(1)));
    size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(ReferenceShortestNm(nation.Airways(), from, to));
    }
}
BENCHMARK(BM_ReferenceDijkstra)->Apply(Distances)->Unit(benchmark::kMillisecond);

// A whole low-airway route build between two airports: entry and exit
// search, up to four path searches, navaid lookups and straightening.
// First argument: 0 Denver to Chicago, 1 Denver to New York.
void BM_AirwayRouteBuild(benchmark::State& state)
{
    Nation(state.range(1));
    const CWaypoint from("KSTA", "start", CChartPoint(39.0, -104.7), CWaypoint::kAirport, 0, 0, 0);
    const CWaypoint to("KEND", "end", state.range(0) ? CChartPoint(40.6, -73.8) : CChartPoint(41.9, -87.9),
                       CWaypoint::kAirport, 0, 0, 0);
    int points = 0;
    for (auto _ : state) {
        CRouter router;
        CCoreList* route = router.Build(from, to, CRouter::kLowAirways, CRouter::kNoAltitude);
        points = route->GetSize();
        SafeDeleteList(route);
    }
    state.counters["points"] = points;
}
BENCHMARK(BM_AirwayRouteBuild)
    ->Apply([](benchmark::internal::Benchmark* bench) { Sets(bench, {{0}, {1}}); })
    ->Unit(benchmark::kMillisecond);

} // namespace
