#include "CatalogueWriter.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "GreatCircle.h"
#include "ListIdents.h"
#include "NavFileWriter.h"
#include "NavInfoData.h"
#include "NavTestSupport.h"
#include "TestNavList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kTestFileId = 500;

// 16-byte records: ident, name, latitude, longitude.
SNavRecordLayout TestLayout()
{
    SNavRecordLayout layout;
    layout.fileId = kTestFileId;
    layout.fileName = "test.dat";
    layout.recordBytes = 16;
    layout.latitudeOffset = 8;
    layout.longitudeOffset = 12;
    layout.nameOffsets = {0, 4};
    return layout;
}

SNavFileLayout WriterLayout()
{
    return {{
        {SNavField::Kind::Name, "ident"},
        {SNavField::Kind::Name, "name"},
        {SNavField::Kind::MicroDegrees, "lat", 0, true},
        {SNavField::Kind::MicroDegrees, "lon"},
    }};
}

// Written out of latitude order: the writer sorts them.
constexpr const char* kFixes = "ident,name,lat,lon\n"
                               "DELTA,Delta Point,40,-100\n"
                               "ALPHA,\"Alpha, East\",10,-100\n"
                               "BRAVO,Bravo Field,20,-100\n"
                               "ECHO,,50,-100\n"
                               "CHARLIE,Bravo Lake,30,-100\n";

class NavInfoData : public NavScratchTest {
protected:
    void SetUp() override
    {
        NavScratchTest::SetUp();
        SCatalogue catalogue;
        catalogue.files = {{kTestFileId, 1, 1, 0, "Test\\Nav", "Test", "test.dat"}};
        ASSERT_TRUE(WriteCatalogue(catalogue, At("Services/Quazel/subdata.dat")));
        m_access = std::make_unique<CDataFileAccess>(Root());
    }

    void WriteContent(const Bytes& content) { WriteDataFile(At("data/Test/Nav/test.dat"), content); }

    Bytes Content(const std::string& csv, std::int32_t cycle = 1)
    {
        SCsvTable table;
        std::string error;
        EXPECT_TRUE(ParseCsv(csv, table, error)) << error;
        Bytes content;
        EXPECT_TRUE(BuildIndexedNavFile(WriterLayout(), table, 77, cycle, content, error)) << error;
        return content;
    }

    std::unique_ptr<CTestNavList> Open()
    {
        return std::make_unique<CTestNavList>(TestLayout(), m_access.get(), FolderAt("data"));
    }

    std::unique_ptr<CTestNavList> OpenFixes()
    {
        WriteContent(Content(kFixes, 612));
        auto list = Open();
        EXPECT_TRUE(list->m_bLoaded);
        return list;
    }

    std::unique_ptr<CDataFileAccess> m_access;
};

std::string IdentOf(CWaypoint* waypoint)
{
    const std::string ident = waypoint ? waypoint->GetIdent() : "(null)";
    delete waypoint;
    return ident;
}

TEST_F(NavInfoData, ReadsRecordsSortedByLatitudeWithTheirNames)
{
    const auto list = OpenFixes();
    ASSERT_EQ(list->GetRecordCount(), 5);
    EXPECT_EQ(list->GetCycle(), 612);
    EXPECT_EQ(list->GetLeadingWord(), 77);
    EXPECT_EQ(list->GetDataRoot(), FolderAt("data"));

    CWaypoint* alpha = list->CreateWaypoint(0);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->GetIdent(), "ALPHA");
    EXPECT_EQ(alpha->GetName(), "Alpha, East");
    EXPECT_DOUBLE_EQ(alpha->GetPosition().GetLatitude(), 10);
    EXPECT_DOUBLE_EQ(alpha->GetPosition().GetLongitude(), -100);
    delete alpha;
    EXPECT_EQ(list->GetRecordName(4, 4), "");   // ECHO has no name
    EXPECT_EQ(list->GetRecordName(5, 0), "");   // no such record
    EXPECT_EQ(list->CreateWaypoint(5), nullptr);
    EXPECT_EQ(list->CreateWaypoint(CNavInfoData::kNoRecord), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

// The record texts a waypoint is built from, whether copied into the list's
// table or too long for it and read from the name index: every length about
// the table's limit of 255 and past 65,535.
TEST_F(NavInfoData, RecordNameViewsGiveEveryTextWholeWhateverItsLength)
{
    const size_t lengths[] = {0, 1, 254, 255, 256, 300, 65535, 65536, 70000};
    std::string csv = "ident,name,lat,lon\n";
    for (size_t i = 0; i < std::size(lengths); ++i)
        csv += "F" + std::to_string(i) + "," + std::string(lengths[i], char('A' + i)) + "," + std::to_string(i) +
               ",-100\n";
    WriteContent(Content(csv));
    const auto list = Open();
    ASSERT_EQ(list->GetRecordCount(), int(std::size(lengths)));
    EXPECT_TRUE(list->CopyRecordTexts());
    for (size_t i = 0; i < std::size(lengths); ++i) {
        const CRecordTexts::Views views = list->GetRecordNameViews(int(i));
        EXPECT_EQ(views[0], "F" + std::to_string(i)) << lengths[i];
        // Compared whole, not printed: the long ones would fill the log.
        EXPECT_TRUE(views[1] == std::string(lengths[i], char('A' + i))) << lengths[i] << ": " << views[1].size();
    }
}

// The data loader copies the record texts once it has handed the list over,
// while the pilot's searches may read it already: threads that read every
// record's names while another copies them read what a list that copied them
// first gives, and the texts are copied once.
TEST_F(NavInfoData, RecordTextsCopiedWhileOtherThreadsReadGiveTheSameNames)
{
    std::string csv = "ident,name,lat,lon\n";
    for (int i = 0; i < 3000; ++i)
        csv += "P" + std::to_string(i) + ",Point " + std::to_string(i) + "," + std::to_string(i % 80) + ",-100\n";
    WriteContent(Content(csv));
    const auto namesOf = [](const CNavInfoData& list) {
        std::vector<std::string> names;
        for (int r = 0; r < list.GetRecordCount(); ++r)
            for (const std::string_view text : list.GetRecordNameViews(r))
                names.emplace_back(text);
        return names;
    };
    const auto copiedFirst = Open();
    ASSERT_TRUE(copiedFirst->CopyRecordTexts());
    const std::vector<std::string> expected = namesOf(*copiedFirst);
    ASSERT_EQ(expected.size(), 3000u * CRecordTexts::Views().size());

    const auto shared = Open();
    std::atomic<bool> go{false};
    const auto waitForGo = [&] {
        while (!go.load())
            std::this_thread::yield();
    };
    std::vector<std::vector<std::string>> seen(3);
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        waitForGo();
        shared->CopyRecordTexts();
    });
    for (auto& names : seen)
        threads.emplace_back([&] {
            waitForGo();
            names = namesOf(*shared);
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    for (const auto& names : seen)
        EXPECT_TRUE(names == expected);
    EXPECT_FALSE(shared->CopyRecordTexts());
}

TEST_F(NavInfoData, LatitudeIndexLiesJustBeforeTheFirstRecordAtOrAboveTheLatitude)
{
    const auto list = OpenFixes();   // latitudes 10, 20, 30, 40, 50
    const std::pair<double, int> cases[] = {{25, 1}, {20, 0}, {5, 0}, {55, 3}, {30, 1}, {50, 3}, {40.5, 3}};
    for (const auto& [latitude, index] : cases)
        EXPECT_EQ(list->FindLatitudeIndex(latitude), index) << latitude;
}

TEST_F(NavInfoData, LookupFamilyAnswersNewWaypoints)
{
    const auto list = OpenFixes();
    using Idents_ = std::vector<std::string>;

    EXPECT_EQ(Idents(list->FindAllByName("BRAVO")), (Idents_{"BRAVO"}));   // an exact match ends the search
    EXPECT_EQ(Idents(list->FindAllByName("RAVO")), (Idents_{"BRAVO", "CHARLIE"}));
    EXPECT_EQ(Idents(list->FindAllByName("LAKE")), (Idents_{"CHARLIE"}));
    EXPECT_EQ(Idents(list->FindAllByName("bravo")), Idents_{});   // substring search on upper names as given
    EXPECT_EQ(Idents(list->FindAllExact("bravo")), (Idents_{"BRAVO"}));
    EXPECT_EQ(Idents(list->FindAllByPrefix("Bravo")), (Idents_{"BRAVO", "CHARLIE"}));
    EXPECT_EQ(Idents(list->FindAllByPrefix("bravo f")), (Idents_{"BRAVO"}));   // through the upper-case names
    EXPECT_EQ(Idents(list->FindAllByPrefix("delta p")), (Idents_{"DELTA"}));
    EXPECT_EQ(Idents(list->FindAllByPrefix("ZULU")), Idents_{});

    EXPECT_EQ(IdentOf(list->FindFirstByPrefix("CH")), "CHARLIE");
    EXPECT_EQ(IdentOf(list->FindFirstByPrefix("ch")), "(null)");
    EXPECT_EQ(IdentOf(list->FindFirstByPrefix("")), "(null)");
    EXPECT_EQ(IdentOf(list->FindExact("ECHO")), "ECHO");
    EXPECT_EQ(IdentOf(list->FindExact("ECH")), "(null)");
    EXPECT_EQ(IdentOf(list->FindExact("")), "(null)");
}

// A list whose waypoints look another name up while they are built, as a
// waypoint taking something from a list of its own kind may.
class CSearchingWhileBuiltList : public CTestNavList {
public:
    using CTestNavList::CTestNavList;

    CWaypoint* CreateWaypoint(int record) const override
    {
        if (!m_searching) {
            m_searching = true;
            SafeDeleteList(FindAllByName("LAKE"));
            m_searching = false;
        }
        return CTestNavList::CreateWaypoint(record);
    }

private:
    mutable bool m_searching = false;
};

TEST_F(NavInfoData, ASearchMadeWhileItsWaypointsAreBuiltLeavesItsAnswerWhole)
{
    WriteContent(Content(kFixes, 612));
    const CSearchingWhileBuiltList list(TestLayout(), m_access.get(), FolderAt("data"));
    ASSERT_TRUE(list.m_bLoaded);
    EXPECT_EQ(Idents(list.FindAllByName("RAVO")), (std::vector<std::string>{"BRAVO", "CHARLIE"}));
}

TEST_F(NavInfoData, BoxScanTakesRecordsInsideItsEdgesOnly)
{
    WriteContent(Content("ident,name,lat,lon\n"
                         "SOUTH,,9.999,-100\n"   // just south: the scan starts here and passes it
                         "EDGE,,10,-101\n"       // on the south-west corner
                         "WEST,,12,-101.001\n"
                         "IN,,15,-100\n"
                         "EAST,,18,-99\n"        // on the east edge
                         "TOP,,20,-100\n"        // on the north edge
                         "NORTH,,20.001,-100\n"));
    const auto list = Open();
    CNavInfoData::RecordNumbers records;
    list->CollectInRect(CChartRect(-101, -99, 20, 10), records);
    std::vector<std::string> idents;
    for (DWORD r : records)
        idents.push_back(list->GetRecordName(int(r), 0));
    EXPECT_EQ(idents, (std::vector<std::string>{"EDGE", "IN", "EAST", "TOP"}));

    records.clear();
    list->CollectInRect(CChartRect(-101, -99, 20, 10), records, [](int record) { return record % 2 == 0; });
    EXPECT_EQ(records, (CNavInfoData::RecordNumbers{4}));   // "IN" alone of the even records
}

TEST_F(NavInfoData, BoxOverManyRecordsTakesWhatAFullScanTakes)
{
    // A lattice across the index's quarter-degree cells, each point also a
    // micro-degree north and a micro-degree west of itself, so that box edges
    // on cell edges and between records meet every rounding.
    std::string csv = "ident,name,lat,lon\n";
    std::vector<CChartPoint> positions;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            for (const auto& [north, west] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
                const double lat = 9.75 + 0.125 * row + north * 1e-6, lon = -100.25 + 0.125 * column - west * 1e-6;
                char line[80];
                std::snprintf(line, sizeof line, "P%zu,,%.6f,%.6f\n", positions.size(), lat, lon);
                csv += line;
                positions.emplace_back(lat, lon);
            }
    WriteContent(Content(csv));
    const CChartRect boxes[] = {
        {-100, -99.75, 10.25, 10},
        {-100.000001, -99.749999, 10.250001, 9.999999},
        {-99.875, -99.625, 10.125, 9.875},
        {-100.125, -100.125, 10, 10},
        {-101, -99, 11, 9},
    };
    for (const bool inMicroDegrees : {false, true}) {
        SNavRecordLayout layout = TestLayout();
        layout.boxInMicroDegrees = inMicroDegrees;
        const CTestNavList list(layout, m_access.get(), FolderAt("data"));
        for (const CChartRect& box : boxes) {
            CNavInfoData::RecordNumbers expected, records;
            // The airport lists compare micro-degrees with the edges cut to
            // micro-degrees, the others degrees with the edges.
            const auto edge = [&](double degrees) { return inMicroDegrees ? std::trunc(degrees * 1e6) / 1e6 : degrees; };
            for (int r = 0; r < list.GetRecordCount(); ++r) {
                const double lat = list.GetRecordInt(r, 8) / 1e6, lon = list.GetRecordInt(r, 12) / 1e6;
                if (lat >= edge(box.GetSouth()) && lat <= edge(box.GetNorth()) && lon >= edge(box.GetWest()) &&
                    lon <= edge(box.GetEast()))
                    expected.push_back(DWORD(r));
            }
            list.CollectInRect(box, records);
            EXPECT_EQ(records, expected) << box.GetWest() << " " << box.GetSouth() << " " << inMicroDegrees;
            EXPECT_FALSE(expected.empty());
        }
    }
}

TEST_F(NavInfoData, ABoxWithAnEdgeThatIsNoNumberHoldsNothing)
{
    const auto list = OpenFixes();   // latitudes 10 .. 50 at longitude -100
    const double nan = std::nan("");
    const CChartRect boxes[] = {{nan, -99, 60, 0}, {-101, nan, 60, 0}, {-101, -99, nan, 0}, {-101, -99, 60, nan}};
    for (const bool inMicroDegrees : {false, true}) {
        SNavRecordLayout layout = TestLayout();
        layout.boxInMicroDegrees = inMicroDegrees;
        const CTestNavList list(layout, m_access.get(), FolderAt("data"));
        for (const CChartRect& box : boxes) {
            CNavInfoData::RecordNumbers records;
            list.CollectInRect(box, records);
            EXPECT_TRUE(records.empty()) << inMicroDegrees;
        }
        CNavInfoData::RecordNumbers all;
        list.CollectInRect(CChartRect(-101, -99, 60, 0), all);
        EXPECT_EQ(all.size(), 5u);
    }
}

TEST_F(NavInfoData, PositionMatchTellsTheFirstRecordFromNone)
{
    const auto list = OpenFixes();
    EXPECT_EQ(list->FindRecordAt(CChartPoint(10.0005, -100.0005)), 0);
    EXPECT_EQ(list->FindRecordAt(CChartPoint(30, -100)), 2);
    EXPECT_EQ(list->FindRecordAt(CChartPoint(10.0011, -100)), CNavInfoData::kNoRecord);
    EXPECT_EQ(list->FindRecordAt(CChartPoint(10, -99.9989)), CNavInfoData::kNoRecord);
    EXPECT_EQ(list->FindRecordAt(CChartPoint(60, -100)), CNavInfoData::kNoRecord);
}

TEST_F(NavInfoData, NearestSearchAnswersFromTheFirstBoxThatHoldsAny)
{
    WriteContent(Content("ident,name,lat,lon\n"
                         "SIDE,,40,-101.3\n"         // record 0: nearer, but only in the 2-degree box
                         "CORNER,,40.95,-100.95\n"   // record 1: 0.95 away on both axes, in the 1-degree box
                         "FAR,,45,-100\n"));
    const auto list = Open();
    const CChartPoint point(40, -100);
    EXPECT_EQ(list->FindNearestRecord(point, {0.5, 1, 2}), 1);
    EXPECT_EQ(list->FindNearestRecord(point, {0.5, 2}), 0);
    EXPECT_EQ(list->FindNearestRecord(point, {0.5}), CNavInfoData::kNoRecord);
    EXPECT_EQ(list->FindNearestRecord(point, {1, 2}, [](int record) { return record != 1; }), 0);
}

TEST_F(NavInfoData, NearestRecordsAreTheFirstOfAFullSortByDistance)
{
    // Records spread over the globe, a cluster, a pair either side of the
    // antimeridian and one near the pole.
    std::string csv = "ident,name,lat,lon\n";
    const auto add = [&](double lat, double lon) {
        char line[80];
        std::snprintf(line, sizeof line, "P,,%.6f,%.6f\n", lat, lon);
        csv += line;
    };
    for (int i = 0; i < 150; ++i)
        add(-60 + i * 37 % 121, -179.5 + i * 73 % 360);
    for (int i = 0; i < 30; ++i)
        add(40 + 0.013 * (i % 6), -100 - 0.021 * (i / 6));
    add(52, 179.9);
    add(52.01, -179.95);
    add(88.5, 10);
    WriteContent(Content(csv));
    const auto list = Open();
    ASSERT_EQ(list->GetRecordCount(), 183);

    const CChartPoint points[] = {{40.02, -100.01}, {52, -179.97}, {0, 0}, {89.9, -170}, {-89, 45}};
    for (const CChartPoint& point : points)
        for (const size_t count : {size_t(1), size_t(10), size_t(50), size_t(500)}) {
            CNavInfoData::RecordNumbers all, nearest;
            for (int r = 0; r < list->GetRecordCount(); ++r)
                all.push_back(DWORD(r));
            std::stable_sort(all.begin(), all.end(), [&](DWORD a, DWORD b) {
                return GreatCircleDistanceNm(point, list->GetRecordPosition(int(a))) <
                       GreatCircleDistanceNm(point, list->GetRecordPosition(int(b)));
            });
            all.resize(std::min(count, all.size()));
            list->CollectNearest(point, count, nearest);
            EXPECT_EQ(nearest, all) << point.GetLatitude() << " " << point.GetLongitude() << " " << count;
        }
}

TEST_F(NavInfoData, AreaAndNearestSearchesAnswerFromTheFileLoadedLast)
{
    // The spatial index is made by the first search that needs it: each kind
    // of search, asked first on a fresh list, from several threads at once,
    // and again after the file was replaced and read anew, answers from the
    // file the list holds now.
    const auto csvOf = [](double lon, double spacing) {
        std::string csv = "ident,name,lat,lon\n";
        for (int i = 0; i < 600; ++i) {
            char line[80];
            std::snprintf(line, sizeof line, "P%d,,%.6f,%.6f\n", i, 30 + 0.01 * i, lon + spacing * (i % 50));
            csv += line;
        }
        return csv;
    };
    const CChartRect box(-101, -99, 36, 30);
    const CChartPoint point(31, -100);
    // What each search should give, from the records themselves.
    const auto expectedOf = [&](const CTestNavList& list, bool nearest) {
        CNavInfoData::RecordNumbers records;
        for (int r = 0; r < list.GetRecordCount(); ++r) {
            const CChartPoint at = list.GetRecordPosition(r);
            if (nearest || (at.GetLatitude() >= box.GetSouth() && at.GetLatitude() <= box.GetNorth() &&
                            at.GetLongitude() >= box.GetWest() && at.GetLongitude() <= box.GetEast()))
                records.push_back(DWORD(r));
        }
        if (nearest) {
            std::stable_sort(records.begin(), records.end(), [&](DWORD a, DWORD b) {
                return GreatCircleDistanceNm(point, list.GetRecordPosition(int(a))) <
                       GreatCircleDistanceNm(point, list.GetRecordPosition(int(b)));
            });
            records.resize(5);
        }
        return records;
    };
    const auto search = [&](const CTestNavList& list, bool nearest) {
        CNavInfoData::RecordNumbers records;
        if (nearest)
            list.CollectNearest(point, 5, records);
        else
            list.CollectInRect(box, records);
        return records;
    };
    for (const bool nearest : {false, true}) {
        WriteContent(Content(csvOf(-100, 0.003)));
        const auto list = Open();
        const CNavInfoData::RecordNumbers expected = expectedOf(*list, nearest);
        ASSERT_FALSE(expected.empty());
        std::vector<CNavInfoData::RecordNumbers> found(4);
        std::vector<std::thread> threads;
        for (auto& records : found)
            threads.emplace_back([&] { records = search(*list, nearest); });
        for (std::thread& thread : threads)
            thread.join();
        for (const auto& records : found)
            EXPECT_EQ(records, expected) << nearest;

        // Spread west past the box's edge: it holds fewer, the nearest are others.
        WriteContent(Content(csvOf(-101.1, 0.006)));
        ASSERT_TRUE(list->Reload(m_access.get(), FolderAt("data")));
        const CNavInfoData::RecordNumbers moved = expectedOf(*list, nearest);
        EXPECT_NE(moved, expected) << nearest;
        EXPECT_EQ(search(*list, nearest), moved) << nearest;
    }
}

TEST_F(NavInfoData, AMissingFileIsAnEmptyListWithoutALogLine)
{
    const auto list = Open();
    EXPECT_FALSE(list->m_bLoaded);
    EXPECT_EQ(list->GetRecordCount(), 0);
    EXPECT_EQ(list->FindFirstByPrefix("ALPHA"), nullptr);
    EXPECT_EQ(list->FindExact("ALPHA"), nullptr);
    EXPECT_TRUE(Idents(list->FindAllByName("ALPHA")).empty());
    EXPECT_EQ(list->FindLatitudeIndex(25), 0);
    EXPECT_EQ(list->FindRecordAt(CChartPoint(10, -100)), CNavInfoData::kNoRecord);
    EXPECT_TRUE(LogLines().empty());

    const CTestNavList noAccess(TestLayout(), nullptr, FolderAt("data"));
    EXPECT_FALSE(noAccess.m_bLoaded);
}

TEST_F(NavInfoData, ATruncatedOrGarbageFileIsAnEmptyListWithOneLogLine)
{
    const Bytes good = Content(kFixes);
    // Offsets in good: 12-byte head, 5 records of 16 bytes, name count at 92,
    // the offsets from 96, the name block size at 96 + 4 m.
    const std::int32_t names = 9;   // five idents, four names
    const size_t blockSize = 96 + 4 * names;
    const size_t block = blockSize + 4;

    // Scrambled values are written back scrambled, at their place in the block.
    const auto scrambledAt = [&](Bytes bytes, size_t blockStart, size_t at, std::int32_t value) {
        Bytes plain(4);
        PutInt32(plain, 0, value);
        for (size_t i = 0; i < 4; ++i)
            bytes[blockStart + at + i] = plain[i] ^ static_cast<unsigned char>(0xC3 ^ ((at + i) & 0xFF));
        return bytes;
    };
    const auto with = [&](size_t at, std::int32_t value) {
        Bytes bytes = good;
        PutInt32(bytes, at, value);
        return bytes;
    };

    struct Case {
        const char* name;
        Bytes content;
    };
    const Case cases[] = {
        {"empty", {}},
        {"cut in the records", Bytes(good.begin(), good.begin() + 40)},
        {"cut in the offsets", Bytes(good.begin(), good.begin() + 100)},
        {"cut in the name block", Bytes(good.begin(), good.end() - 3)},
        {"record count beyond the file", with(8, 1 << 28)},
        {"negative record count", with(8, -1)},
        {"name count beyond the file", with(92, 0x7fffffff)},
        {"name block size beyond the file", with(blockSize, 1 << 20)},
        {"offset outside the name block", scrambledAt(good, 96, 4, 5000)},
        {"negative offset", scrambledAt(good, 96, 0, -2)},
        {"record number out of range", scrambledAt(good, block, 6 + 4, 5)},    // "ALPHA", its count, its record
        {"record count of an entry too large", scrambledAt(good, block, 6, 1000)},
        {"name field naming no entry", scrambledAt(good, 12, 0, names)},
        {"latitudes out of order", scrambledAt(good, 12, 8, 60000000)},
        {"garbage", Bytes(300, 0x5A)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(At("QzLog.txt"));
        WriteContent(c.content);
        const auto list = Open();
        EXPECT_FALSE(list->m_bLoaded);
        EXPECT_EQ(list->GetRecordCount(), 0);
        EXPECT_EQ(list->GetNames().GetCount(), 0);
        EXPECT_EQ(list->FindExact("ALPHA"), nullptr);
        const auto lines = LogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("test.dat"), std::string::npos) << lines[0];
    }

    // A file that is no data file at all.
    std::filesystem::remove(At("QzLog.txt"));
    WriteFile("data/Test/Nav/test.dat", Bytes(50, 0x11));
    EXPECT_FALSE(Open()->m_bLoaded);
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(NavInfoData, NamesOutOfOrderMakeTheFileBad)
{
    Bytes records(16, 0);
    PutInt32(records, 0, 0);
    PutInt32(records, 4, 1);
    WriteContent(IndexedNavFileBytes(0, 1, 1, records, {{"ZULU", {0}}, {"ALPHA", {0}}}));
    EXPECT_FALSE(Open()->m_bLoaded);
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(NavInfoData, NamesAreInOrderByEveryByteWhateverTheirLength)
{
    // Pairs of names as the file lists them: neighbours that part in their
    // first word, after one or two whole words, at the end of the shorter
    // one, at a byte above 127, and names that begin one another. The second
    // lists its record twice, so that the bytes after equal names differ.
    const struct {
        const char* first;
        const char* second;
        bool inOrder;
    } cases[] = {
        {"ALPHA", "BRAVO", true},
        {"BRAVO", "ALPHA", false},
        {"ALPHA", "ALPHA", true},
        {"ALPHA", "ALPHABET", true},
        {"ALPHABET", "ALPHA", false},
        {"SPRINGFIELD BRANSON", "SPRINGFIELD MUNI", true},
        {"SPRINGFIELD MUNI", "SPRINGFIELD BRANSON", false},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPR", true},
        {"ABCDEFGHIJKLMNOPR", "ABCDEFGHIJKLMNOPQ", false},
        {"ABCDEFGH", "ABCDEFGHI", true},
        {"ABCDEFGHI", "ABCDEFGH", false},
        {"CAFE", "CAF\xC9", true},
        {"CAF\xC9", "CAFE", false},
        {"", "A", true},
        {"A", "", false},
    };
    Bytes records(32, 0);
    for (size_t at : {0, 16}) {
        PutInt32(records, at, 0);
        PutInt32(records, at + 4, 1);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        std::filesystem::remove(At("QzLog.txt"));
        WriteContent(IndexedNavFileBytes(0, 1, 2, records, {{c.first, {0}}, {c.second, {1, 1}}}));
        const auto list = Open();
        EXPECT_EQ(list->m_bLoaded, c.inOrder);
        const auto lines = LogLines();
        if (c.inOrder) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(list->GetNames().GetName(1), c.second);
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("name entry 1 out of order"), std::string::npos) << lines[0];
        }
    }
}

} // namespace
