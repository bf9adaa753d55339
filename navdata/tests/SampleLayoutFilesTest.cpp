// The obstacles, airways and airspace of the sample data set in data/ read
// through the data-file access, and agree with its navaids and fixes.

#include "AirwayList.h"
#include "AirwaySegmentPoint.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "OBSList.h"
#include "SUASList.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

class SampleLayoutFiles : public ::testing::Test {
protected:
    const CDataFileAccess access{kSampleRoot};
};

TEST_F(SampleLayoutFiles, ObstaclesLoad)
{
    const COBSList obstacles(kSampleRoot, &access);
    ASSERT_EQ(obstacles.GetCount(), 3);
    EXPECT_EQ(obstacles.GetCycle(), 290);
    std::set<int> heights;
    for (int r = obstacles.FindLatitudeIndex(47.6); r < obstacles.GetCount(); ++r) {
        obstacles.SelectRecord(r);
        if (obstacles.GetPosition().GetLatitude() > 47.61)
            break;
        heights.insert(obstacles.GetHeightValue());
    }
    EXPECT_EQ(heights, (std::set<int>{772, 933}));   // the two downtown towers, not the needle north of them
}

TEST_F(SampleLayoutFiles, AirwaysJoinTheSampleNavaids)
{
    const CAirwayList airways(kSampleRoot, &access);
    ASSERT_GT(airways.GetSegmentCount(), 0);
    EXPECT_EQ(airways.GetCycle(), 290);
    EXPECT_EQ(airways.FindSegmentsOfAirway("V23").size(), 2u);

    // Every airway point is a VOR or a fix of the sample, at its position.
    const CVORList vors(kSampleRoot, &access);
    const CWPTList fixes(kSampleRoot, &access);
    ASSERT_GT(vors.GetRecordCount(), 0);
    for (int e = 0; e < airways.GetSegmentPointCount(); ++e) {
        const SAirwaySegmentEnd* end = airways.GetSegmentPointAt(e);
        const CChartPoint position(end->latitude, end->longitude);
        const bool named = vors.FindRecordAt(position) != CNavInfoData::kNoRecord ||
                           fixes.FindRecordAt(position) != CNavInfoData::kNoRecord;
        EXPECT_TRUE(named) << end->airwayName << " at " << end->latitude << " " << end->longitude;
    }

    // Of the two legs at the Seattle VOR, 3000 ft leaves out the 4000 ft one south.
    const auto neighbours = [&](int altitudeFt) {
        CCoreList* list = airways.GetNeighbours(CChartPoint(47.435278, -122.309722), 1, altitudeFt);
        const int count = list->GetSize();
        SafeDeleteList(list);
        return count;
    };
    EXPECT_EQ(neighbours(-1), 2);
    EXPECT_EQ(neighbours(3000), 1);
}

TEST_F(SampleLayoutFiles, AirspaceLoadsWithClosedBoundaries)
{
    CSUASList special(kSampleRoot, &access);
    CTermList terminal(kSampleRoot, &access);
    EXPECT_EQ(special.GetCount(), 0);
    EXPECT_EQ(special.GetCycle(), 290);   // read, though it holds no area yet
    ASSERT_EQ(terminal.GetCount(), 10);

    CSingleLock* lock = terminal.Lock();
    for (int r = 0; r < terminal.GetCount(); ++r) {
        const SAirspaceRecord record = terminal.SelectRecord(r);
        EXPECT_GE(record.pointCount, 4) << record.name;
        EXPECT_EQ(terminal.GetBoundaryPoint(0), terminal.GetBoundaryPoint(record.pointCount - 1)) << record.name;
    }
    const SAirspaceRecord classB = terminal.SelectRecord(0);
    EXPECT_EQ(classB.type, 2);
    EXPECT_EQ(classB.upperAltitudeFt, 10000);
    // The inner ring lies 5 nm from the airport: a twelfth of a degree.
    const CChartPoint north = terminal.GetBoundaryPoint(0);
    EXPECT_NEAR(north.GetLatitude() - 47.448889, 5.0 / 60, 0.001);
    terminal.Unlock(lock);
}

} // namespace
