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
    ASSERT_EQ(obstacles.GetCount(), 10);
    EXPECT_EQ(obstacles.GetCycle(), 290);
    std::set<int> heights;
    for (int r = obstacles.FindLatitudeIndex(37.7); r < obstacles.GetCount(); ++r) {
        obstacles.SelectRecord(r);
        if (obstacles.GetPosition().GetLatitude() > 37.76)
            break;
        heights.insert(obstacles.GetHeightValue());
    }
    EXPECT_TRUE(heights.count(977));   // the tall tower on the city's hill
}

TEST_F(SampleLayoutFiles, AirwaysJoinTheSampleNavaidsAndFixes)
{
    const CAirwayList airways(kSampleRoot, &access);
    ASSERT_GT(airways.GetSegmentCount(), 0);
    EXPECT_EQ(airways.GetCycle(), 290);
    EXPECT_EQ(airways.FindSegmentsOfAirway("V25").size(), 3u);
    EXPECT_EQ(airways.FindSegmentsOfAirway("J84").size(), 2u);

    // Every airway point is a VOR or a fix of the sample, at its position.
    const CVORList vors(kSampleRoot, &access);
    const CWPTList fixes(kSampleRoot, &access);
    ASSERT_TRUE(vors.GetRecordCount() > 0 && fixes.GetRecordCount() > 0);
    for (int e = 0; e < airways.GetSegmentPointCount(); ++e) {
        const SAirwaySegmentEnd* end = airways.GetSegmentPointAt(e);
        const CChartPoint position(end->latitude, end->longitude);
        const bool named = vors.FindRecordAt(position) != CNavInfoData::kNoRecord ||
                           fixes.FindRecordAt(position) != CNavInfoData::kNoRecord;
        EXPECT_TRUE(named) << end->airwayName << " at " << end->latitude << " " << end->longitude;
    }

    // Of the low airways at the Oakland VOR, 5000 ft leaves out the 5500 ft one east.
    const auto neighbours = [&](int altitudeFt) {
        CCoreList* list = airways.GetNeighbours(CChartPoint(37.725861, -122.223528), 1, altitudeFt);
        const int count = list->GetSize();
        SafeDeleteList(list);
        return count;
    };
    EXPECT_EQ(neighbours(-1), 5);
    EXPECT_EQ(neighbours(5000), 4);
}

TEST_F(SampleLayoutFiles, AirspaceLoadsWithClosedBoundaries)
{
    CSUASList special(kSampleRoot, &access);
    CTermList terminal(kSampleRoot, &access);
    ASSERT_EQ(special.GetCount(), 3);
    ASSERT_EQ(terminal.GetCount(), 16);
    EXPECT_EQ(special.GetCycle(), 290);

    CSingleLock* lock = special.Lock();
    for (int r = 0; r < special.GetCount(); ++r) {
        const CSUASList::Shape* shape = special.GetShape(r);
        ASSERT_GE(shape->size(), 4u);
        EXPECT_EQ(shape->front(), shape->back());
        EXPECT_TRUE(special.SelectRecord(r)->GetBounds().ContainsPoint(shape->front()));
    }
    special.Unlock(lock);

    lock = terminal.Lock();
    const SAirspaceRecord classB = terminal.SelectRecord(0);
    EXPECT_EQ(classB.type, 2);
    EXPECT_EQ(classB.upperAltitudeFt, 10000);
    // The inner ring lies about 7 nm from the airport: a tenth of a degree or so.
    const CChartPoint north = terminal.GetBoundaryPoint(0);
    EXPECT_NEAR(north.GetLatitude() - 37.618972, 7.0 / 60, 0.001);
    terminal.Unlock(lock);
}

} // namespace
