#include "AirspaceFileWriter.h"
#include "NavLayoutTestSupport.h"
#include "SUASList.h"
#include "TermList.h"

#include <cmath>

namespace {

using Boundary = std::vector<std::pair<double, double>>;

const Boundary kSquare = {{37.0, -122.0}, {37.0, -121.5}, {36.5, -121.5}, {36.5, -122.0}, {37.0, -122.0}};
const Boundary kTriangle = {{38.25, -123.125}, {38.5, -123.0}, {38.0, -122.75}};

const std::vector<SAirspaceSource> kAirspaces = {
    {5, "R-1 SAMPLE", 0, 10000, "MSL", kSquare},
    {3, "MOA WITHOUT POINTS", 500, 9000, "", {}},
    {7, "W-2 SAMPLE", 1200, 60000, "BY NOTAM", kTriangle},
};

std::vector<std::pair<double, double>> LatLons(const std::vector<CChartPoint>& points)
{
    std::vector<std::pair<double, double>> latLons;
    for (const CChartPoint& point : points)
        latLons.emplace_back(point.GetLatitude(), point.GetLongitude());
    return latLons;
}

class AirspaceList : public NavLayoutTest {
protected:
    std::unique_ptr<CSUASList> OpenSUAS(const std::vector<SAirspaceSource>& airspaces = kAirspaces)
    {
        WriteNav("suas.dat", AirspaceFileBytes(4, 612, airspaces, EAirspacePoints::Degrees));
        return std::make_unique<CSUASList>(DataRoot(), access.get());
    }
    std::unique_ptr<CTermList> OpenTerm()
    {
        WriteNav("term.dat", AirspaceFileBytes(4, 612, kAirspaces, EAirspacePoints::MicroDegrees));
        return std::make_unique<CTermList>(DataRoot(), access.get());
    }
};

TEST_F(AirspaceList, SpecialUseRecordsAndBoundariesReadThroughTheCurrentRecord)
{
    const auto list = OpenSUAS();
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetPointCount(), 8);
    EXPECT_EQ(list->GetCycle(), 612);
    EXPECT_EQ(list->GetLeadingWord(), 4);

    CSingleLock* lock = list->Lock();
    const SAirspaceRecord* record = list->SelectRecord(2);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, list->SelectRecord(2));   // read in place
    EXPECT_EQ(record->type, 7);
    EXPECT_EQ(record->name, "W-2 SAMPLE");
    EXPECT_EQ(record->lowerAltitudeFt, 1200);
    EXPECT_EQ(record->upperAltitudeFt, 60000);
    EXPECT_EQ(record->altitudeRemark, "BY NOTAM");
    EXPECT_EQ(record->firstPoint, 5);
    EXPECT_EQ(record->pointCount, 3);
    EXPECT_EQ(record->GetBounds(), CChartRect(-123.125, -122.75, 38.5, 38.0));
    EXPECT_EQ(list->GetBoundaryPoint(1), CChartPoint(38.5, -123.0));
    for (int outside : {-1, 3})
        EXPECT_EQ(list->GetBoundaryPoint(outside), CChartPoint());

    EXPECT_EQ(list->SelectRecord(3), nullptr);
    EXPECT_EQ(list->GetBoundaryPoint(0), CChartPoint());
    list->Unlock(lock);
}

TEST_F(AirspaceList, AShapeIsBuiltOnceAndKept)
{
    const auto list = OpenSUAS();
    CSingleLock* lock = list->Lock();
    const CSUASList::Shape* square = list->GetShape(0);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(LatLons(*square), kSquare);
    EXPECT_EQ(list->GetShape(0), square);
    EXPECT_EQ(LatLons(*list->GetShape(2)), kTriangle);
    EXPECT_EQ(list->GetShape(0), square);

    const CSUASList::Shape* none = list->GetShape(1);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(list->GetShape(3), nullptr);
    EXPECT_EQ(list->GetShape(-1), nullptr);
    list->Unlock(lock);
}

TEST_F(AirspaceList, TerminalRecordsAreCopiedAndTheirPointsAreMicroDegrees)
{
    const auto list = OpenTerm();
    ASSERT_EQ(list->GetCount(), 3);
    SAirspaceRecord record = list->SelectRecord(0);
    EXPECT_EQ(record.name, "R-1 SAMPLE");
    record.name = "CHANGED";
    record.pointCount = 1000;
    EXPECT_EQ(list->GetBoundaryPoint(4), CChartPoint(37.0, -122.0));
    EXPECT_EQ(list->GetBoundaryPoint(5), CChartPoint());
    EXPECT_EQ(list->SelectRecord(0).name, "R-1 SAMPLE");

    EXPECT_EQ(list->SelectRecord(2).firstPoint, 5);
    EXPECT_EQ(list->GetBoundaryPoint(2), CChartPoint(38.0, -122.75));
    const STermPoint stored = list->GetPointAt(6);
    EXPECT_EQ(stored.latitude, 38500000);
    EXPECT_EQ(stored.longitude, -123000000);
    EXPECT_EQ(list->GetPointAt(8).latitude, 0);
    EXPECT_EQ(list->GetPointAt(-1).longitude, 0);

    EXPECT_EQ(list->SelectRecord(7).name, "");
    EXPECT_EQ(list->GetBoundaryPoint(0), CChartPoint());
}

TEST_F(AirspaceList, TheDrawingBufferTakesABoundaryLongerThanItselfThinned)
{
    // A 25000-point boundary, its points numbered by their latitudes in
    // thousandths of a degree.
    Boundary longBoundary;
    for (int i = 0; i < 25000; ++i)
        longBoundary.emplace_back(i / 1000.0, 0);
    const auto list = OpenSUAS({{5, "LONG", 0, 1, "", longBoundary}, {5, "SHORT", 0, 1, "", kTriangle}});
    ASSERT_EQ(list->GetCount(), 2);

    CSingleLock* lock = list->Lock();
    CAirspaceDrawingBuffer& buffer = list->GetDrawingBuffer();
    EXPECT_EQ(buffer.GetCapacity(), 10000);
    std::vector<int> asked;
    const int filled = buffer.Fill(list->SelectRecord(0)->pointCount, [&](int i) {
        asked.push_back(i);
        return SDrawingPoint{static_cast<std::int32_t>(std::lround(list->GetBoundaryPoint(i).GetLatitude() * 1000)), 0};
    });
    EXPECT_EQ(filled, 10000);
    EXPECT_EQ(buffer.GetCount(), 10000);
    ASSERT_EQ(asked.size(), 10000u);
    EXPECT_EQ(buffer.GetPoints()[0].x, 0);
    EXPECT_EQ(buffer.GetPoints()[9999].x, 24999);
    EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end()) &&
                std::adjacent_find(asked.begin(), asked.end()) == asked.end());

    list->SelectRecord(1);
    EXPECT_EQ(buffer.Fill(3, [&](int i) { return SDrawingPoint{i, -i}; }), 3);
    EXPECT_EQ(buffer.GetPoints()[2].y, -2);
    EXPECT_EQ(buffer.Fill(0, [](int) { return SDrawingPoint{}; }), 0);
    list->Unlock(lock);
}

TEST_F(AirspaceList, AMissingOrBadFileIsAnEmptyListThatStillHasItsBuffer)
{
    CSUASList missing(DataRoot(), access.get());
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_EQ(missing.SelectRecord(0), nullptr);
    EXPECT_EQ(missing.GetShape(0), nullptr);
    EXPECT_EQ(missing.GetDrawingBuffer().GetCapacity(), 10000);
    CTermList missingTerm(DataRoot(), access.get());
    EXPECT_EQ(missingTerm.GetCount(), 0);
    EXPECT_TRUE(LogLines().empty());

    const SAirspaceSource& square = kAirspaces[0];
    Bytes points;
    for (const auto& [latitude, longitude] : square.boundary) {
        AppendDouble(points, latitude);
        AppendDouble(points, longitude);
    }
    const auto file = [&](std::int32_t first, std::int32_t count, std::int32_t records = 1, std::int32_t k = 5,
                          const Bytes& boundary = {}) {
        return AirspaceFileFromParts(0, 1, records, AirspaceRecordBytes(square, first, count), k,
                                     boundary.empty() ? points : boundary);
    };
    Bytes offEarth;
    AppendDouble(offEarth, -2.4e236);
    offEarth.insert(offEarth.end(), points.begin() + 8, points.end());
    const Bytes good = file(0, 5);
    struct Case {
        const char* name;
        Bytes content;
        const char* problem;   // a part of the log line
    };
    const Case cases[] = {
        {"points past the block", file(1, 5), "has points 1 + 5 of 5"},
        {"negative first point", file(-1, 2), "has points -1 + 2"},
        {"negative point count", file(0, -3), "has points 0 + -3"},
        {"first point far past the block", file(0x7fffffff, 1), "has points 2147483647 + 1"},
        {"record count beyond the file", file(0, 5, 2), "airspace records count 2"},
        {"point count beyond the file", file(0, 5, 1, 6), "boundary points count 6"},
        {"cut before the points", Bytes(good.begin(), good.begin() + 12 + 208), "ends before boundary"},
        {"a latitude off the earth", file(0, 5, 1, 5, offEarth), "boundary point 0 lies off the earth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(At("QzLog.txt"));
        WriteNav("suas.dat", c.content);
        CSUASList list(DataRoot(), access.get());
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.GetPointCount(), 0);
        EXPECT_EQ(list.GetShape(0), nullptr);
        const auto lines = LogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("suas.dat"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.problem), std::string::npos) << lines[0];
    }
}

} // namespace
