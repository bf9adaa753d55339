// The obstacles, airways and airspace of the data set in data/ read through
// the data-file access, hold as many records as their sources and agree with
// its navaids and fixes.

#include "AirwayList.h"
#include "AirwaySegmentPoint.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "DataSetSources.h"
#include "OBSList.h"
#include "QzPaths.h"
#include "SUASList.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"

#include <cctype>
#include <filesystem>
#include <set>

namespace {

class SampleLayoutFiles : public ::testing::Test {
protected:
    const CDataFileAccess access{kDataSetRoot};
};

TEST_F(SampleLayoutFiles, ObstaclesLoad)
{
    // The state's obstacle file and those of the strips beside it.
    int records = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(qz::SourceDir()) +
                                                                "/tools/sources/faa-dof-2024-02-18")) {
        std::ifstream source(file.path());
        for (std::string line; std::getline(source, line);)
            records += !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) ? 1 : 0;
    }

    const COBSList obstacles(kDataSetRoot, &access);
    ASSERT_EQ(obstacles.GetCount(), records);
    EXPECT_EQ(obstacles.GetCycle(), 290);
    std::set<int> heights;
    for (int r = obstacles.FindLatitudeIndex(47.604); r < obstacles.GetCount(); ++r) {
        obstacles.SelectRecord(r);
        if (obstacles.GetPosition().GetLatitude() > 47.606)
            break;
        if (std::abs(obstacles.GetPosition().GetLongitude() + 122.3306) < 0.001)
            heights.insert(obstacles.GetHeightValue());
    }
    EXPECT_TRUE(heights.count(937)) << "Columbia Center";
}

TEST_F(SampleLayoutFiles, AirwaysHoldEverySegmentOfTheirSources)
{
    // A segment joins two points that have a position, unless the source
    // marks a gap after the first.
    const SCsvTable table = ReadDataSetSource("faa-nasr-csv-2025-03-20/AWY_SEG_ALT.csv");
    std::set<std::string> placed;
    for (const auto& [ident, place] : SourcePlaces(kPositionSource, "ident", "latitude_deg", "longitude_deg"))
        placed.insert(ident);
    for (const auto& [ident, place] : SourcePlaces(kNavaidSource, "NAV_ID", "LAT_DECIMAL", "LONG_DECIMAL"))
        placed.insert(ident);
    int segments = 0;
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const auto& before = table.rows[r - 1];
        const auto& row = table.rows[r];
        segments += Field(table, before, "AWY_ID") == Field(table, row, "AWY_ID") &&
                    Field(table, before, "AWY_LOCATION") == Field(table, row, "AWY_LOCATION") &&
                    Field(table, before, "AWY_SEG_GAP_FLAG") != "Y" &&
                    placed.count(Field(table, before, "FROM_POINT")) && placed.count(Field(table, row, "FROM_POINT"));
    }

    const CAirwayList airways(kDataSetRoot, &access);
    EXPECT_EQ(airways.GetSegmentCount(), segments);
    EXPECT_EQ(airways.GetCycle(), 290);

    // V23 through Washington: every point a VOR or a fix of the set, at its position.
    const CVORList vors(kDataSetRoot, &access);
    const CWPTList fixes(kDataSetRoot, &access);
    int inState = 0;
    for (int e = 0; e < airways.GetSegmentPointCount(); ++e) {
        const SAirwaySegmentEnd* end = airways.GetSegmentPointAt(e);
        if (end->airwayName != CAirwayList::NormalizeAirwayName("V23") || end->latitude < 46.5)
            continue;
        ++inState;
        const CChartPoint position(end->latitude, end->longitude);
        const bool named = vors.FindRecordAt(position) != CNavInfoData::kNoRecord ||
                           fixes.FindRecordAt(position) != CNavInfoData::kNoRecord;
        EXPECT_TRUE(named) << end->airwayName << " at " << end->latitude << " " << end->longitude;
    }
    EXPECT_GT(inState, 10);
}

TEST_F(SampleLayoutFiles, TerminalAirspaceRingsTheClassAirports)
{
    CSUASList special(kDataSetRoot, &access);
    CTermList terminal(kDataSetRoot, &access);
    EXPECT_EQ(special.GetCount(), 0);   // the sources hold no shapes of special-use airspace
    EXPECT_EQ(special.GetCycle(), 290);
    // Four rings of class B at Seattle, a core and a shelf at each of the
    // three class C airports, a circle at each class D one.
    const SCsvTable classes = ReadDataSetSource("faa-nasr-csv-2025-03-20/CLS_ARSP.csv");
    int rings = 0;
    for (const auto& row : classes.rows)
        rings += Field(classes, row, "CLASS_B_AIRSPACE") == "Y"   ? 4
                 : Field(classes, row, "CLASS_C_AIRSPACE") == "Y" ? 2
                 : Field(classes, row, "CLASS_D_AIRSPACE") == "Y" ? 1
                                                                  : 0;
    ASSERT_EQ(terminal.GetCount(), rings);

    CSingleLock* lock = terminal.Lock();
    int classB = 0;
    for (int r = 0; r < terminal.GetCount(); ++r) {
        const SAirspaceRecord record = terminal.SelectRecord(r);
        EXPECT_GE(record.pointCount, 4) << record.name;
        EXPECT_EQ(terminal.GetBoundaryPoint(0), terminal.GetBoundaryPoint(record.pointCount - 1)) << record.name;
        if (record.type != 2 || record.lowerAltitudeFt != 0)
            continue;
        ++classB;
        EXPECT_EQ(record.upperAltitudeFt, 10000);
        // The inner ring lies 5 nm from the airport: a twelfth of a degree.
        EXPECT_NEAR(terminal.GetBoundaryPoint(0).GetLatitude() - 47.449889, 5.0 / 60, 0.001);
    }
    EXPECT_EQ(classB, 1);
    terminal.Unlock(lock);
}

} // namespace
