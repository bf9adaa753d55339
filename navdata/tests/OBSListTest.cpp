#include "ChartPoint.h"
#include "NavLayoutTestSupport.h"
#include "OBSList.h"
#include "ObstacleFileWriter.h"

#include <cmath>
#include <thread>

namespace {

// Written out of latitude order: the writer sorts them.
const std::vector<SObstacleSource> kObstacles = {
    {30, -120.5, 3000, 300}, {10, -120.1, 1000, 100}, {50, -120.9, 5000, 500},
    {20, -120.2, 2000, 200}, {40, -120.7, 4000, 400},
};

class OBSList : public NavLayoutTest {
protected:
    std::unique_ptr<COBSList> Open() { return std::make_unique<COBSList>(DataRoot(), access.get()); }
    std::unique_ptr<COBSList> OpenSample()
    {
        WriteNav("dof.dat", ObstacleFileBytes(7, 612, kObstacles));
        return Open();
    }
};

struct SReading {
    double latitude, longitude;
    std::int32_t elevation, height;
    bool operator==(const SReading&) const = default;
};

SReading Read(const COBSList& list, int record)
{
    list.SelectRecord(record);
    const CChartPoint position = list.GetPosition();
    return {position.GetLatitude(), position.GetLongitude(), list.GetElevationValue(), list.GetHeightValue()};
}

TEST_F(OBSList, WalksRecordsSortedByLatitudeThroughTheSelectedRecord)
{
    const auto list = OpenSample();
    ASSERT_EQ(list->GetCount(), 5);
    EXPECT_EQ(list->GetCycle(), 612);
    EXPECT_EQ(list->GetLeadingWord(), 7);
    const SReading sorted[] = {{10, -120.1, 1000, 100}, {20, -120.2, 2000, 200}, {30, -120.5, 3000, 300},
                               {40, -120.7, 4000, 400}, {50, -120.9, 5000, 500}};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Read(*list, r), sorted[r]);

    // Latitude 25 lies between the second and third records: the search
    // answers the one before the third, so a walk from it meets them all.
    const std::pair<double, int> searches[] = {{25, 1}, {20, 0}, {5, 0}, {55, 3}, {50, 3}, {40.000001, 3}};
    for (const auto& [latitude, index] : searches)
        EXPECT_EQ(list->FindLatitudeIndex(latitude), index) << latitude;

    // The search leaves the selection alone; a number that is no record reads zeros.
    list->SelectRecord(4);
    list->FindLatitudeIndex(15);
    EXPECT_EQ(list->GetHeightValue(), 500);
    EXPECT_EQ(Read(*list, 5), (SReading{0, 0, 0, 0}));
    EXPECT_EQ(Read(*list, -1), (SReading{0, 0, 0, 0}));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(OBSList, EachThreadReadsItsOwnSelection)
{
    const auto list = OpenSample();
    list->SelectRecord(3);
    std::thread([&] {
        EXPECT_EQ(list->GetHeightValue(), 0);   // nothing selected on this thread yet
        list->SelectRecord(1);
        EXPECT_EQ(list->GetHeightValue(), 200);
    }).join();
    EXPECT_EQ(list->GetHeightValue(), 400);

    // Two lists on one thread keep their selections apart, and a list made
    // after another is deleted starts without one, wherever it lies.
    const auto other = OpenSample();
    other->SelectRecord(0);
    EXPECT_EQ(list->GetHeightValue(), 400);
    EXPECT_EQ(other->GetHeightValue(), 100);
    // Selecting nothing on one list, then something on the other, leaves
    // nothing selected on the first.
    list->SelectRecord(-1);
    other->SelectRecord(4);
    EXPECT_EQ(list->GetHeightValue(), 0);
    EXPECT_EQ(other->GetHeightValue(), 500);
    for (int i = 0; i < 20; ++i) {
        auto fresh = Open();
        EXPECT_EQ(fresh->GetHeightValue(), 0);
        fresh->SelectRecord(2);
        EXPECT_EQ(fresh->GetHeightValue(), 300);
    }
}

TEST_F(OBSList, EightThreadsWalkingAtOnceReadWhatOneThreadReads)
{
    std::vector<SObstacleSource> many;
    for (int i = 0; i < 2000; ++i)
        many.push_back({25.0 + i * 0.01, -100.0 - (i % 37) * 0.1, 100 + i, i % 500});
    WriteNav("dof.dat", ObstacleFileBytes(0, 1, many));
    const auto list = Open();
    ASSERT_EQ(list->GetCount(), 2000);

    // A walk as the map does it: from the south edge of a band to its north edge.
    const auto walk = [&](double south, double north) {
        std::vector<SReading> seen;
        for (int r = list->FindLatitudeIndex(south); r < list->GetCount(); ++r) {
            const SReading reading = Read(*list, r);
            if (reading.latitude > north)
                break;
            if (reading.latitude >= south)
                seen.push_back(reading);
        }
        return seen;
    };
    std::vector<std::vector<SReading>> expected;
    for (int band = 0; band < 8; ++band)
        expected.push_back(walk(25 + band * 2.5, 30 + band * 2.5));

    std::vector<std::thread> threads;
    std::vector<int> mismatches(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 40; ++round) {
                const int band = (t + round) % 8;
                if (walk(25 + band * 2.5, 30 + band * 2.5) != expected[size_t(band)])
                    ++mismatches[size_t(t)];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

TEST_F(OBSList, AMissingOrBadFileIsAnEmptyList)
{
    const auto missing = Open();
    EXPECT_EQ(missing->GetCount(), 0);
    EXPECT_EQ(missing->FindLatitudeIndex(30), 0);
    EXPECT_EQ(Read(*missing, 0), (SReading{0, 0, 0, 0}));
    EXPECT_TRUE(LogLines().empty());

    Bytes records;
    for (double latitude : {20.0, 10.0}) {
        const Bytes record = ObstacleRecordBytes({latitude, -100, 1, 1});
        records.insert(records.end(), record.begin(), record.end());
    }
    const Bytes good = ObstacleFileBytes(0, 1, kObstacles);
    struct Case {
        const char* name;
        Bytes content;
        const char* problem;   // a part of the log line
    };
    const Case cases[] = {
        {"empty", {}, "ends before the leading word"},
        {"count beyond the file", ObstacleFileFromParts(0, 1, 6, Bytes(5 * 28, 0)), "obstacles count 6"},
        {"negative count", ObstacleFileFromParts(0, 1, -1, {}), "obstacles count -1"},
        {"cut inside the records", Bytes(good.begin(), good.end() - 5), "obstacles count 5"},
        {"out of latitude order", ObstacleFileFromParts(0, 1, 2, records), "obstacle 1 out of latitude order"},
        {"latitude that is no number", ObstacleFileFromParts(0, 1, 1, ObstacleRecordBytes({std::nan(""), -100, 1, 1})),
         "obstacle 0 lies off the earth"},
        {"infinite longitude", ObstacleFileFromParts(0, 1, 1, ObstacleRecordBytes({10, HUGE_VAL, 1, 1})),
         "obstacle 0 lies off the earth"},
        {"latitude past the pole", ObstacleFileFromParts(0, 1, 1, ObstacleRecordBytes({-95, -100, 1, 1})),
         "obstacle 0 lies off the earth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(At("QzLog.txt"));
        WriteNav("dof.dat", c.content);
        const auto list = Open();
        EXPECT_EQ(list->GetCount(), 0);
        EXPECT_EQ(list->GetCycle(), 0);
        EXPECT_EQ(Read(*list, 0), (SReading{0, 0, 0, 0}));
        const auto lines = LogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("dof.dat"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.problem), std::string::npos) << lines[0];
    }
}

} // namespace
