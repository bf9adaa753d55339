// The sample data set in data/ holds the region's frequencies, runways, SIDs
// and STARs, found by the identifiers the airport list gives.

#include "CommItem.h"
#include "CommList.h"
#include "CoreList.h"
#include "RunwayList.h"
#include "SidStarList.h"
#include "SidStarSegment.h"

#include <gtest/gtest.h>

namespace {

const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

TEST(SampleAirportDetails, FrequenciesAndRunways)
{
    const CDataFileAccess access(kSampleRoot);
    const CCommList comms(kSampleRoot, false, &access);
    EXPECT_EQ(comms.FormatFrequencies("KOAK", CCommItem::kTower), "118.3 127.2");
    EXPECT_EQ(comms.FormatFrequencies("KSFO", CCommItem::kATIS), "118.85");
    EXPECT_EQ(comms.FormatFrequencies("O69", CCommItem::kCTAF), "122.725");

    const CRunwayList runways(kSampleRoot, false, &access);
    EXPECT_EQ(runways.GetCycle(), 290);
    CRunwayList::RecordNumbers sfo;
    EXPECT_TRUE(runways.FindByAirport(sfo, "SFO"));
    EXPECT_EQ(sfo.size(), 4u);
    CRunwayList::RecordNumbers ranch;
    EXPECT_FALSE(runways.FindByAirport(ranch, "CA99"));   // never surveyed
}

TEST(SampleAirportDetails, DeparturesAndArrivals)
{
    const CDataFileAccess access(kSampleRoot);
    const CSidStarList sids(kSampleRoot, "sid.dat", &access);
    const CSidStarList stars(kSampleRoot, "star.dat", &access);
    EXPECT_EQ(sids.GetProcedureNames("KSFO"), std::vector<std::string>{"PORTE3"});
    EXPECT_EQ(stars.GetProcedureNames("KOAK"), std::vector<std::string>{"ECA5"});

    CCoreList* fixes = stars.GetProcedureFixes("KSFO", "GOLDN4");
    ASSERT_EQ(fixes->GetSize(), 3);
    const auto* golden = static_cast<const CSidStarSegment*>(fixes->GetAt(1));
    EXPECT_EQ(golden->GetName(), "GOLDN");
    EXPECT_EQ(golden->GetPosition(), CChartPoint(37.7942, -122.5581));
    SafeDeleteList(fixes);
}

} // namespace
