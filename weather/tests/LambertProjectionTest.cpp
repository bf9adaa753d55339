#include "LambertProjection.h"

#include "GribWriter.h"
#include "XMGrib.h"

#include <gtest/gtest.h>

namespace {

CXMLambert Lambert(long la1, long lo1, long loV, long dx, long dy, long latin1, long latin2)
{
    GribFixture fixture;
    fixture.la1 = la1;
    fixture.lo1 = lo1;
    fixture.loV = loV;
    fixture.dx = dx;
    fixture.dy = dy;
    fixture.latin1 = latin1;
    fixture.latin2 = latin2;
    const GribMessage message = WriteGrib(fixture);
    return CXMGrib(message.bytes.data(), message.bytes.size()).GetGrid();
}

// Positions worked out by hand from the cone formulas on the sphere of
// 6367.47 km: a 40 km grid over the whole of North America (tangent at
// 25 N), the test fixture's small grid, and a secant cone.
TEST(LambertProjection, PlacesGridPointsOnTheCone)
{
    const CXMLambert continent = Lambert(12190, 226541, 265000, 40635, 40635, 25000, 25000);
    const CXMLambert fixture = Lambert(12190, 260000, 265000, 40635, 40635, 25000, 25000);
    const CXMLambert secant = Lambert(20000, 240000, 260000, 20000, 30000, 30000, 60000);
    struct Case {
        const char* name;
        const CXMLambert* grid;
        int column, row;
        double latitude, longitude;
    };
    const Case cases[] = {
        {"first point", &continent, 0, 0, 12.19, -133.459},
        {"east end of the first row", &continent, 184, 0, 14.3263, -65.0528},
        {"west end of the last row", &continent, 0, 128, 54.5569, -152.872},
        {"last point", &continent, 184, 128, 57.2999, -49.3153},
        {"middle", &continent, 92, 64, 40.6195, -100.5308},
        {"near Denver", &continent, 83, 62, 39.7388, -104.623},
        {"fixture, third of the first row", &fixture, 2, 0, 12.2144, -99.2702},
        {"fixture, first of the second row", &fixture, 0, 1, 12.5468, -100.0135},
        {"secant cone", &secant, 50, 40, 32.1585, -112.7811},
    };
    for (const Case& c : cases) {
        const CLambertProjection projection(*c.grid);
        ASSERT_TRUE(projection.IsValid()) << c.name;
        const CChartPoint point = projection.GetGridPoint(c.column, c.row);
        EXPECT_NEAR(point.GetLatitude(), c.latitude, 1e-3) << c.name;
        EXPECT_NEAR(point.GetLongitude(), c.longitude, 1e-3) << c.name;
    }
}

TEST(LambertProjection, ParallelsThatMakeNoConeAreRefused)
{
    const long parallels[][2] = {{0, 0}, {90000, 90000}, {25000, 0}, {100000, 25000}, {0xFFFFFF, 0xFFFFFF}};
    for (const auto& p : parallels) {
        const CLambertProjection projection(Lambert(12190, 260000, 265000, 40635, 40635, p[0], p[1]));
        EXPECT_FALSE(projection.IsValid()) << p[0] << " " << p[1];
    }
}

} // namespace
