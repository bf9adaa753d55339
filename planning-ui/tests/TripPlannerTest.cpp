// What the pilot is told of the words of a typed route that were not used,
// in the Washington data.

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "ScratchFolder.h"
#include "TripPlanner.h"
#include "WashingtonLists.h"
#include "Waypoint.h"
#include "WaypointFinder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A city of several airports names none of them to the route: the pilot is
// told which airports it has, and to pick one by its identifier.
TEST(TripPlannerText, ACityOfSeveralAirportsIsNamedWithItsAirports)
{
    WashingtonLists lists;
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> said;
        bool namesACity;
    };
    const Case cases[] = {
        {{"BELLINGHAM"}, {"This word", "BELLINGHAM is a city of several airports (", "KBLI", "remove that word."}, true},
        {{"QQQQ", "ZZZZ"}, {"These words", ": QQQQ, ZZZZ.", "remove those words."}, false},
    };
    for (const Case& c : cases) {
        const std::string text = CTripPlanner::DescribeUnusedWords(c.words);
        for (const std::string& part : c.said)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_EQ(text.find("is a city") != std::string::npos, c.namesACity) << text;
    }
}

// A planned leg flies at an altitude of the flight rules its router chose,
// for its direction: Boeing Field to Bellingham is 338 degrees magnetic,
// westbound, and back 158, eastbound. The aircraft's usual altitude is
// 6000 ft, as the sample Skyhawk's.
class TripPlannerLeg : public ScratchFolderTest {
protected:
    std::unique_ptr<CWaypoint> Find(const char* ident) const
    {
        return std::unique_ptr<CWaypoint>(CWaypointFinder(CWaypointFinder::Installed()).FindWaypoint(ident, {}, {}));
    }

    WashingtonLists lists;
};

TEST_F(TripPlannerLeg, ALegIsPlannedAtAnAltitudeOfItsFlightRules)
{
    struct Case {
        const char* from;
        const char* to;
        int routeType;
        int flightType;
        int altitudeFt;
    };
    const Case cases[] = {
        {"KBFI", "KBLI", CTripPlanner::kVorToVor, CRouteList::kFlightTypeVFR, 6500},
        {"KBFI", "KBLI", CTripPlanner::kDirect, CRouteList::kFlightTypeVFR, 6500},
        {"KBLI", "KBFI", CTripPlanner::kVorToVor, CRouteList::kFlightTypeVFR, 7500},
        {"KBFI", "KBLI", CTripPlanner::kLowAirways, CRouteList::kFlightTypeIFR, 6000},
        {"KBLI", "KBFI", CTripPlanner::kLowAirways, CRouteList::kFlightTypeIFR, 7000},
    };
    for (const Case& c : cases) {
        CRegistryProfile profile((root / "trip.ini").string());
        CAircraft aircraft;
        aircraft.SetAltitude(6000);
        CEntireRouteList trip(profile, nullptr);
        trip.SetAircraft(&aircraft);
        const std::unique_ptr<CWaypoint> from = Find(c.from), to = Find(c.to);
        ASSERT_TRUE(from && to) << c.from << " " << c.to;
        ASSERT_TRUE(CTripPlanner::PlanLeg(trip, from.get(), to.get(), c.routeType));
        const CRouteList* leg = trip.GetLegAt(0);
        const std::string name = std::string(c.from) + " to " + c.to + " by " + std::to_string(c.routeType);
        EXPECT_EQ(leg->GetFlightType(), c.flightType) << name;
        EXPECT_EQ(leg->GetAltitude(), c.altitudeFt) << name;
        for (int i = 0; i < leg->GetSize(); ++i)
            EXPECT_EQ(leg->GetPointAt(i)->GetPlannedAltitude(), c.altitudeFt) << name << " point " << i;
    }
}

} // namespace
