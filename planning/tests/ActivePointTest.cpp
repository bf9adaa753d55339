/*
 * Feeds positions to a trip and checks which point is active, what remains to fly, and how a
 * direct-to rewrites the route. The fixture lays five points along the equator, 0.5 degrees or 30
 * nm apart, so expected distances can be worked out by hand. The tests choose an active point,
 * move the aircraft with FlyTo, which may advance that point, and then read the trip back.
 */
#include "TripFixture.h"

#include <gtest/gtest.h>

namespace {

using Idents = std::vector<std::string>;

// One nautical mile is one minute of arc along the equator.
constexpr double kNm = 1.0 / 60;

class ActivePointTest : public TripTest {
protected:
    // KCCC ends the first leg and opens the second but counts once in trip indexes: KAAA 0, BBB 1,
    // KCCC 2, DDD 3, KEEE 4.
    void SetUp() override
    {
        TripTest::SetUp();
        // KAAA 0, BBB 0.5, KCCC 1.0 | DDD 1.5, KEEE 2.0 degrees east.
        MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "KEEE"}});
    }

    void FlyTo(double lon) { trip->SetCurrentPosition(CChartPoint(0, lon)); }
};

TEST_F(ActivePointTest, PassingWithinOneMileSequences)
{
    // BBB is active. 1.001 nm short of it changes nothing, 0.9 nm short moves on to KCCC.
    trip->SetActiveIndex(1);
    FlyTo(0.5 - 1.001 * kNm);
    EXPECT_EQ(trip->GetActiveIndex(), 1);
    FlyTo(0.5 - 0.9 * kNm);
    EXPECT_EQ(trip->GetActiveIndex(), 2);
    // Still 0.9 nm from BBB, but KCCC is now active and 30.9 nm away, so the index must not step
    // again.
    FlyTo(0.5 - 0.9 * kNm);   // the same report again
    EXPECT_EQ(trip->GetActiveIndex(), 2);
    EXPECT_EQ(trip->GetActiveIdent(), "KCCC");
    EXPECT_EQ(trip->GetNextStopIdent(), "KCCC");

    trip->SetActiveIndex(4);
    FlyTo(2.0);
    FlyTo(2.0 + 0.1 * kNm);
    EXPECT_EQ(trip->GetActiveIndex(), 4);   // never past the destination
    EXPECT_EQ(trip->GetNextStopIdent(), "KEEE");
}

TEST_F(ActivePointTest, ManualActivePointStaysPut)
{
    // The manual setter also switches automatic sequencing off, so even a position exactly on BBB
    // leaves it active.
    trip->SetActiveIndexManual(1);
    FlyTo(0.5);
    EXPECT_EQ(trip->GetActiveIndex(), 1);
    EXPECT_EQ(trip->GetAutoSequencing(), 0);
    trip->SetActiveIndexManual(9);   // not a point: nothing changes
    EXPECT_EQ(trip->GetActiveIndex(), 1);
}

TEST_F(ActivePointTest, WithoutAnActivePointTheLastPointPassedDecides)
{
    trip->Clear();
    MakeTrip({{"KAAA", "BBB", "CCC", "DDD", "EEE", "KFFF"}});
    // EEE is moved onto CCC, so the position below is 0.5 nm from both index 2 and index 4. The
    // later one counts as passed, which makes index 5 active.
    trip->GetWaypointAt(4)->SetPosition(trip->GetWaypointAt(2)->GetPosition());
    ASSERT_EQ(trip->GetActiveIndex(), -1);
    FlyTo(1.0 + 0.5 * kNm);
    EXPECT_EQ(trip->GetActiveIndex(), 5);
}

TEST_F(ActivePointTest, DistancesTimesAndCoursesToGo)
{
    trip->SetActiveIndex(1);
    // 15 nm short of BBB, and KCCC lies 30 nm beyond it: 45 nm to the leg's end.
    FlyTo(0.25);
    EXPECT_NEAR(trip->GetDistanceToActive().GetValue(CDistance::NauticalMiles), 15, 0.01);
    EXPECT_NEAR(trip->GetDistanceToPoint(2).GetValue(CDistance::NauticalMiles), 45, 0.01);
    // Along the route, but no farther than the end of the active leg.
    EXPECT_NEAR(trip->GetDistanceToPoint(4).GetValue(CDistance::NauticalMiles), 45, 0.01);
    EXPECT_NEAR(trip->GetDistanceToLegEnd().GetValue(CDistance::NauticalMiles), 45, 0.01);
    // A point behind the active one has nothing to go.
    EXPECT_EQ(trip->GetDistanceToPoint(0).GetValue(CDistance::NauticalMiles), 0);
    // 45 nm at 90 knots is half an hour, 1800 seconds. A zero or negative speed gives a time of
    // zero.
    EXPECT_EQ(trip->GetTimeToLegEnd(CSpeed(90, CSpeed::Knots)), CCoreTime(1800));
    EXPECT_EQ(trip->GetTimeToActive(CSpeed(0, CSpeed::Knots)), CCoreTime(0));
    EXPECT_EQ(trip->GetTimeToPoint(CSpeed(-10, CSpeed::Knots), 2), CCoreTime(0));
    EXPECT_NEAR(trip->GetTrueCourseToActive(), 90, 1e-9);
    EXPECT_NEAR(trip->GetCourseToActive(), 90, 1e-9);

    // 15 nm past BBB is outside the one-mile ring, so BBB stays active.
    FlyTo(0.75);   // the active point lies behind: due west
    EXPECT_NEAR(trip->GetCourseToActive(), 270, 1e-9);

    trip->SetActiveIndex(-1);   // refused; make it invalid another way
    trip->Clear();
    EXPECT_EQ(trip->GetActiveIdent(), "");
    EXPECT_EQ(trip->GetDistanceToActive().GetValue(CDistance::NauticalMiles), 0);
    EXPECT_EQ(trip->GetCourseToActive(), 0);
}

TEST_F(ActivePointTest, DirectToAPointAheadDropsThePointsBetween)
{
    trip->SetActiveIndex(1);
    FlyTo(0.2);
    // DDD is index 3, ahead of active index 1: BBB and KCCC go, and a user point at the present
    // position takes their place.
    trip->DirectTo(Vor("DDD", 0, 1.5));
    EXPECT_EQ(TripIdents(), (Idents{"KAAA", "D> DDD", "DDD", "KEEE"}));
    EXPECT_EQ(trip->GetActiveIdent(), "DDD");
    const CWaypoint* direct = trip->GetWaypointAt(1);
    EXPECT_EQ(direct->GetName(), "Direct To DDD name");
    EXPECT_EQ(direct->GetType(), CWaypoint::kUserPoint);
    EXPECT_EQ(direct->GetPosition().GetLongitude(), 0.2);
}

TEST_F(ActivePointTest, DirectToAPointOffTheRouteGoesBeforeTheActivePoint)
{
    trip->SetActiveIndex(3);
    FlyTo(1.2);
    // XXX is not on the route, so nothing is dropped: the new pair goes in before DDD, index 3.
    trip->DirectTo(Vor("XXX", 1, 1.5));
    EXPECT_EQ(TripIdents(), (Idents{"KAAA", "BBB", "KCCC", "D> XXX", "XXX", "DDD", "KEEE"}));
    EXPECT_EQ(trip->GetActiveIdent(), "XXX");
    EXPECT_EQ(trip->GetAutoSequencing(), 1);
}

// The destination flown to was taken off the route: nothing lies ahead any
// more, and a direct-to starts from the end of what was flown, even to a
// point passed before.
TEST_F(ActivePointTest, DirectToPastTheEndOfTheRouteGoesAfterIt)
{
    for (const char* target : {"XXX", "BBB"}) {
        SCOPED_TRACE(target);
        trip->Clear();
        MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "KEEE"}});
        trip->SetActiveIndex(4);
        // Removing the active last point leaves no point to be active, hence the empty ident.
        trip->RemoveWaypoint(4);
        ASSERT_EQ(trip->GetActiveIdent(), "");
        trip->DirectTo(Vor(target, 1, 1));
        EXPECT_EQ(TripIdents(), (Idents{"KAAA", "BBB", "KCCC", "DDD", std::string("D> ") + target, target}));
        EXPECT_EQ(trip->GetActiveIdent(), target);
        EXPECT_EQ(trip->GetNextStopIdent(), target);
    }
}

TEST_F(ActivePointTest, DirectToOnAnEmptyTripMakesATwoPointRoute)
{
    trip->Clear();
    FlyTo(0.3);
    // With no route to join, the present position becomes point 0 and the target point 1, which is
    // active.
    trip->DirectTo(Airport("KZZZ", 1, 1));
    EXPECT_EQ(TripIdents(), (Idents{"D> KZZZ", "KZZZ"}));
    EXPECT_EQ(trip->GetActiveIndex(), 1);
}

} // namespace
