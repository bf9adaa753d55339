// Routing over the airways of the made-up nation-sized set (SyntheticNavSet.h:
// 65,000 airway segment ends over 3,000 VORs and 70,000 fixes), written into a
// temporary folder when first needed and removed at exit, and over the real
// US set the build imports (RealNavSet.h: 17,800 airway segments over 1,000
// VORs and 69,000 fixes): whole airway route builds between airports, and the
// path search alone against a textbook Dijkstra over the same graph, and a
// plain Dijkstra over adjacency arrays built once beside the coast-to-coast
// searches and builds, and the first search of a run in a fresh process. The
// last argument of each benchmark picks the set: 0 the made-up one, 1 the
// real one.

#include "AirportList.h"
#include "AirwayList.h"
#include "AirwayRouter.h"
#include "AirwaySegmentPoint.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "FreshProcessCost.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "RealNavSet.h"
#include "Router.h"
#include "SyntheticNavFolder.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <unordered_map>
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

// The data root and file access of the set a benchmark's last argument picks.
std::pair<std::string, const CDataFileAccess*> SetFiles(std::int64_t real)
{
    if (!real) {
        static const CSyntheticNavFolder madeUp("qz-route-bench", SSyntheticNavCounts::Nation());
        return {madeUp.GetDataRoot(), madeUp.GetAccess()};
    }
    return {CRealNavSet::Nation().GetDataRoot(), CRealNavSet::Nation().GetAccess()};
}

// The set a benchmark's last argument picks, its lists installed.
const CNation& Nation(std::int64_t real)
{
    if (!real) {
        static CNation synthetic(SetFiles(0).first, SetFiles(0).second);
        return synthetic.Install();
    }
    static CNation nation(SetFiles(1).first, SetFiles(1).second);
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
void MeasureRouteBuild(benchmark::State& state, const CChartPoint& departure, const CChartPoint& destination)
{
    Nation(state.range(1));
    const CWaypoint from("KSTA", "start", departure, CWaypoint::kAirport, 0, 0, 0);
    const CWaypoint to("KEND", "end", destination, CWaypoint::kAirport, 0, 0, 0);
    int points = 0;
    for (auto _ : state) {
        CRouter router;
        CCoreList* route = router.Build(from, to, CRouter::kLowAirways, CRouter::kNoAltitude);
        points = route->GetSize();
        SafeDeleteList(route);
    }
    state.counters["points"] = points;
}

void BM_AirwayRouteBuild(benchmark::State& state)
{
    MeasureRouteBuild(state, CChartPoint(39.0, -104.7), state.range(0) ? CChartPoint(40.6, -73.8) : CChartPoint(41.9, -87.9));
}
BENCHMARK(BM_AirwayRouteBuild)
    ->Apply([](benchmark::internal::Benchmark* bench) { Sets(bench, {{0}, {1}}); })
    ->Unit(benchmark::kMillisecond);

// The low-airway graph as adjacency arrays: a number per point, and per point
// the numbers of its neighbours with the great-circle length to each.
class CAirwayGraph {
public:
    explicit CAirwayGraph(const CAirwayList& airways)
    {
        std::vector<std::pair<int, int>> edges;
        for (int e = 0; e < airways.GetSegmentPointCount(); ++e) {
            const SAirwaySegmentEnd& end = *airways.GetSegmentPointAt(e);
            if (end.classFlags & 1)
                edges.emplace_back(Number({end.latitude, end.longitude}), Number({end.otherLatitude, end.otherLongitude}));
        }
        m_first.assign(m_points.size() + 1, 0);
        for (const auto& [from, to] : edges)
            ++m_first[size_t(from) + 1];
        for (size_t p = 1; p < m_first.size(); ++p)
            m_first[p] += m_first[p - 1];
        m_to.resize(edges.size());
        m_lengthNm.resize(edges.size());
        std::vector<int> next(m_first.begin(), m_first.end() - 1);
        for (const auto& [from, to] : edges) {
            const int at = next[size_t(from)]++;
            m_to[size_t(at)] = to;
            m_lengthNm[size_t(at)] = GreatCircleDistanceNm(m_points[size_t(from)], m_points[size_t(to)]);
        }
    }

    // The point of the graph's largest connected part nearest the position,
    // so that any two such points are joined.
    int Nearest(const CChartPoint& position) const
    {
        const std::vector<int> part = Parts();
        std::vector<int> sizes(m_points.size());
        for (int p : part)
            ++sizes[size_t(p)];
        const int largest = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        int nearest = -1;
        for (size_t p = 0; p < m_points.size(); ++p)
            if (part[p] == largest &&
                (nearest < 0 ||
                 GreatCircleDistanceNm(position, m_points[p]) < GreatCircleDistanceNm(position, m_points[size_t(nearest)])))
                nearest = static_cast<int>(p);
        return nearest;
    }
    const CChartPoint& Point(int number) const { return m_points[size_t(number)]; }

    // Binary heap, lengths by point number; -1 when the target is out of reach.
    double ShortestNm(int from, int to) const
    {
        std::vector<double> best(m_points.size(), std::numeric_limits<double>::infinity());
        using Entry = std::pair<double, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        best[size_t(from)] = 0;
        open.push({0, from});
        while (!open.empty()) {
            const auto [cost, point] = open.top();
            open.pop();
            if (point == to)
                return cost;
            if (cost > best[size_t(point)])
                continue;
            for (int e = m_first[size_t(point)]; e < m_first[size_t(point) + 1]; ++e) {
                const double nextCost = cost + m_lengthNm[size_t(e)];
                if (nextCost < best[size_t(m_to[size_t(e)])]) {
                    best[size_t(m_to[size_t(e)])] = nextCost;
                    open.push({nextCost, m_to[size_t(e)]});
                }
            }
        }
        return -1;
    }

private:
    // For each point, the number of the connected part it belongs to.
    std::vector<int> Parts() const
    {
        std::vector<int> part(m_points.size(), -1);
        for (size_t seed = 0; seed < m_points.size(); ++seed) {
            if (part[seed] >= 0)
                continue;
            std::vector<int> stack{static_cast<int>(seed)};
            part[seed] = static_cast<int>(seed);
            while (!stack.empty()) {
                const int point = stack.back();
                stack.pop_back();
                for (int e = m_first[size_t(point)]; e < m_first[size_t(point) + 1]; ++e)
                    if (part[size_t(m_to[size_t(e)])] < 0) {
                        part[size_t(m_to[size_t(e)])] = static_cast<int>(seed);
                        stack.push_back(m_to[size_t(e)]);
                    }
            }
        }
        return part;
    }

    int Number(const CChartPoint& point)
    {
        const auto [at, added] = m_numbers.emplace(std::make_pair(point.GetLatitude() + 0.0, point.GetLongitude() + 0.0),
                                                   static_cast<int>(m_points.size()));
        if (added)
            m_points.push_back(point);
        return at->second;
    }

    struct SKeyHash {
        size_t operator()(const std::pair<double, double>& key) const
        {
            return std::hash<double>()(key.first) * 31 + std::hash<double>()(key.second);
        }
    };
    std::unordered_map<std::pair<double, double>, int, SKeyHash> m_numbers;
    std::vector<CChartPoint> m_points;
    std::vector<int> m_first, m_to;
    std::vector<double> m_lengthNm;
};

const CAirwayGraph& Graph(std::int64_t real)
{
    static std::map<std::int64_t, std::unique_ptr<CAirwayGraph>> graphs;
    std::unique_ptr<CAirwayGraph>& graph = graphs[real];
    if (!graph)
        graph = std::make_unique<CAirwayGraph>(Nation(real).Airways());
    return *graph;
}

// Coast to coast and across, between airports: Seattle to Boston, San Diego
// to Miami and nine more.
struct SCityPair {
    CChartPoint from, to;
};
const SCityPair kCoastToCoast[] = {
    {{47.45, -122.31}, {42.36, -71.01}},   // Seattle - Boston
    {{32.73, -117.19}, {25.79, -80.29}},   // San Diego - Miami
    {{37.62, -122.38}, {40.64, -73.78}},   // San Francisco - New York
    {{33.94, -118.41}, {38.85, -77.04}},   // Los Angeles - Washington
    {{45.59, -122.60}, {33.64, -84.43}},   // Portland - Atlanta
    {{33.43, -112.01}, {41.98, -87.90}},   // Phoenix - Chicago
    {{40.79, -111.98}, {29.98, -95.34}},   // Salt Lake City - Houston
    {{44.88, -93.22}, {32.90, -97.04}},    // Minneapolis - Dallas
    {{36.08, -115.15}, {39.87, -75.24}},   // Las Vegas - Philadelphia
    {{32.73, -117.19}, {42.36, -71.01}},   // San Diego - Boston
    {{32.73, -117.19}, {40.64, -73.78}},   // San Diego - New York
};

void CityPairs(benchmark::internal::Benchmark* bench)
{
    std::vector<std::vector<std::int64_t>> pairs;
    for (std::int64_t p = 0; p < std::int64_t(std::size(kCoastToCoast)); ++p)
        pairs.push_back({p});
    Sets(bench, pairs);
}

// The airway points nearest the two cities of a pair.
std::pair<int, int> CityNodes(std::int64_t pair, std::int64_t real)
{
    const CAirwayGraph& graph = Graph(real);
    return {graph.Nearest(kCoastToCoast[pair].from), graph.Nearest(kCoastToCoast[pair].to)};
}

// The router's search between the airway points nearest the two cities, its
// length less the plain Dijkstra's as excess_nm (0 when it is a shortest way)
// and the points it opened.
void BM_CoastToCoastSearch(benchmark::State& state)
{
    const CNation& nation = Nation(state.range(1));
    const auto [from, to] = CityNodes(state.range(0), state.range(1));
    const CAirwayGraph& graph = Graph(state.range(1));
    double lengthNm = 0;
    int opened = 0;
    for (auto _ : state) {
        CAirwayRouter router(&nation.Airways());
        CCoreList* path = router.FindPath(graph.Point(from), graph.Point(to), 1, -1);
        state.PauseTiming();
        opened = router.GetOpenedCount();
        lengthNm = path->IsEmpty() ? -1 : PathLengthNm(*path);
        router.DeleteAll();
        SafeDeleteList(path);
        state.ResumeTiming();
    }
    state.counters["length_nm"] = lengthNm;
    state.counters["excess_nm"] = lengthNm - graph.ShortestNm(from, to);
    state.counters["opened"] = opened;
}
BENCHMARK(BM_CoastToCoastSearch)->Apply(CityPairs)->Unit(benchmark::kMillisecond);

// The first search of a run between the same points, in a fresh process, on
// an airway list whose graph is numbered as the data loader leaves it: the
// search works out the landmarks of its class before it starts.
void BM_FirstCoastToCoastSearchFresh(benchmark::State& state)
{
    const auto [from, to] = CityNodes(state.range(0), state.range(1));
    const CAirwayGraph& graph = Graph(state.range(1));
    const auto [root, access] = SetFiles(state.range(1));
    const CAirwayList airways(root, access);
    airways.BuildGraph();
    fresh_process::MeasureInChild(state, [&] {
        CAirwayRouter router(&airways);
        CCoreList* path = router.FindPath(graph.Point(from), graph.Point(to), 1, -1);
        benchmark::DoNotOptimize(path->GetSize());
        router.DeleteAll();
        SafeDeleteList(path);
    });
}
BENCHMARK(BM_FirstCoastToCoastSearchFresh)->Apply(CityPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CoastToCoastDijkstra(benchmark::State& state)
{
    const auto [from, to] = CityNodes(state.range(0), state.range(1));
    const CAirwayGraph& graph = Graph(state.range(1));
    double lengthNm = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lengthNm = graph.ShortestNm(from, to));
    state.counters["length_nm"] = lengthNm;
}
BENCHMARK(BM_CoastToCoastDijkstra)->Apply(CityPairs)->Unit(benchmark::kMillisecond);

// The whole low-airway route build between the two airports of a pair.
void BM_CoastToCoastBuild(benchmark::State& state)
{
    const SCityPair& pair = kCoastToCoast[state.range(0)];
    MeasureRouteBuild(state, pair.from, pair.to);
}
BENCHMARK(BM_CoastToCoastBuild)->Apply(CityPairs)->Unit(benchmark::kMillisecond);

} // namespace
