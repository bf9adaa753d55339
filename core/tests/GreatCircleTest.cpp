#include "GreatCircle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GreatCircle, DistanceIsOneNauticalMilePerMinuteOfArc)
{
    struct Case { CChartPoint from, to; double nm; };
    const Case cases[] = {
        {{0, 0}, {0, 1}, 60},
        {{0, 179.5}, {0, -179.5}, 60},   // across the antimeridian, no wrap needed
        {{0, 0}, {1, 0}, 60},
        {{-45, 10}, {45, 10}, 5400},
        {{10, 20}, {10, 20}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GreatCircleDistanceNm(c.from, c.to), c.nm, 1e-9)
            << c.from.FormatPosition() << " -> " << c.to.FormatPosition();
}

// A point's trigonometry worked out ahead gives the very same distance, as
// the airway graph's lengths must for a way to add up alike either way.
TEST(GreatCircle, DistanceFromPointsWorkedOutAheadIsTheSameToTheBit)
{
    const CChartPoint points[] = {{0, 0},      {0, 179.5},  {0, -179.5}, {47.45, -122.31}, {48.79, -122.54},
                                  {90, 0},     {-90, 45},   {-33.9, 151.2}, {40.0, -100.0}, {40.0, -100.0000001}};
    for (const CChartPoint& from : points)
        for (const CChartPoint& to : points)
            EXPECT_EQ(GreatCircleDistanceNm(GreatCirclePointOf(from), GreatCirclePointOf(to)),
                      GreatCircleDistanceNm(from, to))
                << from.FormatPosition() << " -> " << to.FormatPosition();
}

TEST(GreatCircle, CourseAlongEquatorAndMeridian)
{
    struct Case { CChartPoint from, to; double course; };
    const Case cases[] = {
        {{0, 0}, {0, 1}, 90},
        {{0, 0}, {0, -1}, 270},
        {{1, 0}, {0, 0}, 180},
        {{0, 0}, {1, 0}, 0},
        {{0, 179.5}, {0, -179.5}, 90},
        {{0, -179.5}, {0, 179.5}, 270},
        {{0, 0}, {1, 1}, 45},
    };
    for (const Case& c : cases) {
        double distanceNm = -1;
        const double course = GreatCircleCourse(c.from, c.to, distanceNm);
        // Due north may come out as 360 when rounding pushes the cosine past 1.
        EXPECT_NEAR(std::fmod(course, 360), c.course, 0.01)
            << c.from.FormatPosition() << " -> " << c.to.FormatPosition();
        EXPECT_NEAR(distanceNm, GreatCircleDistanceNm(c.from, c.to), 1e-12);
    }
}

TEST(GreatCircle, CourseOfIdenticalPointsIsZero)
{
    double distanceNm = -1;
    EXPECT_EQ(GreatCircleCourse(CChartPoint(47, -122), CChartPoint(47, -122), distanceNm), 0);
    EXPECT_EQ(distanceNm, 0);
}

TEST(GreatCircle, CourseStaysDefinedNearTheLimitsOfTheArithmetic)
{
    // Legs to the far side of the globe and nearly due north or south, where
    // the cosine of the course can land outside -1 .. 1.
    const CChartPoint cases[][2] = {
        {{10, 0}, {-20, 180}},
        {{10, 0}, {20, 180}},
        {{0, 0}, {89.9999999, -0.0000001}},
        {{0, 0}, {-89.9999999, 0.0000001}},
        {{47.6406, -122.3571}, {47.6406000000001, -122.3571}},
        {{47.640602000000001, -122.3571}, {47.640602002999998, -122.3571000000003}},
    };
    for (const auto& c : cases) {
        double distanceNm;
        const double course = GreatCircleCourse(c[0], c[1], distanceNm);
        EXPECT_FALSE(std::isnan(course)) << c[0].FormatPosition() << " -> " << c[1].FormatPosition();
        EXPECT_GE(course, 0);
        EXPECT_LE(course, 360);
    }
    double distanceNm;
    // Over the south pole: due south, not north.
    EXPECT_NEAR(GreatCircleCourse(CChartPoint(10, 0), CChartPoint(-20, 180), distanceNm), 180, 1e-6);
    EXPECT_NEAR(std::fmod(GreatCircleCourse(CChartPoint(10, 0), CChartPoint(20, 180), distanceNm), 360), 0, 1e-6);
}

TEST(GreatCircle, CourseFromAPoleIsTheOneItTakesJustOffThePole)
{
    // At a pole every way is south (north): the course is measured from the
    // meridian the start is written on, as it is a few metres away from it.
    struct Case { CChartPoint from, to; double course; };
    const Case cases[] = {
        {{90, 0}, {80, 0}, 180},
        {{90, 0}, {80, 90}, 90},
        {{90, 0}, {80, -150}, 330},
        {{90, 0}, {80, 180}, 0},
        {{90, -122}, {47.5, -122}, 180},
        {{90, 0}, {-90, 0}, 180},
        {{-90, 0}, {-80, 0}, 0},
        {{-90, 0}, {-80, 90}, 90},
        {{-90, 0}, {-80, -150}, 210},
        {{-90, 45}, {-80, -135}, 180},
        {{89.99999999, 0}, {80, 0}, 180},
        {{89.99999999, 0}, {80, 90}, 90},
        {{-89.99999999, 0}, {-80, -150}, 210},
        // Toward a pole nothing changes.
        {{80, 10}, {90, 0}, 0},
        {{-80, 10}, {-90, 0}, 180},
    };
    for (const Case& c : cases) {
        double distanceNm = -1;
        const double course = GreatCircleCourse(c.from, c.to, distanceNm);
        EXPECT_NEAR(std::fmod(course, 360), c.course, 0.001)
            << c.from.GetLatitude() << "," << c.from.GetLongitude() << " -> " << c.to.GetLatitude() << ","
            << c.to.GetLongitude();
        EXPECT_NEAR(distanceNm, GreatCircleDistanceNm(c.from, c.to), 1e-9);
    }
    // Just off the pole the usual formula gives the same courses.
    double distanceNm;
    EXPECT_NEAR(GreatCircleCourse(CChartPoint(89.99, 0), CChartPoint(80, -150), distanceNm), 330, 0.3);
    EXPECT_NEAR(GreatCircleCourse(CChartPoint(-89.99, 0), CChartPoint(-80, 90), distanceNm), 90, 0.1);
}

// Leaving a pole on a course reaches the meridian that course leads to from
// just off it, so a leg planned from the pole is flown where it was planned.
TEST(GreatCircle, DestinationFromAPoleLiesOnTheMeridianItsCourseLeadsTo)
{
    // 600 nm on the destination sphere is 9.99326 degrees of arc.
    struct Case { CChartPoint from; double course; CChartPoint to; };
    const Case cases[] = {
        {{90, 0}, 180, {80.00674, 0}},
        {{90, 0}, 90, {80.00674, 90}},
        {{90, 0}, 330, {80.00674, -150}},
        {{90, 0}, 0, {80.00674, 180}},
        {{90, -122}, 180, {80.00674, -122}},
        {{-90, 0}, 0, {-80.00674, 0}},
        {{-90, 0}, 210, {-80.00674, -150}},
        {{-90, 45}, 180, {-80.00674, -135}},
    };
    for (const Case& c : cases) {
        const CChartPoint to = GreatCircleDestination(c.from, c.course, 600);
        EXPECT_NEAR(to.GetLatitude(), c.to.GetLatitude(), 1e-4) << c.from.GetLatitude() << "," << c.from.GetLongitude()
                                                                << " on " << c.course;
        EXPECT_NEAR(std::remainder(to.GetLongitude() - c.to.GetLongitude(), 360), 0, 1e-4)
            << c.from.GetLatitude() << "," << c.from.GetLongitude() << " on " << c.course;
        // And the course from the pole to there is the one flown.
        double distanceNm = 0;
        EXPECT_NEAR(std::fmod(GreatCircleCourse(c.from, to, distanceNm), 360), c.course, 1e-3);
    }
}

TEST(GreatCircle, DestinationUsesItsOwnEarthRadius)
{
    const CChartPoint end = GreatCircleDestination(CChartPoint(0, 0), 90, 60);
    EXPECT_NEAR(end.GetLatitude(), 0, 1e-12);
    EXPECT_NEAR(end.GetLongitude(), 60 / kDestinationEarthRadiusNm * 180 / kPi, 1e-12);
    EXPECT_NEAR(end.GetLongitude(), 0.99933, 0.00001);
}

TEST(GreatCircle, DestinationAgreesWithCourseAndDistance)
{
    const CChartPoint start(47.6406, -122.3571);
    for (double course : {0.0, 45.0, 135.0, 200.0, 315.0}) {
        const CChartPoint end = GreatCircleDestination(start, course, 100);
        double distanceNm;
        EXPECT_NEAR(std::fmod(GreatCircleCourse(start, end, distanceNm), 360), course, 1e-6) << course;
        EXPECT_NEAR(distanceNm, 100 * kNmPerRadian / kDestinationEarthRadiusNm, 1e-6) << course;
    }
    // Across the antimeridian the longitude runs on past 180.
    EXPECT_GT(GreatCircleDestination(CChartPoint(0, 179.5), 90, 60).GetLongitude(), 180);
}

TEST(GreatCircle, LatitudeAtLongitude)
{
    const CChartPoint a(0, 0);
    const CChartPoint b(45, 90);
    EXPECT_NEAR(GreatCircleLatitudeAtLongitude(a, b, 0), 0, 1e-12);
    EXPECT_NEAR(GreatCircleLatitudeAtLongitude(a, b, 90), 45, 1e-12);
    EXPECT_NEAR(GreatCircleLatitudeAtLongitude(a, b, 45), std::atan(std::sin(kPi / 4)) * 180 / kPi, 1e-12);
    // A meridian leg has one latitude for the purpose: the first point's.
    EXPECT_EQ(GreatCircleLatitudeAtLongitude(CChartPoint(10, 5), CChartPoint(20, 5), 7), 10);
}

TEST(GreatCircle, PointAtDistanceAlongALeg)
{
    const CChartPoint from(40, -100);
    const CChartPoint to(45, -90);
    const CChartPoint mid = GreatCirclePointAtDistance(from, to, 200);
    double legCourse, midCourse, nm;
    legCourse = GreatCircleCourse(from, to, nm);
    midCourse = GreatCircleCourse(from, mid, nm);
    EXPECT_NEAR(nm, 200, 0.001);
    EXPECT_NEAR(midCourse, legCourse, 0.01);

    EXPECT_EQ(GreatCirclePointAtDistance(from, to, 10000), to);
    const CChartPoint near(40.0001, -100);
    EXPECT_EQ(GreatCirclePointAtDistance(from, near, 0.001), near);

    // A meridian leg running south.
    const CChartPoint south = GreatCirclePointAtDistance(CChartPoint(10, 5), CChartPoint(0, 5), 60);
    EXPECT_EQ(south.GetLongitude(), 5);
    EXPECT_NEAR(south.GetLatitude(), 9, 1e-9);
}

TEST(GreatCircle, PointAtDistanceFollowsTheGreatCircleAcrossTheAntimeridianAndThePoles)
{
    struct Case {
        CChartPoint from, to;
        double distanceNm;
    };
    const Case cases[] = {
        {CChartPoint(0, 179.5), CChartPoint(0, -179.5), 30},
        {CChartPoint(0, -179.5), CChartPoint(0, 179.5), 30},
        {CChartPoint(52.712, 174.114), CChartPoint(51.878, -176.646), 100},  // Shemya to Adak
        {CChartPoint(51.878, -176.646), CChartPoint(52.712, 174.114), 300},
        {CChartPoint(50, -180), CChartPoint(60, 180), 120},   // along the meridian itself
        {CChartPoint(60, 180), CChartPoint(50, -180), 120},
        {CChartPoint(80, 0), CChartPoint(80, 180), 500},      // over the North Pole
        {CChartPoint(-70, 30), CChartPoint(-70, -150), 1000}, // over the South Pole
        {CChartPoint(85, 90), CChartPoint(85, -60), 300},
        {CChartPoint(10, 20), CChartPoint(-10, -160), 2000},  // antipodes: any great circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.GetLongitude() << " -> " << c.to.GetLongitude());
        const CChartPoint point = GreatCirclePointAtDistance(c.from, c.to, c.distanceNm);
        const double legNm = GreatCircleDistanceNm(c.from, c.to);
        EXPECT_NEAR(GreatCircleDistanceNm(c.from, point), c.distanceNm, 0.01);
        EXPECT_NEAR(GreatCircleDistanceNm(point, c.to), legNm - c.distanceNm, 0.01);
        EXPECT_LE(std::fabs(point.GetLongitude()), 180);

        // A walk in 50 nm steps arrives in as many steps as the leg holds
        // (one more where rounding leaves a sliver at the end).
        CChartPoint walked = c.from;
        int steps = 0;
        while (walked != c.to && steps <= legNm / 50 + 2) {
            walked = GreatCirclePointAtDistance(walked, c.to, 50);
            ++steps;
        }
        EXPECT_EQ(walked, c.to);
        EXPECT_LE(steps, std::ceil(legNm / 50) + 1);
        EXPECT_GE(steps, std::ceil(legNm / 50));
    }
}

TEST(GreatCircle, ParallelLongitudeAtDistance)
{
    EXPECT_NEAR(ParallelLongitudeAtDistance(CChartPoint(0, 10), 60), 11, 1e-5);
    EXPECT_NEAR(ParallelLongitudeAtDistance(CChartPoint(0, 10), -60), 9, 1e-5);
    EXPECT_NEAR(ParallelLongitudeAtDistance(CChartPoint(0, 10), 0), 10, 1e-5);

    const CChartPoint north(60, -122);
    const double east = ParallelLongitudeAtDistance(north, 30);
    EXPECT_GT(east, -122);
    EXPECT_NEAR(GreatCircleDistanceNm(north, CChartPoint(60, east)), 30, 0.0001);
    const double west = ParallelLongitudeAtDistance(north, -30);
    EXPECT_NEAR(west, -122 - (east + 122), 1e-6);
}

} // namespace
