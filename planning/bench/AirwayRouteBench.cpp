// Routing over the airways of the made-up nation-sized set (SyntheticNavSet.h:
// 65,000 airway segment ends over 3,000 VORs and 70,000 fixes), written into a
// temporary folder when first needed and removed at exit: whole airway route
// builds between airports, and the path search alone against a textbook
// Dijkstra over the same graph.

#include "AirportList.h"
#include "AirwayList.h"
#include "AirwayRouter.h"
#include "AirwaySegmentPoint.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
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

class CNation {
public:
    CNation()
        : m_set("qz-route-bench", SSyntheticNavCounts::Nation())
        , m_airports(m_set.GetDataRoot(), m_set.GetAccess())
        , m_vors(m_set.GetDataRoot(), m_set.GetAccess())
        , m_fixes(m_set.GetDataRoot(), m_set.GetAccess())
        , m_airways(m_set.GetDataRoot(), m_set.GetAccess())
    {
        theAirportList = &m_airports;
        theVORList = &m_vors;
        theWPTList = &m_fixes;
        theAirwayList = &m_airways;
    }
    ~CNation()
    {
        theAirportList = nullptr;
        theVORList = nullptr;
        theWPTList = nullptr;
        theAirwayList = nullptr;
    }

    const CAirwayList& Airways() const { return m_airways; }

private:
    CSyntheticNavFolder m_set;
    CAirportList m_airports;
    CVORList m_vors;
    CWPTList m_fixes;
    CAirwayList m_airways;
};

const CNation& Nation()
{
    static const CNation nation;
    return nation;
}

// Pairs of low-airway points some distance apart, the same on every run.
std::vector<std::pair<CChartPoint, CChartPoint>> NodePairs(double minNm, double maxNm)
{
    const CAirwayList& airways = Nation().Airways();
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
    const auto pairs = NodePairs(double(state.range(0)), double(state.range(1)));
    size_t i = 0;
    double worstExcessNm = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        CAirwayRouter router(&Nation().Airways());
        CCoreList* path = router.FindPath(from, to, 1, -1);
        state.PauseTiming();
        if (i <= pairs.size() && !path->IsEmpty())
            worstExcessNm = std::max(worstExcessNm,
                                     PathLengthNm(*path) - ReferenceShortestNm(Nation().Airways(), from, to));
        state.ResumeTiming();
        router.DeleteAll();
        SafeDeleteList(path);
    }
    // Against the reference: 0 when every path found is a shortest one.
    state.counters["excess_nm"] = worstExcessNm;
}
BENCHMARK(BM_AirwayPathSearch)->Args({100, 300})->Args({1000, 2500})->Unit(benchmark::kMillisecond);

void BM_ReferenceDijkstra(benchmark::State& state)
{
    const auto pairs = NodePairs(double(state.range(0)), double(state.range(1)));
    size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(ReferenceShortestNm(Nation().Airways(), from, to));
    }
}
BENCHMARK(BM_ReferenceDijkstra)->Args({100, 300})->Args({1000, 2500})->Unit(benchmark::kMillisecond);

// A whole low-airway route build between two airports: entry and exit
// search, up to four path searches, navaid lookups and straightening.
void BM_AirwayRouteBuild(benchmark::State& state)
{
    Nation();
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
BENCHMARK(BM_AirwayRouteBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
