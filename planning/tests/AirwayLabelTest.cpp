#include "AirwayFileWriter.h"
#include "NavLayoutTestSupport.h"
#include "NavListGlobals.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

SAirwaySegmentSource Segment(const std::string& airway, std::int32_t segmentClass, const CChartPoint& from,
                             const CChartPoint& to, std::int32_t meaFt)
{
    return {airway, segmentClass, from.GetLatitude(), from.GetLongitude(), to.GetLatitude(), to.GetLongitude(),
            1, 0, meaFt};
}

class AirwayLabelTest : public NavLayoutTest {
protected:
    // V004 runs due east along the equator A-B-C-D in three low segments; J100
    // (high) joins A and B too; V010 runs P-Q-R and turns almost 6 degrees at Q.
    static inline const CChartPoint A{0, 0}, B{0, 0.5}, C{0, 1.0}, D{0, 1.5};
    static inline const CChartPoint P{0.5, 0}, Q{0.5, 0.5}, R{0.55, 1.0};

    void SetUp() override
    {
        NavLayoutTest::SetUp();
        WriteNav("airway.dat", AirwayFileBytes(3, 612,
                                               {Segment("V004", 1, A, B, 3000), Segment("V004", 1, B, C, 5500),
                                                Segment("V004", 1, C, D, 4000), Segment("J100", 2, A, B, 18000),
                                                Segment("V010", 1, P, Q, 2500),
                                                Segment("V010", 1, Q, R, 2500)}));
        airways = std::make_unique<CAirwayList>(DataRoot(), access.get());
        ASSERT_EQ(airways->GetSegmentCount(), 6);
        theAirwayList = airways.get();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
    }
    void TearDown() override
    {
        theAirwayList = nullptr;
        NavLayoutTest::TearDown();
    }

    // A leg through the points at the altitude; labels it and answers the
    // first point's airway and MEA.
    std::pair<std::string, int> Label(const std::vector<std::pair<CChartPoint, int>>& points, int altitudeFt)
    {
        CRouteList leg(*profile, nullptr);
        for (const auto& [position, type] : points)
            leg.Add(new CWaypoint("P", "", position, type, 0, 0, 0));
        leg.SetAltitude(altitudeFt, false);
        leg.GetPointAt(0)->SetAirwayName("OLD");
        leg.AssignAirways();
        return {leg.GetPointAt(0)->GetAirwayName(), leg.GetPointAt(0)->GetAirwayMEA()};
    }

    std::unique_ptr<CAirwayList> airways;
    std::unique_ptr<CRegistryProfile> profile;
};

TEST_F(AirwayLabelTest, SegmentsBetweenNavaidsGetTheirAirway)
{
    using Expected = std::pair<std::string, int>;
    constexpr int vor = CWaypoint::kVOR, fix = CWaypoint::kFix;
    EXPECT_EQ(Label({{A, vor}, {B, vor}}, 6000), (Expected{"V004", 3000}));
    // Along three segments: the highest MEA of the way.
    EXPECT_EQ(Label({{A, fix}, {D, fix}}, 6000), (Expected{"V004", 5500}));
    // From 18000 ft only the high airways count.
    EXPECT_EQ(Label({{A, vor}, {B, vor}}, 18000), (Expected{"J100", 18000}));
    EXPECT_EQ(Label({{A, vor}, {C, vor}}, 18000), (Expected{"", 0}));
    // An airway that bends 3 degrees or more on the way is not followed.
    EXPECT_EQ(Label({{P, vor}, {Q, vor}}, 6000), (Expected{"V010", 2500}));
    EXPECT_EQ(Label({{P, vor}, {R, vor}}, 6000), (Expected{"", 0}));
    // Airports, user points and procedure fixes are never joined by airways.
    EXPECT_EQ(Label({{A, CWaypoint::kAirport}, {B, vor}}, 6000), (Expected{"", 0}));
    EXPECT_EQ(Label({{A, vor}, {B, CWaypoint::kUserPoint}}, 6000), (Expected{"", 0}));
}

// A leg flown below an airway's minimum en-route altitude says so, and says
// it again once its altitude is lowered below one it met before; raised, it
// says nothing.
TEST_F(AirwayLabelTest, ALegBelowAnAirwaysMinimumAltitudeSaysSo)
{
    constexpr int vor = CWaypoint::kVOR;
    struct Case {
        int altitudeFt;
        const char* said;
    };
    const Case cases[] = {
        {6000, ""},
        {5500, ""},
        {4500, "V4 from B to C has a minimum en-route altitude of 5500 ft, above the 4500 ft planned"},
        {3500, "V4 from B to C has a minimum en-route altitude of 5500 ft, above the 3500 ft planned; V4 from C "
               "to D has a minimum en-route altitude of 4000 ft, above the 3500 ft planned"},
        {8000, ""},
    };
    CRouteList leg(*profile, nullptr);
    for (const auto& [ident, position] : {std::pair{"A", A}, {"B", B}, {"C", C}, {"D", D}})
        leg.Add(new CWaypoint(ident, "", position, vor, 0, 0, 0));
    for (const Case& c : cases) {
        leg.SetAltitude(c.altitudeFt, false);
        leg.AssignAirways();
        EXPECT_EQ(leg.GetBelowMea(), c.said) << c.altitudeFt;
    }
}

TEST_F(AirwayLabelTest, NothingWithoutTheAirwayList)
{
    theAirwayList = nullptr;
    EXPECT_EQ(Label({{A, CWaypoint::kVOR}, {B, CWaypoint::kVOR}}, 6000), (std::pair<std::string, int>{"", 0}));
}

} // namespace
