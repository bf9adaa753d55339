// The sample data set in data/ holds the region's frequencies and runways,
// found by the identifiers the airport list gives.

#include "CommItem.h"
#include "CommList.h"
#include "RunwayList.h"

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

} // namespace
