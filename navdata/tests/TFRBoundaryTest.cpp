// Boundary texts into polygons: circles, points, arcs, shapes and cut-outs.

#include "ChartPoint.h"
#include "GreatCircle.h"
#include "TFRObject.h"
#include "TFRShapeObject.h"
#include "TFRTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const CChartPoint kCentre(40, -100);

std::vector<CChartPoint> Points(const CTFRShapeObject& shape)
{
    std::vector<CChartPoint> points;
    for (int i = 0; i < shape.GetPointCount(); ++i)
        points.push_back(*shape.GetPoint(i));
    return points;
}

// "N<lat>W<lon>" (or E for an eastern longitude).
std::string Position(const CChartPoint& point)
{
    char text[64];
    std::snprintf(text, sizeof text, "N%.6f%c%.6f", point.GetLatitude(), point.GetLongitude() < 0 ? 'W' : 'E',
                  std::fabs(point.GetLongitude()));
    return text;
}

// The point radiusNm from the centre on the given bearing, by the degrees
// per mile the parser uses.
CChartPoint AtBearing(double bearingDeg, double radiusNm = 10)
{
    const double northSouth = radiusNm / GreatCircleDistanceNm(kCentre, CChartPoint(39, -100));
    const double eastWest = radiusNm / GreatCircleDistanceNm(kCentre, CChartPoint(40, -99));
    return CChartPoint(40 + northSouth * std::cos(DegToRad(bearingDeg)),
                       -100 + eastWest * std::sin(DegToRad(bearingDeg)));
}

// The restriction parsed from a boundary text, which must be used up.
struct Parsed {
    explicit Parsed(std::string text)
    {
        tfr.ParseBoundary(text);
        EXPECT_TRUE(text.empty());
    }
    CTFRObject tfr;
};

TEST(TFRBoundary, CircleHas121PointsFromNorthRoundByWest)
{
    Parsed parsed("CN40.000000W100.000000R10.000");
    ASSERT_EQ(parsed.tfr.GetShapeCount(), 1);
    const auto points = Points(*parsed.tfr.GetShape(0));
    ASSERT_EQ(points.size(), 121u);
    EXPECT_EQ(points.front(), points.back());
    EXPECT_DOUBLE_EQ(points.front().GetLongitude(), -100);
    EXPECT_NEAR(points.front().GetLatitude(), 40 + 10.0 / 60, 1e-3);
    EXPECT_LT(points[1].GetLongitude(), -100);   // west of north
    EXPECT_GT(points[1].GetLatitude(), 40);
    for (const CChartPoint& point : points)
        EXPECT_NEAR(GreatCircleDistanceNm(kCentre, point), 10, 0.1);
}

TEST(TFRBoundary, EasternLongitudesStayPositiveAndEachElementReadsItsOwnPosition)
{
    Parsed parsed("LN10.5E20.25LN11W21CN1E2R01.000");
    const auto points = Points(*parsed.tfr.GetShape(0));
    ASSERT_EQ(points.size(), 2u + 121u);
    EXPECT_EQ(points[0], CChartPoint(10.5, 20.25));
    EXPECT_EQ(points[1], CChartPoint(11, -21));
    EXPECT_DOUBLE_EQ(points[2].GetLongitude(), 2);
}

TEST(TFRBoundary, RadiusIsSixCharactersAndTheNextElementFollows)
{
    Parsed parsed("CN40W100R020.00LN41W101");
    const auto points = Points(*parsed.tfr.GetShape(0));
    ASSERT_EQ(points.size(), 122u);
    EXPECT_NEAR(points[0].GetLatitude(), 40 + 20.0 / 60, 1e-3);
    EXPECT_EQ(points.back(), CChartPoint(41, -101));
}

TEST(TFRBoundary, ArcsTakeTheShortWayThroughNorthInTheirDirection)
{
    struct Case { const char* direction; double from, to; bool throughNorth; };
    const Case cases[] = {
        {"", 350, 10, true},     // clockwise: the end becomes 370
        {"-", 10, 350, true},    // counter-clockwise: the end becomes -10
        {"", 10, 350, false},    // clockwise the long way round by the south
        {"+", 10, 350, false},   // any other direction character is clockwise
    };
    for (const Case& c : cases) {
        const CChartPoint start = AtBearing(c.from);
        const CChartPoint end = AtBearing(c.to);
        Parsed parsed(std::string("A") + c.direction + Position(kCentre) + Position(start) + Position(end));
        const auto points = Points(*parsed.tfr.GetShape(0));
        ASSERT_GE(points.size(), 3u) << c.from << c.direction;
        EXPECT_NEAR(points.front().GetLatitude(), start.GetLatitude(), 1e-6);
        EXPECT_NEAR(points.back().GetLatitude(), end.GetLatitude(), 1e-6);
        bool crossesNorth = false;
        bool south = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const bool westOfCentre = points[i].GetLongitude() < -100;
            if (i > 0 && westOfCentre != (points[i - 1].GetLongitude() < -100))
                crossesNorth |= points[i].GetLatitude() > 40;
            south |= points[i].GetLatitude() < 40;
            EXPECT_NEAR(GreatCircleDistanceNm(kCentre, points[i]), 10, 0.1);
        }
        EXPECT_EQ(crossesNorth, c.throughNorth) << c.from << c.direction;
        EXPECT_EQ(south, !c.throughNorth) << c.from << c.direction;
        if (c.throughNorth) {
            EXPECT_NEAR(points.size(), 20u, 1);   // start, whole degrees 1 to 18 past it, end
        }
    }
}

TEST(TFRBoundary, ArcWithoutEndClosesOnThePreviousPointWithoutRepeatingIt)
{
    const CChartPoint east = AtBearing(90);
    const CChartPoint north = AtBearing(0);
    const CChartPoint next(41, -101);
    const std::string arc = "A" + Position(kCentre) + Position(north);
    struct Case { std::string text; std::size_t count; };
    const Case cases[] = {
        {"L" + Position(east) + arc, 90},                      // east, north, 1 to 88 degrees
        {"L" + Position(east) + arc + "L" + Position(next), 91},   // the next element stays its own
        {arc, 1},                                              // no previous point: the start alone
    };
    for (const Case& c : cases) {
        Parsed parsed(c.text);
        const auto points = Points(*parsed.tfr.GetShape(0));
        ASSERT_EQ(points.size(), c.count) << c.text;
        EXPECT_NEAR(points[c.count > 1 ? 1 : 0].GetLatitude(), north.GetLatitude(), 1e-6);
        if (c.count > 1) {
            EXPECT_NEAR(points[0].GetLongitude(), east.GetLongitude(), 1e-6);
            EXPECT_GT(points[89].GetLongitude(), points[88].GetLongitude());   // still turning east
            EXPECT_LT(points[89].GetLongitude(), east.GetLongitude() - 1e-6);  // east not repeated
        }
        if (c.count == 91) {
            EXPECT_EQ(points.back(), next);
        }
    }
}

TEST(TFRBoundary, ShapesCutOutsAndUnreadableElements)
{
    struct Case {
        const char* text;
        std::vector<int> pointsPerShape;
        std::vector<int> cutOut;
    };
    const Case cases[] = {
        {"RLN1W1LN2W2LN3W3BLN1.5W1.5LN2W2", {3, 2}, {0, 1}},
        {"LN1W1RLN2W2", {1, 1}, {0, 0}},
        {"BLN1W1", {1}, {1}},
        {" LN1W1 LN2W2\r\n", {2}, {0}},
        {"LN1W1LN2W2XLN3W3", {2}, {0}},      // an unknown letter drops the rest
        {"LN1W1RXRLN2W2", {1}, {0}},
        {"RRBR", {}, {}},                    // shapes without points are dropped
        {"LN5", {}, {}},                     // no longitude
        {"LN1W1CN40W100", {1}, {0}},         // circle without radius
        {"A-N40W100", {}, {}},               // arc without start
        {"CN40W100R1", {121}, {0}},          // radius cut short by the end of the text
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        Parsed parsed(c.text);
        ASSERT_EQ(parsed.tfr.GetShapeCount(), static_cast<int>(c.pointsPerShape.size())) << c.text;
        for (int s = 0; s < parsed.tfr.GetShapeCount(); ++s) {
            EXPECT_EQ(parsed.tfr.GetShape(s)->GetPointCount(), c.pointsPerShape[s]) << c.text;
            EXPECT_EQ(parsed.tfr.GetShape(s)->GetCutOut(), c.cutOut[s]) << c.text;
        }
    }
}

TEST(TFRBoundary, OneShapeTakesItsElementsAndLeavesTheNextShape)
{
    std::string text = "RLN1W1LN2W2BLN3W3";
    CTFRShapeObject shape;
    shape.Parse(text);
    EXPECT_EQ(text, "BLN3W3");
    EXPECT_EQ(shape.GetPointCount(), 2);
    EXPECT_EQ(shape.GetCutOut(), 0);
    shape.Parse(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(shape.GetCutOut(), 1);
}

TEST(TFRBoundary, NumbersAreDigitsAndPointsOnly)
{
    // An exponent would swallow the longitude letter "E".
    Parsed parsed("LN1E5LN.5W1.2.3");
    const auto points = Points(*parsed.tfr.GetShape(0));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], CChartPoint(1, 5));
    EXPECT_EQ(points[1], CChartPoint(0.5, -1.2));
}

class TFRBoundaryLimit : public TFRLogTest {};

TEST_F(TFRBoundaryLimit, AnOversizedBoundaryIsCutWithALogLine)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "CN40W100R01.000";
    CTFRObject tfr;
    tfr.ParseBoundary(text);
    EXPECT_TRUE(text.empty());
    ASSERT_EQ(tfr.GetShapeCount(), 1);
    const int points = tfr.GetShape(0)->GetPointCount();
    EXPECT_GE(points, CTFRObject::kMaxBoundaryItems - CTFRShapeObject::kCirclePoints);
    EXPECT_LE(points, CTFRObject::kMaxBoundaryItems + CTFRShapeObject::kCirclePoints);
    EXPECT_NE(LogText().find("TFR: restriction : boundary cut"), std::string::npos) << LogText();
}

} // namespace
