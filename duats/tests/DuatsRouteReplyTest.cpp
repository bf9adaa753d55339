// The online flight planner's route table: which kind each type line
// names, how positions read, which entries are taken, and the trip made
// from them.

#include "DuatsRouteReply.h"
#include "EntireRouteList.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

TEST(DuatsRouteReply, TypeLinesNameTheKindByTheirColumns)
{
    struct Case {
        const char* line;
        int kind;
    } cases[] = {
        {" 1. Wpt.  USER", SDuatsRoutePoint::kWaypoint},
        {" 2. RNAV  POINT", SDuatsRoutePoint::kRnav},
        {" 3. KSEA   Apt SEATTLE", SDuatsRoutePoint::kAirport},
        {" 4. SEA    Vor SEATTLE", SDuatsRoutePoint::kVOR},
        {" 5. BF        BOEING", SDuatsRoutePoint::kNDB},
        {" 6. ALKIA  Int", SDuatsRoutePoint::kFix},
        // The first dot at position 3: type from 5, kind from 12.
        {" 12. KBFI   Apt BOEING", SDuatsRoutePoint::kAirport},
        {" 12. RNAV   POINT", SDuatsRoutePoint::kRnav},
        // No dot in the first columns: type from 3, kind from 10.
        {"   KPDX   Apt PORTLAND", SDuatsRoutePoint::kAirport},
        {" 1. SHORT", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DuatsRouteKind(c.line), c.kind) << c.line;
}

TEST(DuatsRouteReply, AnglesReadDegreesMinutesAndSeconds)
{
    EXPECT_DOUBLE_EQ(DuatsRouteAngle("47:30"), 47.5);
    EXPECT_DOUBLE_EQ(DuatsRouteAngle("122:15:36"), 122.26);
    EXPECT_DOUBLE_EQ(DuatsRouteAngle("47"), 0);
    EXPECT_DOUBLE_EQ(DuatsRouteAngle(""), 0);
}

TEST(DuatsRouteReply, EntriesNeedAKindAndAPositionOffZero)
{
    const std::string reply = "header\n"
                              "---+---\n 1. Wpt.  A\n x\n  47:30 122:15\n"
                              "---+---\n short\n x\n  46:00 121:00\n"        // no kind
                              "---+---\n 2. RNAV  B\n x\n  0:0 121:00\n"      // latitude 0
                              "---+---\n 3. RNAV  C\n x\n  46:00  121:30:00\n" // longitude after a double blank
                              "---+---\n 4. Wpt.  D\n";                       // no position line
    const std::vector<SDuatsRoutePoint> points = ParseDuatsRouteReply(reply);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].kind, SDuatsRoutePoint::kWaypoint);
    EXPECT_DOUBLE_EQ(points[0].latitude, 47.5);
    EXPECT_DOUBLE_EQ(points[0].longitude, -122.25);
    EXPECT_EQ(points[1].kind, SDuatsRoutePoint::kRnav);
    EXPECT_DOUBLE_EQ(points[1].longitude, -121.5);
}

// A position that is no place on earth (not a number, endless, past a pole
// or past the date line) does not parse: the planner's own point would
// otherwise stand there in the trip.
TEST(DuatsRouteReply, PositionsThatAreNoPlaceOnEarthAreNotTaken)
{
    const char* positions[] = {"nan:00 122:15", "47:30 inf:00", "1e999:00 122:15", "47:30 -nan:00",
                               "95:00 122:15",  "-91:00 122:15", "47:30 180:30",  "47:30 -181:00"};
    for (const char* position : positions) {
        const std::string reply = "---+---\n 1. Wpt.  A\n x\n  " + std::string(position) +
                                  "\n---+---\n 2. RNAV  B\n x\n  47:30 122:15\n";
        const std::vector<SDuatsRoutePoint> points = ParseDuatsRouteReply(reply);
        ASSERT_EQ(points.size(), 1u) << position;
        EXPECT_EQ(points[0].kind, SDuatsRoutePoint::kRnav) << position;
    }
    // The poles and the date line themselves are places.
    const std::vector<SDuatsRoutePoint> edges = ParseDuatsRouteReply("---+\n 1. Wpt.  A\n x\n  90:00 180:00\n");
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_DOUBLE_EQ(edges[0].latitude, 90);
    EXPECT_DOUBLE_EQ(edges[0].longitude, -180);
}

TEST(DuatsRouteReply, TheTripIsReplacedOnlyByATable)
{
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    trip.GetLegAt(0)->Add(new CWaypoint("KSEA", "", CChartPoint(47.45, -122.31), CWaypoint::kAirport, 0, 0, 0));
    EXPECT_FALSE(BuildRouteFromDuatsReply("Flight planner unavailable\n", 85, trip));
    ASSERT_EQ(trip.GetWaypointCount(), 1);
    EXPECT_EQ(trip.GetWaypointAt(0)->GetIdent(), "KSEA");

    // Without navigation data the airport matches nothing; the planner's
    // own point is made anew.
    EXPECT_TRUE(BuildRouteFromDuatsReply("---+\n 1. KBFI   Apt\n x\n 47:32 122:18\n"
                                         "---+\n 2. Wpt.  A\n x\n 47:30 122:15\n",
                                         85, trip));
    ASSERT_EQ(trip.GetWaypointCount(), 1);
    EXPECT_EQ(trip.GetWaypointAt(0)->GetIdent(), "Wpt");
    EXPECT_EQ(trip.GetWaypointAt(0)->GetType(), CWaypoint::kPositionPoint);
    EXPECT_EQ(trip.GetLegAt(0)->GetAltitude(), 8500);
    trip.Clear();
}

} // namespace
