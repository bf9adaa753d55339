// The navigation lists on the real US set the build imports (RealNavSet.h:
// 20,000 airports, 1,000 VORs, 400 NDBs, 69,000 fixes), and on a made-up set
// the size of the nation (20,000 airports, 3,000 VORs, 3,000 NDBs, 70,000
// fixes) and on a quarter and a half of it, to show how each cost grows with
// the set: opening every list, looking an airport up by the identifier a
// pilot types, the prefix searches, the nearest airports to a point and the
// points of a one-degree box.
//
// Each lookup has its peer over the same records and the same queries in an
// in-memory SQLite database (SqliteNavMirror.h), its name beginning
// "BM_Sql".
//
// The last argument of every benchmark is the size in percent of the made-up
// nation, or 0 for the real set. The made-up sets are written into a
// temporary folder when first needed and removed at exit.

#include "AirportList.h"
#include "AirwayList.h"
#include "ChartPoint.h"
#include "ChartRect.h"
#include "CommList.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "FileException.h"
#include "FreshProcessCost.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "RealNavSet.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "SecureFile.h"
#include "SqliteNavMirror.h"
#include "SyntheticNavFolder.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The data sets, one folder per size, written on first use.
class CSyntheticSets {
public:
    // The data root of the set of the given size; the real set's for 0.
    const std::string& Root(int percent)
    {
        if (percent == 0)
            return CRealNavSet::Nation().GetDataRoot();
        std::unique_ptr<CSyntheticNavFolder>& set = m_sets[percent];
        if (!set)
            set = std::make_unique<CSyntheticNavFolder>("qz-navbench-" + std::to_string(percent),
                                                        SSyntheticNavCounts::Nation(percent / 100.0));
        return set->GetDataRoot();
    }

private:
    std::map<int, std::unique_ptr<CSyntheticNavFolder>> m_sets;
};

CSyntheticSets theSets;

// The four lists of one set, as the data loader leaves them.
struct SNavLists {
    explicit SNavLists(const std::string& root)
        : access(root)
        , airports(root, &access)
        , vors(root, &access)
        , ndbs(root, &access)
        , fixes(root, &access)
    {
    }

    CDataFileAccess access;
    CAirportList airports;
    CVORList vors;
    CNDBList ndbs;
    CWPTList fixes;
    std::unique_ptr<CSqliteNavMirror> mirror;

    // The lists in the mirror's order: airports, VORs, NDBs, fixes.
    std::vector<const CNavInfoData*> All() const { return {&airports, &vors, &ndbs, &fixes}; }
    // The SQLite copy of the lists, made when first asked for.
    const CSqliteNavMirror& Mirror()
    {
        if (!mirror)
            mirror = std::make_unique<CSqliteNavMirror>(All());
        return *mirror;
    }
};

// The lists of the set of the given size, opened once, with its airports
// installed: fixes take their magnetic variation from the installed list.
SNavLists& Lists(int percent)
{
    static std::map<int, std::unique_ptr<SNavLists>> opened;
    std::unique_ptr<SNavLists>& lists = opened[percent];
    if (!lists)
        lists = std::make_unique<SNavLists>(theSets.Root(percent));
    theAirportList.store(&lists->airports);
    return *lists;
}

// Points over the middle of the country, the same for every set.
const std::vector<CChartPoint>& QueryPoints()
{
    static const std::vector<CChartPoint> points = [] {
        std::mt19937_64 random(1);
        std::vector<CChartPoint> out;
        for (int i = 0; i < 256; ++i) {
            const double lat = 30.0 + 17.0 * double(random() >> 11) * 0x1.0p-53;
            const double lon = -120.0 + 45.0 * double(random() >> 11) * 0x1.0p-53;
            out.emplace_back(lat, lon);
        }
        return out;
    }();
    return points;
}

// Texts taken from records picked with a fixed seed.
template <typename Text>
std::vector<std::string> Sample(int recordCount, Text text)
{
    std::mt19937_64 random(2);
    std::vector<std::string> out;
    for (int i = 0; i < 512; ++i)
        out.push_back(text(static_cast<int>(random() % std::uint64_t(recordCount))));
    return out;
}

void DeleteList(CCoreList* list)
{
    SafeDeleteList(list);
}

void CountRecords(benchmark::State& state, const SNavLists& lists)
{
    state.counters["airports"] = lists.airports.GetRecordCount();
    state.counters["fixes"] = lists.fixes.GetRecordCount();
}

void BM_OpenAllLists(benchmark::State& state)
{
    const std::string& root = theSets.Root(static_cast<int>(state.range(0)));
    const CDataFileAccess access(root);
    int records = 0;
    for (auto _ : state) {
        const CAirportList airports(root, &access);
        const CVORList vors(root, &access);
        const CNDBList ndbs(root, &access);
        const CWPTList fixes(root, &access);
        records = airports.GetRecordCount() + vors.GetRecordCount() + ndbs.GetRecordCount() + fixes.GetRecordCount();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
}

using fresh_process::MeasureInChild;
using fresh_process::NoteHeldMemory;

using SListFiles = std::vector<std::pair<std::int32_t, const char*>>;

// Reads each file whole.
void ReadFiles(const CDataFileAccess& access, const std::string& root, const SListFiles& files)
{
    for (const auto& [fileId, name] : files) {
        // A file the set lacks is passed over, as its list opens empty.
        try {
            const std::unique_ptr<CSecureFile> file = access.OpenDataFileById(fileId, root, name);
            if (!file)
                continue;
            std::vector<char> bytes(file->GetLength());
            file->Read(bytes.data(), static_cast<unsigned>(bytes.size()));
            benchmark::DoNotOptimize(bytes.data());
        } catch (const CFileException&) {
        }
    }
}

// The files read whole in a fresh process, as a floor for opening their
// lists; a file the set lacks is passed over.
void ReadFilesFresh(benchmark::State& state, const SListFiles& files)
{
    const std::string& root = theSets.Root(static_cast<int>(state.range(0)));
    MeasureInChild(state, [&] {
        const CDataFileAccess access(root);
        ReadFiles(access, root, files);
    });
}

const SListFiles kPointListFiles = {{CAirportList::kFileId, "airport.dat"},
                                    {CVORList::kFileId, "vor.dat"},
                                    {CNDBList::kFileId, "ndb.dat"},
                                    {CWPTList::kFileId, "wpt.dat"}};

// The files of the four lists.
void BM_ReadListFilesFresh(benchmark::State& state)
{
    ReadFilesFresh(state, kPointListFiles);
}

// The four lists opened in a fresh process.
void BM_OpenAllListsFresh(benchmark::State& state)
{
    const std::string& root = theSets.Root(static_cast<int>(state.range(0)));
    MeasureInChild(state, [&] {
        const SNavLists lists(root);
        benchmark::DoNotOptimize(lists.airports.GetRecordCount() + lists.vors.GetRecordCount() +
                                 lists.ndbs.GetRecordCount() + lists.fixes.GetRecordCount());
    });
}

// The files of the lists beside the four point lists, in the order of
// OpenOtherList.
const SListFiles kOtherListFiles = {{CAirwayList::kFileId, "airway.dat"}, {COBSList::kFileId, "dof.dat"},
                                    {CCommList::kFileId, "comm.dat"},     {CRunwayList::kFileId, "runway.dat"},
                                    {CTermList::kFileId, "term.dat"},     {CSUASList::kFileId, "suas.dat"}};

// Opens the list of kOtherListFiles[list] and lets it go.
void OpenOtherList(std::size_t list, const std::string& root, const CDataFileAccess* access)
{
    switch (list) {
    case 0: benchmark::DoNotOptimize(CAirwayList(root, access).GetSegmentCount()); break;
    case 1: benchmark::DoNotOptimize(COBSList(root, access).GetCount()); break;
    case 2: benchmark::DoNotOptimize(CCommList(root, false, access).GetRecordCount()); break;
    case 3: benchmark::DoNotOptimize(CRunwayList(root, false, access).GetRecordCount()); break;
    case 4: benchmark::DoNotOptimize(CTermList(root, access).GetCount()); break;
    case 5: benchmark::DoNotOptimize(CSUASList(root, access).GetCount()); break;
    }
}

// The files of every list in the navigation folder.
void BM_ReadEveryListFileFresh(benchmark::State& state)
{
    SListFiles files = kPointListFiles;
    files.insert(files.end(), kOtherListFiles.begin(), kOtherListFiles.end());
    ReadFilesFresh(state, files);
}

// Every list of the navigation folder opened in a fresh process.
void BM_OpenEveryListFresh(benchmark::State& state)
{
    const std::string& root = theSets.Root(static_cast<int>(state.range(0)));
    MeasureInChild(state, [&] {
        SNavLists points(root);
        CDataFileAccess* const access = &points.access;
        const CAirwayList airways(root, access);
        const COBSList obstacles(root, access);
        const CCommList comms(root, false, access);
        const CRunwayList runways(root, false, access);
        const CTermList terminal(root, access);
        const CSUASList specialUse(root, access);
        NoteHeldMemory();
        benchmark::DoNotOptimize(points.airports.GetRecordCount() + points.fixes.GetRecordCount() +
                                 airways.GetSegmentCount());
    });
}

// Each list beside the four point lists (first argument: its place in
// kOtherListFiles) opened alone in a fresh process, and its file read alone,
// to show which list costs what.
void BM_ReadOtherListFileFresh(benchmark::State& state)
{
    const SListFiles files = {kOtherListFiles[std::size_t(state.range(0))]};
    state.SetLabel(files.front().second);
    const std::string& root = theSets.Root(static_cast<int>(state.range(1)));
    MeasureInChild(state, [&] {
        const CDataFileAccess access(root);
        ReadFiles(access, root, files);
    });
}

void BM_OpenOtherListFresh(benchmark::State& state)
{
    const auto list = std::size_t(state.range(0));
    state.SetLabel(kOtherListFiles[list].second);
    const std::string& root = theSets.Root(static_cast<int>(state.range(1)));
    MeasureInChild(state, [&] {
        const CDataFileAccess access(root);
        OpenOtherList(list, root, &access);
    });
}

// The identifiers pilots type, ICAO or location, of airports in the set.
void BM_AirportLookupIdent(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    const std::vector<std::string> idents =
        Sample(lists.airports.GetRecordCount(), [&](int r) { return lists.airports.GetIdent(r); });
    size_t i = 0;
    double rows = 0;
    for (auto _ : state) {
        CCoreList* found = lists.airports.LookupIdent(idents[i++ % idents.size()]);
        if (found->GetSize() == 0)
            state.SkipWithError("an identifier of the set was not found");
        rows += found->GetSize();
        DeleteList(found);
    }
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
    CountRecords(state, lists);
}

// A "K" identifier the set lacks: the search runs through every name for
// one that contains it, then again for its three-letter form.
void BM_AirportLookupIdentMissing(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    std::string missing;
    for (char a = 'Z'; missing.empty() && a >= 'A'; --a)
        for (char b = 'Z'; missing.empty() && b >= 'A'; --b) {
            CCoreList* found = lists.airports.LookupIdent(std::string("KZ") + a + b);
            if (found->GetSize() == 0)
                missing = std::string("KZ") + a + b;
            DeleteList(found);
        }
    for (auto _ : state) {
        CCoreList* found = lists.airports.LookupIdent(missing);
        DeleteList(found);
    }
    CountRecords(state, lists);
}

// The usual way to find a point by its identifier, on the largest list.
void BM_FixFindFirstByPrefix(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    const std::vector<std::string> idents =
        Sample(lists.fixes.GetRecordCount(), [&](int r) { return lists.fixes.GetIdent(r); });
    size_t i = 0;
    for (auto _ : state) {
        std::unique_ptr<CWaypoint> fix(lists.fixes.FindFirstByPrefix(idents[i++ % idents.size()]));
        benchmark::DoNotOptimize(fix.get());
    }
    CountRecords(state, lists);
}

// Every airport whose identifier begins with the first two letters typed
// ("KS"), every fix with the first three ("BAL").
void PrefixLookup(benchmark::State& state, const CNavInfoData& list, std::vector<std::string> prefixes)
{
    size_t i = 0;
    double found = 0;
    for (auto _ : state) {
        CCoreList* matches = list.FindAllByPrefix(prefixes[i++ % prefixes.size()]);
        found += matches->GetSize();
        DeleteList(matches);
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

void BM_AirportPrefixLookup(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    PrefixLookup(state, lists.airports,
                 Sample(lists.airports.GetRecordCount(), [&](int r) { return lists.airports.GetIdent(r).substr(0, 2); }));
    CountRecords(state, lists);
}

void BM_FixPrefixLookup(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    PrefixLookup(state, lists.fixes,
                 Sample(lists.fixes.GetRecordCount(), [&](int r) { return lists.fixes.GetIdent(r).substr(0, 3); }));
    CountRecords(state, lists);
}

// found adds the airports nearest the point to the list.
template <typename Find>
void MeasureNearest10(benchmark::State& state, const SNavLists& lists, Find found)
{
    const std::vector<CChartPoint>& points = QueryPoints();
    size_t i = 0;
    for (auto _ : state) {
        CCoreList nearest;
        found(points[i++ % points.size()], nearest);
        if (nearest.GetSize() != 10)
            state.SkipWithError("fewer than 10 airports found");
        nearest.DeleteAll();
    }
    CountRecords(state, lists);
}

void BM_Nearest10Airports(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    MeasureNearest10(state, lists, [&](const CChartPoint& point, CCoreList& nearest) {
        CNavInfoData::RecordNumbers records;
        lists.airports.CollectNearest(point, 10, records);
        lists.airports.AddWaypoints(nearest, records);
    });
}

// The single nearest airport, and the variation every computed point takes
// from it.
void BM_AirportFindNearest(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    const std::vector<CChartPoint>& points = QueryPoints();
    size_t i = 0;
    for (auto _ : state) {
        std::unique_ptr<CWaypoint> nearest(lists.airports.FindNearest(points[i++ % points.size()]));
        benchmark::DoNotOptimize(nearest.get());
    }
    CountRecords(state, lists);
}

void BM_NearestMagVar(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    const std::vector<CChartPoint>& points = QueryPoints();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lists.airports.GetNearestMagVar(points[i++ % points.size()]));
    CountRecords(state, lists);
}

// Every airport, VOR, NDB and fix of a box one degree on a side, as
// waypoints, as a map layer asks for them: found adds those of the box.
template <typename Find>
void MeasureBoxOneDegree(benchmark::State& state, const SNavLists& lists, Find found)
{
    const std::vector<CChartPoint>& points = QueryPoints();
    size_t i = 0;
    double count = 0;
    for (auto _ : state) {
        CCoreList waypoints;
        found(points[i++ % points.size()].GetRectAround(0.5, 0.5), waypoints);
        count += waypoints.GetSize();
        waypoints.DeleteAll();
    }
    state.counters["found"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    CountRecords(state, lists);
}

void AddListsInRect(const SNavLists& lists, const CChartRect& box, CCoreList& waypoints)
{
    lists.airports.AddInRect(box, waypoints);
    lists.vors.AddInRect(box, waypoints, 0);
    lists.ndbs.AddInRect(box, waypoints);
    lists.fixes.AddInRect(box, waypoints);
}

void BM_BoxOneDegree(benchmark::State& state)
{
    const SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    MeasureBoxOneDegree(state, lists,
                        [&](const CChartRect& box, CCoreList& waypoints) { AddListsInRect(lists, box, waypoints); });
}

// The identifier of a waypoint of each kind, returning the waypoint: the
// first argument picks the list (0 airports, 1 VORs, 2 NDBs, 3 fixes).
std::vector<std::string> IdentSample(const CNavInfoData& list)
{
    return Sample(list.GetRecordCount(), [&](int r) {
        const std::unique_ptr<CWaypoint> waypoint(list.CreateWaypoint(r));
        return waypoint->GetIdent().empty() ? list.GetRecordName(r, 0) : waypoint->GetIdent();
    });
}

void BM_FindIdent(benchmark::State& state)
{
    SNavLists& lists = Lists(static_cast<int>(state.range(1)));
    const CNavInfoData& list = *lists.All()[size_t(state.range(0))];
    const std::vector<std::string> idents = IdentSample(list);
    size_t i = 0;
    for (auto _ : state) {
        const std::unique_ptr<CWaypoint> found(list.FindExact(idents[i++ % idents.size()]));
        if (!found)
            state.SkipWithError("an identifier of the set was not found");
    }
    state.counters["records"] = list.GetRecordCount();
}

void BM_SqlFindIdent(benchmark::State& state)
{
    SNavLists& lists = Lists(static_cast<int>(state.range(1)));
    const CSqliteNavMirror& mirror = lists.Mirror();
    const CNavInfoData& list = *lists.All()[size_t(state.range(0))];
    std::vector<std::string> idents = IdentSample(list);
    // A fix whose identifier reads as a number has none in its waypoint.
    std::erase_if(idents, [&](const std::string& ident) {
        const std::unique_ptr<CWaypoint> found(mirror.FindIdent(static_cast<int>(state.range(0)), ident));
        return !found;
    });
    size_t i = 0;
    for (auto _ : state) {
        const std::unique_ptr<CWaypoint> found(
            mirror.FindIdent(static_cast<int>(state.range(0)), idents[i++ % idents.size()]));
        benchmark::DoNotOptimize(found.get());
    }
    state.counters["records"] = list.GetRecordCount();
}

// Whether two waypoints are the same in every field a look-up fills.
bool SameWaypoint(const CWaypoint& a, const CWaypoint& b)
{
    return a.GetIdent() == b.GetIdent() && a.GetName() == b.GetName() && a.GetPosition() == b.GetPosition() &&
           a.GetType() == b.GetType() && a.GetMagVar() == b.GetMagVar() && a.GetAirportType() == b.GetAirportType() &&
           a.GetIcao() == b.GetIcao() && a.GetAtaIdent() == b.GetAtaIdent() && a.GetThirdName() == b.GetThirdName() &&
           a.GetElevation() == b.GetElevation() && a.GetLongestRunway() == b.GetLongestRunway();
}

void BM_SqlAirportLookupIdent(benchmark::State& state)
{
    SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    const CSqliteNavMirror& mirror = lists.Mirror();
    const std::vector<std::string> idents =
        Sample(lists.airports.GetRecordCount(), [&](int r) { return lists.airports.GetIdent(r); });
    // Both sides' answers, compared whole: the list's one airport and the
    // mirror's row.
    int equal = 0;
    for (const std::string& ident : idents) {
        CCoreList* listed = lists.airports.LookupIdent(ident);
        const std::unique_ptr<CWaypoint> row(mirror.FindIdent(0, ident));
        equal += listed->GetSize() == 1 && row && SameWaypoint(*static_cast<CWaypoint*>(listed->GetAt(0)), *row);
        DeleteList(listed);
    }
    if (equal != int(idents.size()))
        state.SkipWithError("the list and SQLite answered differently");
    state.counters["equal"] = equal;
    size_t i = 0;
    for (auto _ : state) {
        const std::unique_ptr<CWaypoint> found(mirror.FindIdent(0, idents[i++ % idents.size()]));
        if (!found)
            state.SkipWithError("an identifier of the set was not found");
    }
    CountRecords(state, lists);
}

void BM_SqlNearest10Airports(benchmark::State& state)
{
    SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    const CSqliteNavMirror& mirror = lists.Mirror();
    MeasureNearest10(state, lists,
                     [&](const CChartPoint& point, CCoreList& nearest) { mirror.AddNearest(0, point, 10, nearest); });
}

// The points of the box of each query point, by both sides, compared whole
// as sets (the two sides list them in different orders): how many boxes
// agree.
template <typename ListSide, typename SqlSide>
int EqualBoxes(ListSide listSide, SqlSide sqlSide)
{
    const auto sorted = [](CCoreList& waypoints) {
        std::vector<CWaypoint*> out;
        for (int i = 0; i < waypoints.GetSize(); ++i)
            out.push_back(static_cast<CWaypoint*>(waypoints.GetAt(i)));
        std::sort(out.begin(), out.end(), [](const CWaypoint* a, const CWaypoint* b) {
            return std::make_tuple(a->GetType(), a->GetIdent(), a->GetPosition().GetLatitude(),
                                   a->GetPosition().GetLongitude()) <
                   std::make_tuple(b->GetType(), b->GetIdent(), b->GetPosition().GetLatitude(),
                                   b->GetPosition().GetLongitude());
        });
        return out;
    };
    int equal = 0;
    for (const CChartPoint& point : QueryPoints()) {
        CCoreList listed, rows;
        listSide(point.GetRectAround(0.5, 0.5), listed);
        sqlSide(point.GetRectAround(0.5, 0.5), rows);
        const std::vector<CWaypoint*> a = sorted(listed), b = sorted(rows);
        equal += std::equal(a.begin(), a.end(), b.begin(), b.end(),
                            [](const CWaypoint* x, const CWaypoint* y) { return SameWaypoint(*x, *y); });
        listed.DeleteAll();
        rows.DeleteAll();
    }
    return equal;
}

void BM_SqlBoxOneDegree(benchmark::State& state)
{
    SNavLists& lists = Lists(static_cast<int>(state.range(0)));
    const CSqliteNavMirror& mirror = lists.Mirror();
    const auto sqlSide = [&](const CChartRect& box, CCoreList& waypoints) {
        for (int list = 0; list < 4; ++list)
            mirror.AddInRect(list, box, waypoints);
    };
    const int equal = EqualBoxes(
        [&](const CChartRect& box, CCoreList& waypoints) { AddListsInRect(lists, box, waypoints); }, sqlSide);
    if (equal != int(QueryPoints().size()))
        state.SkipWithError("the lists and SQLite found different points");
    state.counters["equal"] = equal;
    MeasureBoxOneDegree(state, lists, sqlSide);
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    if (CRealNavSet::Nation().IsPresent())
        bench->Arg(0);
    bench->Arg(25)->Arg(50)->Arg(100);
}

BENCHMARK(BM_OpenAllLists)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadListFilesFresh)->Apply(Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAllListsFresh)->Apply(Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEveryListFileFresh)->Apply(Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEveryListFresh)->Apply(Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirportLookupIdent)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AirportLookupIdentMissing)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixFindFirstByPrefix)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AirportPrefixLookup)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixPrefixLookup)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nearest10Airports)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AirportFindNearest)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestMagVar)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxOneDegree)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqlAirportLookupIdent)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqlNearest10Airports)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqlBoxOneDegree)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Every list, at every size.
void ListsAndSizes(benchmark::internal::Benchmark* bench)
{
    for (std::int64_t list = 0; list < 4; ++list) {
        if (CRealNavSet::Nation().IsPresent())
            bench->Args({list, 0});
        for (std::int64_t percent : {25, 50, 100})
            bench->Args({list, percent});
    }
}
// Every list beside the four point lists, on the real set or the made-up
// nation.
void OtherLists(benchmark::internal::Benchmark* bench)
{
    for (std::int64_t list = 0; list < std::int64_t(kOtherListFiles.size()); ++list)
        bench->Args({list, CRealNavSet::Nation().IsPresent() ? 0 : 100});
}
BENCHMARK(BM_ReadOtherListFileFresh)->Apply(OtherLists)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOtherListFresh)->Apply(OtherLists)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindIdent)->Apply(ListsAndSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqlFindIdent)->Apply(ListsAndSizes)->Unit(benchmark::kMicrosecond);

} // namespace
