// The sample data set in data/ holds the region's frequencies and runways,
// found by the identifiers the airport list gives, and procedure files that read.

#include "CommItem.h"
#include "CommList.h"
#include "CoreList.h"
#include "RunwayList.h"
#include "SidStarList.h"

#include <gtest/gtest.h>

namespace {

const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

TEST(SampleAirportDetails, FrequenciesAndRunways)
{
    const CDataFileAccess access(kSampleRoot);
    const CCommList comms(kSampleRoot, false, &access);
    EXPECT_EQ(comms.FormatFrequencies("KSEA", CCommItem::kTower), "119.9 120.95");
    EXPECT_EQ(comms.FormatFrequencies("KBFI", CCommItem::kATIS), "127.75");
    EXPECT_EQ(comms.FormatFrequencies("KAWO", CCommItem::kCTAF), "122.7");

    const CRunwayList runways(kSampleRoot, false, &access);
    EXPECT_EQ(runways.GetCycle(), 290);
    CRunwayList::RecordNumbers sea;
    EXPECT_TRUE(runways.FindByAirport(sea, "SEA"));
    EXPECT_EQ(sea.size(), 3u);
    CRunwayList::RecordNumbers turf;
    EXPECT_FALSE(runways.FindByAirport(turf, "S43"));   // never surveyed
}

TEST(SampleAirportDetails, ProcedureFilesReadWithoutProcedures)
{
    const CDataFileAccess access(kSampleRoot);
    const CSidStarList sids(kSampleRoot, "sid.dat", &access);
    const CSidStarList stars(kSampleRoot, "star.dat", &access);
    EXPECT_TRUE(sids.GetProcedureNames("KSEA").empty());
    EXPECT_TRUE(stars.GetProcedureNames("KSEA").empty());
}

} // namespace
