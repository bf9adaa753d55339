// The airways, obstacles and airspace of the made-up nation-sized set: they
// open through the data-file access, every airway point is one of the set's
// VORs or fixes, the airways are chained under names and come to the asked
// size, and a seed always gives the same files.

#include "AirwayList.h"
#include "ChartPoint.h"
#include "DataFileAccess.h"
#include "NavTestSupport.h"
#include "OBSList.h"
#include "SUASList.h"
#include "SyntheticNavSet.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"

#include <set>

namespace {

class SyntheticAirwaysAirspace : public NavScratchTest {
protected:
    // A tenth of the nation: 300 VORs, 7000 fixes, about 6500 airway ends.
    const SSyntheticNavCounts m_counts = SSyntheticNavCounts::Nation(0.1);

    void Write(const std::string& folder, std::uint64_t seed = kSyntheticNavSeed)
    {
        std::string error;
        ASSERT_TRUE(WriteSyntheticNavDataSet(FolderAt(folder), m_counts, error, seed)) << error;
    }
};

TEST_F(SyntheticAirwaysAirspace, AirwaysJoinTheSetsNavaidsAndFixes)
{
    Write("set");
    const std::string root = FolderAt("set");
    const CDataFileAccess access(root);
    const CAirwayList airways(root, &access);
    const CVORList vors(root, &access);
    const CWPTList fixes(root, &access);

    const int ends = airways.GetSegmentPointCount();
    EXPECT_EQ(ends, 2 * airways.GetSegmentCount());
    EXPECT_EQ(ends, m_counts.layout.airwayEnds);

    std::set<std::string> names;
    int high = 0;
    for (int e = 0; e < ends; ++e) {
        const SAirwaySegmentEnd* end = airways.GetSegmentPointAt(e);
        const CChartPoint at(end->latitude, end->longitude);
        EXPECT_TRUE(vors.FindRecordAt(at) != CNavInfoData::kNoRecord || fixes.FindRecordAt(at) != CNavInfoData::kNoRecord)
            << end->airwayName << " at " << end->latitude << ", " << end->longitude;
        names.insert(end->airwayName);
        if (end->classFlags == 2) {
            ++high;
            EXPECT_EQ(end->meaFt, 18000);
        }
    }
    EXPECT_GT(high, 0);
    EXPECT_LT(names.size(), size_t(airways.GetSegmentCount()) / 2);   // chained, not one name a segment
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SyntheticAirwaysAirspace, ObstaclesAndAirspaceOpen)
{
    Write("set");
    const std::string root = FolderAt("set");
    const CDataFileAccess access(root);
    EXPECT_EQ(COBSList(root, &access).GetCount(), m_counts.layout.obstacles);
    CSUASList special(root, &access);
    CTermList terminal(root, &access);
    EXPECT_EQ(special.GetCount(), m_counts.layout.specialUse);
    EXPECT_EQ(terminal.GetCount(), m_counts.layout.terminal);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SyntheticAirwaysAirspace, SameSeedSameFiles)
{
    Write("a");
    Write("b");
    Write("c", kSyntheticNavSeed + 1);
    for (const char* file : {"US/Nav/airway.dat", "US/Nav/dof.dat", "US/Nav/suas.dat", "US/Nav/term.dat"}) {
        EXPECT_EQ(ReadFile(std::string("a/") + file), ReadFile(std::string("b/") + file)) << file;
        EXPECT_NE(ReadFile(std::string("a/") + file), ReadFile(std::string("c/") + file)) << file;
    }
}

} // namespace
