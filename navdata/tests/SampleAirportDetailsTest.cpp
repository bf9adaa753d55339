// The data set in data/ holds the airports' frequencies, runways and
// procedures, found by the identifiers the airport list gives.

#include "CommItem.h"
#include "CommList.h"
#include "CoreList.h"
#include "QzPaths.h"
#include "RunwayList.h"
#include "SidStarList.h"
#include "SidStarSegment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";

TEST(SampleAirportDetails, FrequenciesAndRunways)
{
    const CDataFileAccess access(kDataRoot);
    const CCommList comms(kDataRoot, false, &access);
    EXPECT_EQ(comms.FormatFrequencies("KSEA", CCommItem::kTower), "119.9");
    EXPECT_EQ(comms.FormatFrequencies("KBFI", CCommItem::kTower), "118.3 120.6");
    EXPECT_EQ(comms.FormatFrequencies("KBFI", CCommItem::kATIS), "127.75");
    EXPECT_EQ(comms.FormatFrequencies("KAWO", CCommItem::kUnicom), "122.7");

    const CRunwayList runways(kDataRoot, false, &access);
    EXPECT_EQ(runways.GetCycle(), 290);
    for (const auto& [ident, count] : {std::pair<const char*, size_t>{"SEA", 3}, {"S43", 2},
                                       {"00W", 1}}) {   // placed from the reference point: never surveyed
        CRunwayList::RecordNumbers found;
        EXPECT_TRUE(runways.FindByAirport(found, ident)) << ident;
        EXPECT_EQ(found.size(), count) << ident;
    }
}

TEST(SampleAirportDetails, DeparturesAndArrivalsFollowTheirFixes)
{
    const CDataFileAccess access(kDataRoot);
    const CSidStarList sids(kDataRoot, "sid.dat", &access);
    const CSidStarList stars(kDataRoot, "star.dat", &access);
    const auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(has(sids.GetProcedureNames("KSEA"), "SUMMA2"));
    EXPECT_TRUE(has(stars.GetProcedureNames("KSEA"), "HAWKZ8"));

    // An arrival is flown from its entry fix inward: CHINS5 begins at CHINS.
    CCoreList* fixes = stars.GetProcedureFixes("KSEA", "CHINS5");
    ASSERT_NE(fixes, nullptr);
    ASSERT_GT(fixes->GetSize(), 1);
    EXPECT_EQ(static_cast<CSidStarSegment*>(fixes->GetAt(0))->GetName(), "CHINS");
    SafeDeleteList(fixes);
}

} // namespace
