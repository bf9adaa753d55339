/*
 * Checks the flight plan texts that a leg produces: its route, the idents of its two ends, its
 * time en route and its fuel endurance. Leg turns a table of points into a CRouteList through the
 * fixture's helpers, and the tests compare the formatted strings. No navigation log is computed
 * here; time and fuel are set by hand, so the expected digits follow from them alone.
 */
#include "TripFixture.h"

#include <gtest/gtest.h>

namespace {

// A point of a leg: ident, type, outbound airway (as stored), procedure
// names.
struct SPlanPoint {
    const char* ident;
    int type;
    const char* airway = "";
    const char* sid = "";
    const char* star = "";
};

class FlightPlanText : public TripTest {
protected:
    std::unique_ptr<CRouteList> Leg(const std::vector<SPlanPoint>& points, const std::string& sid = "",
                                    const std::string& star = "")
    {
        auto leg = std::make_unique<CRouteList>(*profile, nullptr);
        for (const SPlanPoint& p : points) {
            // The points share one position, so a user point reads 4030/07515 in these tests: 0.5
            // degrees are 30 minutes and 0.25 degrees are 15.
            CWaypoint* point = TripPoint(p.ident, p.type, 40.5, -75.25);
            point->SetAirwayName(p.airway);
            point->SetSidName(p.sid);
            point->SetStarName(p.star);
            leg->Add(point);
        }
        // A procedure is named twice, on the leg and on the points flown in it; in the expected
        // route its name replaces those points.
        leg->SetSidName(sid);
        leg->SetStarName(star);
        return leg;
    }
};

constexpr int kApt = CWaypoint::kAirport, kVor = CWaypoint::kVOR, kFix = CWaypoint::kFix,
              kUser = CWaypoint::kUserPoint, kClimbPoint = CWaypoint::kFirstComputed;

TEST_F(FlightPlanText, RouteOfFlight)
{
    struct Case {
        const char* name;
        std::vector<SPlanPoint> points;
        const char* sid;
        const char* star;
        const char* expected;
    };
    // The airports at both ends stay out of the expected route. An airway loses its leading zeros,
    // V004 to V4, and points inside a run vanish: A and B both leave on V004, so A, V4 and C,
    // where the run ends, remain.
    const Case cases[] = {
        {"airway run", {{"KDEP", kApt}, {"A", kVor, "V004"}, {"B", kFix, "V004"}, {"C", kVor}, {"KARR", kApt}}, "", "",
         "A V4 C"},
        // Left at B, joined again at C: C must stay in the filed route.
        {"airway joined again",
         {{"KDEP", kApt}, {"A", kVor, "V004"}, {"B", kVor}, {"C", kVor, "V004"}, {"D", kVor}, {"KARR", kApt}}, "", "",
         "A V4 B C V4 D"},
        {"change of airway",
         {{"KDEP", kApt}, {"A", kVor, "V004"}, {"B", kFix, "V016"}, {"C", kVor}, {"KARR", kApt}}, "", "",
         "A V4 B V16 C"},
        {"user point by position", {{"KDEP", kApt}, {"U1", kUser}, {"KARR", kApt}}, "", "", "4030/07515"},
        {"procedures",
         {{"KDEP", kApt}, {"S1", kFix, "", "DEP1"}, {"S2", kFix, "V004", "DEP1"}, {"A", kVor}, {"T1", kFix, "", "", "ARR1"},
          {"KARR", kApt}},
         "DEP1", "ARR1", "DEP1 A ARR1"},
        {"unnamed fix by its airway", {{"KDEP", kApt}, {"A", kVor}, {"*F1", kFix, "J060"}, {"C", kVor}, {"KARR", kApt}},
         "", "", "A J60 C"},
        {"direct", {{"KDEP", kApt}, {"KARR", kApt}}, "", "", ""},
        // The navigation log's climb and descent points fall anywhere along
        // an airway; the airway runs on through them.
        {"profile points on an airway",
         {{"KDEP", kApt}, {"A", kVor, "V004"}, {"", kClimbPoint}, {"B", kFix, "V004"}, {"", kClimbPoint},
          {"*F1", kFix, "V004"}, {"C", kVor}, {"KARR", kApt}},
         "", "", "A V4 C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Leg(c.points, c.sid, c.star)->FormatRouteString(), c.expected) << c.name;
}

TEST_F(FlightPlanText, DepartureAndDestination)
{
    auto leg = Leg({{"KDEP", kApt}, {"A", kVor}, {"U1", kUser}});
    EXPECT_EQ(leg->GetDeparturePlanIdent(), "KDEP");
    EXPECT_EQ(leg->GetDestinationPlanIdent(), "4030/07515");
    auto empty = Leg({});
    EXPECT_EQ(empty->GetDeparturePlanIdent(), "");
    EXPECT_EQ(empty->GetDestinationPlanIdent(), "");
}

TEST_F(FlightPlanText, TimeEnrouteAndFuelEndurance)
{
    auto leg = Leg({{"KDEP", kApt}, {"KARR", kApt}});
    // Minutes are cut, not rounded: 39599.9 seconds are 10 h 59 min 59.9 s and read 1059. A
    // negative time reads as zero.
    for (auto [seconds, expected] : std::vector<std::pair<double, std::string>>{
             {5400, "0130"}, {59, "0000"}, {4200, "0110"}, {36000 + 3599.9, "1059"}, {-5, "0000"},
             // A hundred hours and more take a third digit.
             {360000, "10000"}}) {
        leg->GetPointAt(0)->SetTime(seconds);
        EXPECT_EQ(leg->FormatTimeEnroute(), expected) << seconds;
    }
    CAircraft thirsty;
    // Endurance is fuel over flow: 40 / 12 is 3.33 hours, or 0320. A flow of zero gives 0000
    // instead of a division by it.
    for (auto [fuel, flow, expected] : std::vector<std::tuple<double, double, std::string>>{
             {50, 10, "0500"}, {40, 12, "0320"}, {50, 0, "0000"}, {0, 10, "0000"}}) {
        leg->SetFuelOnBoard(fuel);
        thirsty.SetFuelFlow(flow);
        EXPECT_EQ(leg->FormatFuelEndurance(&thirsty), expected) << fuel << " at " << flow;
    }
    EXPECT_EQ(leg->FormatFuelEndurance(nullptr), "0000");
}

} // namespace
