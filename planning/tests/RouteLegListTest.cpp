#include "RouteLegList.h"
#include "TripFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SProfilePoint {
    std::string name;   // ident of a route point, name of a computed one
    int type;
    double longitude;
    double actualAltFt;
};

class ProfileTest : public TripTest {
protected:
    // A leg at 6000 ft along the equator through the given (longitude,
    // elevation) pairs.
    CRouteList& MakeLeg(const std::vector<std::pair<double, int>>& points)
    {
        CRouteList* leg = trip->GetLegAt(0);
        char ident[] = "KA";
        for (const auto& [lon, elevation] : points) {
            leg->Add(Airport(ident, 0, lon, elevation));
            ++ident[1];
        }
        leg->SetAltitude(6000, false);
        return *leg;
    }

    void Compute(CRouteList& leg)
    {
        CRouteLegList profile(leg, aircraft);
        profile.ComputeProfile();
    }

    static std::vector<SProfilePoint> Profile(const CRouteList& leg)
    {
        std::vector<SProfilePoint> points;
        for (int i = 0; i < leg.GetSize(); ++i) {
            const CWaypoint* p = leg.GetPointAt(i);
            points.push_back({p->IsRoutePoint() ? p->GetIdent() : p->GetName(), p->GetType(),
                              p->GetPosition().GetLongitude(), p->GetActualAltitude()});
        }
        return points;
    }

    static void ExpectProfile(const CRouteList& leg, const std::vector<SProfilePoint>& expected)
    {
        const auto actual = Profile(leg);
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].name, expected[i].name) << i;
            EXPECT_EQ(actual[i].type, expected[i].type) << i;
            EXPECT_NEAR(actual[i].longitude, expected[i].longitude, 1e-4) << i;
            EXPECT_NEAR(actual[i].actualAltFt, expected[i].actualAltFt, 1e-6) << i;
        }
    }
};

constexpr int kRoute = CWaypoint::kAirport;

// Climb 2.5 nm and descent 4 nm per 1000 ft; 0.1 degree of longitude on the
// equator is 6 nm.
TEST_F(ProfileTest, LongLegClimbsCruisesAndDescends)
{
    CRouteList& leg = MakeLeg({{0, 0}, {1.0, 0}});
    Compute(leg);
    ExpectProfile(leg, {{"KA", kRoute, 0, 0},
                        {"** Top Of Climb **", 20, 0.25, 6000},
                        {"** Start Of Descent **", 21, 0.6, 6000},
                        {"KB", kRoute, 1.0, 0}});
    EXPECT_EQ(leg.GetPointAt(1)->GetSegmentAltitude(), 6000);

    Compute(leg);   // a second run replaces the points of the first
    EXPECT_EQ(leg.GetSize(), 4);
}

TEST_F(ProfileTest, ShortLegLowersItsCruiseAltitude)
{
    // 30 nm: 6000 ft needs 39 nm, 5000 ft 32.5 nm, 4000 ft 26 nm.
    CRouteList& leg = MakeLeg({{0, 0}, {0.5, 0}});
    Compute(leg);
    ExpectProfile(leg, {{"KA", kRoute, 0, 0},
                        {"** Top Of Climb **", 20, 10.0 / 60, 4000},
                        {"** Start Of Descent **", 21, 0.5 - 16.0 / 60, 4000},
                        {"KB", kRoute, 0.5, 0}});
}

// A leg too short for a climb and descent of even 1000 ft climbs as high as
// it can and descends from there, never field to field along the ground.
TEST_F(ProfileTest, ALegTooShortForAThousandFeetClimbsAsHighAsItCan)
{
    struct SCase {
        const char* what;
        double toLongitude;
        int fromFt, toFt;
        double peakFt;   // hand: climb 2.5 nm and descent 4 nm per 1000 ft
    };
    const SCase cases[] = {
        // 6 nm: 2.5 P + 4 P = 6000, so P = 923 ft, 2.31 nm out.
        {"sea level to sea level", 0.1, 0, 0, 6000 / 6.5},
        // 4.8 nm from 400 ft to 100 ft: 2.5 (P - 400) + 4 (P - 100) = 4800.
        {"down to a lower field", 0.08, 400, 100, (4800 + 1000 + 400) / 6.5},
        // 4.2 nm from 100 ft up to 400 ft: 2.5 (P - 100) + 4 (P - 400) = 4200.
        {"up to a higher field", 0.07, 100, 400, (4200 + 250 + 1600) / 6.5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        trip->Clear();
        CRouteList& leg = MakeLeg({{0, c.fromFt}, {c.toLongitude, c.toFt}});
        leg.SetAltitude(4000, false);
        Compute(leg);
        const double peak = std::floor(c.peakFt);
        const double climbNm = 2.5 * (peak - c.fromFt) / 1000;
        const double descentNm = 4.0 * (peak - c.toFt) / 1000;
        ExpectProfile(leg, {{"KA", kRoute, 0, static_cast<double>(c.fromFt)},
                            {"** Top Of Climb **", 20, climbNm / 60, peak},
                            {"** Start Of Descent **", 21, c.toLongitude - descentNm / 60, peak},
                            {"KB", kRoute, c.toLongitude, static_cast<double>(c.toFt)}});
    }
}

TEST_F(ProfileTest, ClimbGoesOnIntoTheNextLeg)
{
    // 6 nm to KB reaches 2400 ft; the top of climb lies 9 nm after it.
    CRouteList& leg = MakeLeg({{0, 0}, {0.1, 0}, {1.1, 0}});
    Compute(leg);
    ExpectProfile(leg, {{"KA", kRoute, 0, 0},
                        {"KB", kRoute, 0.1, 2400},
                        {"** Top Of Climb **", 20, 0.25, 6000},
                        {"** Start Of Descent **", 21, 1.1 - 0.4, 6000},
                        {"KC", kRoute, 1.1, 0}});
}

TEST_F(ProfileTest, DescentTooLongForTheLastLegStartsInTheLegBefore)
{
    // 12 nm to KC descends 3000 ft at most: KB is passed at 3000 ft.
    CRouteList& leg = MakeLeg({{0, 0}, {1.0, 0}, {1.2, 0}});
    Compute(leg);
    ExpectProfile(leg, {{"KA", kRoute, 0, 0},
                        {"** Top Of Climb **", 20, 0.25, 6000},
                        {"** Start Of Descent **", 21, 0.8, 6000},
                        {"KB", kRoute, 1.0, 3000},
                        {"KC", kRoute, 1.2, 0}});
}

TEST_F(ProfileTest, ClimbTooShortForAHighFieldShowsTheAltitudeReached)
{
    // 6 nm climbs 2400 ft of the 5000 ft up to the field.
    CRouteList& leg = MakeLeg({{0, 0}, {0.1, 5000}});
    leg.SetAltitude(3000, false);
    leg.GetPointAt(1)->SetActualAltitude(777);
    Compute(leg);
    ExpectProfile(leg, {{"KA", kRoute, 0, 0}, {"KB", kRoute, 0.1, 2400}});
}

// A field above the altitude planned is climbed to: the profile never sinks to
// the cruise altitude and then rises to the field in no distance at all.
TEST_F(ProfileTest, AFieldAboveTheCruiseAltitudeIsClimbedTo)
{
    // 30 nm to a 5000 ft field planned at 3000 ft: the 12.5 nm climb to it.
    CRouteList& high = MakeLeg({{0, 0}, {0.5, 5000}});
    high.SetAltitude(3000, false);
    Compute(high);
    ExpectProfile(high, {{"KA", kRoute, 0, 0},
                         {"** Top Of Climb **", 20, 12.5 / 60, 5000},
                         {"** Start Of Descent **", 21, 0.5, 5000},
                         {"KB", kRoute, 0.5, 5000}});

    // From a 4000 ft field 6 nm down towards 2000 ft (KB passed at 2500 ft),
    // then 18 nm to a 6000 ft field: 8.75 nm of climb after KB.
    trip->Clear();
    CRouteList& mountains = MakeLeg({{0, 4000}, {0.1, 0}, {0.4, 6000}});
    mountains.SetAltitude(2000, false);
    Compute(mountains);
    ExpectProfile(mountains, {{"KA", kRoute, 0, 4000},
                              {"KB", kRoute, 0.1, 2500},
                              {"** Top Of Climb **", 20, 0.1 + 8.75 / 60, 6000},
                              {"** Start Of Descent **", 21, 0.4, 6000},
                              {"KC", kRoute, 0.4, 6000}});
}

// The failure shows: the leg keeps its cruise altitude and says why it
// cannot be flown, where it once dropped to 0 ft and looked flyable.
TEST_F(ProfileTest, FirstLegThatCannotDescendIsNotFlyable)
{
    // 12 nm from a 9000 ft field down to sea level needs 36 nm.
    CRouteList& leg = MakeLeg({{0, 9000}, {0.2, 0}});
    leg.GetPointAt(1)->SetActualAltitude(1234);
    CRouteLegList profile(leg, aircraft);
    EXPECT_FALSE(profile.ComputeProfile());
    ExpectProfile(leg, {{"KA", kRoute, 0, 6000}, {"KB", kRoute, 0.2, 6000}});

    leg.ComputeNavLog(&aircraft, nullptr, true);
    EXPECT_FALSE(leg.IsFlyable());
    EXPECT_EQ(leg.GetNotFlyableReason(), CRouteList::kProfileNotFlyable);
    EXPECT_FALSE(trip->IsFlyable());
    EXPECT_EQ(leg.GetPointAt(0)->GetActualAltitude(), 6000);

    // Room enough once the field is lower: flyable again.
    leg.GetPointAt(0)->SetElevation(1000);
    leg.ComputeNavLog(&aircraft, nullptr, true);
    EXPECT_TRUE(leg.IsFlyable());
    EXPECT_EQ(leg.GetNotFlyableReason(), "");
}

} // namespace
