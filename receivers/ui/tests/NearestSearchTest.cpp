// The NRST page's search: the first of equally near candidates wins, the
// nearest filter keeps private fields out, and distances read in tenths
// below 10 nm.

#include "AirportListBase.h"
#include "AptFilterPrefs.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "NearestSearch.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

class NearestSearch : public ::testing::Test {
protected:
    void TearDown() override { candidates.DeleteAll(); }

    // An airport due north of the origin by the distance.
    void Add(const std::string& name, double northNm, int flags = 0)
    {
        auto* airport = new CWaypoint;
        airport->SetName(name);
        airport->SetPosition(CChartPoint(northNm / 60.0, 0));
        airport->SetAirportType(flags);
        candidates.Add(airport);
    }

    CCoreList candidates;
    CChartPoint origin{0, 0};
};

TEST_F(NearestSearch, PrivateFieldsStayOutUnlessAskedFor)
{
    Add("PRIVATE STRIP", 2, CAirportListBase::kPrivate);
    Add("PUBLIC FIELD", 5, CAirportListBase::kServices);
    Add("TWIN FIELD", 5);
    CAptFilterPrefs filter;
    filter.SetMinRunwayFlag(0);
    filter.SetShowControlled(0);
    filter.SetShowServices(0);
    filter.SetShowPrivate(0);
    const auto accept = [&filter](const CWaypoint& airport) { return PassesAirportFilter(airport, filter); };
    SNearestFacility nearest = FindNearest(candidates, origin, accept);
    ASSERT_NE(nearest.facility, nullptr);
    EXPECT_EQ(nearest.facility->GetName(), "PUBLIC FIELD");   // the first of two at 5 nm
    EXPECT_NEAR(nearest.distanceNm, 5, 0.01);

    filter.SetShowPrivate(1);
    EXPECT_EQ(FindNearest(candidates, origin, accept).facility->GetName(), "PRIVATE STRIP");
    filter.SetShowServices(1);
    filter.SetShowPrivate(0);
    EXPECT_EQ(FindNearest(candidates, origin, accept).facility->GetName(), "PUBLIC FIELD");
    EXPECT_EQ(FindNearest(CCoreList(), origin).facility, nullptr);
}

TEST_F(NearestSearch, DistancesInTenthsBelowTen)
{
    EXPECT_EQ(FormatNearestDistance(9.96), "10.0 nm");
    EXPECT_EQ(FormatNearestDistance(10), "10 nm");
    EXPECT_EQ(FormatNearestDistance(3.24), "3.2 nm");
    EXPECT_EQ(FormatNearestDistance(123.6), "124 nm");
}

} // namespace
