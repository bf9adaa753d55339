#include "ChartPoint.h"
#include "CoordSystem.h"
#include "RotatedCoordSystem.h"
#include "ZoomLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <tuple>

namespace {

auto Tie(const POINT& p) { return std::make_tuple(p.x, p.y); }
auto Tie(const RECT& r) { return std::make_tuple(r.left, r.top, r.right, r.bottom); }
auto Tie(const SIZE& s) { return std::make_tuple(s.cx, s.cy); }

TEST(ZoomLevel, Tables)
{
    struct Case { int level; SIZE map, tiled, tile; };
    const Case cases[] = {
        {0, {0, 0}, {0, 0}, {0, 0}},
        {1, {5400, 4050}, {2700, 2025}, {512, 512}},
        {2, {10800, 8100}, {5400, 4050}, {512, 512}},
        {5, {86400, 64800}, {43200, 32400}, {512, 512}},
        {6, {172800, 129600}, {108000, 81000}, {512, 512}},
        {8, {691200, 518400}, {432000, 324000}, {512, 512}},
        {9, {0, 0}, {691200, 518400}, {512, 512}},
        {12, {0, 0}, {5529600, 4147200}, {512, 512}},
        {13, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tie(GetZoomLevelSize(c.level)), Tie(c.map)) << c.level;
        EXPECT_EQ(Tie(GetTileZoomLevelSize(c.level)), Tie(c.tiled)) << c.level;
        EXPECT_EQ(Tie(GetZoomLevelTileSize(c.level)), Tie(c.tile)) << c.level;
    }
}

TEST(ChartCoordObject, MapsLinearlyBothWays)
{
    // 200 pixels per degree of longitude, 100 per degree of latitude.
    const CChartCoordObject coords(CChartRect(-123, -121, 48, 46), RECT{10, 20, 410, 220});
    EXPECT_EQ(coords.GetPixelWidth(), 400);
    EXPECT_EQ(coords.GetPixelHeight(), 200);
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(47, -122))), std::make_tuple(210, 120));
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(48, -123))), std::make_tuple(10, 20));

    CChartPoint point;
    coords.PixelToPoint(POINT{110, 170}, point);
    EXPECT_EQ(point, CChartPoint(46.5, -122.5));

    RECT pixels;
    coords.ChartRectToPixelRect(CChartRect(-122.5, -122, 47.5, 47), pixels);
    EXPECT_EQ(Tie(pixels), std::make_tuple(110, 70, 210, 120));
    CChartRect back;
    coords.PixelRectToChartRect(pixels, back);
    EXPECT_EQ(back, CChartRect(-122.5, -122, 47.5, 47));

    EXPECT_TRUE(coords.ContainsChartRect(CChartRect(-122.5, -122, 47.5, 47)));
    EXPECT_FALSE(coords.ContainsChartRect(CChartRect(-123, -122, 47.5, 47)));
    EXPECT_TRUE(coords.IntersectsChartRect(CChartRect(-121, -120, 47.5, 47)));
    EXPECT_FALSE(coords.IntersectsChartRect(CChartRect(-120.9, -120, 47.5, 47)));
}

TEST(ChartCoordObject, LatLonRoundsWherePointTruncates)
{
    const CChartCoordObject coords(CChartRect(0, 10, 10, 0), RECT{0, 0, 100, 100});
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(9.93, 0.07))), std::make_tuple(0, 0));
    EXPECT_EQ(Tie(coords.LatLonToPixel(9.93, 0.07)), std::make_tuple(1, 1));
}

TEST(ChartCoordObject, PixelsOutOfRangeArePinned)
{
    const CChartCoordObject coords(CChartRect(0, 10, 10, 0), RECT{0, 0, 100, 100});
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(0, 1e12))), std::make_tuple(INT32_MAX, 100));
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(0, std::nan("")))), std::make_tuple(0, 100));
}

TEST(CoordSystem, WorldAtLevelOne)
{
    const CCoordSystem coords;
    EXPECT_EQ(coords.GetZoomLevel(), 1);
    EXPECT_EQ(Tie(coords.GetPixelRect()), std::make_tuple(0, 0, 5400, 4050));
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(0, 0))), std::make_tuple(2700, 2025));
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(90, -180))), std::make_tuple(0, 0));
    CChartPoint point;
    coords.PixelToPoint(POINT{0, 4050}, point);
    EXPECT_EQ(point, CChartPoint(-90, -180));
}

TEST(CoordSystem, ZoomLevelsAndCopy)
{
    CCoordSystem coords;
    coords.SetZoomLevel(8, false);
    EXPECT_EQ(Tie(coords.GetPixelRect()), std::make_tuple(0, 0, 691200, 518400));
    coords.SetZoomLevel(9, true);
    EXPECT_EQ(Tie(coords.GetPixelRect()), std::make_tuple(0, 0, 691200, 518400));
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(0, 0))), std::make_tuple(345600, 259200));

    coords.SetRotation(45);   // plain world maps ignore it
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(0, 0))), std::make_tuple(345600, 259200));

    CCoordSystem copy;
    copy.Copy(coords);
    EXPECT_EQ(copy.GetZoomLevel(), 9);
    EXPECT_EQ(Tie(copy.GetPixelRect()), Tie(coords.GetPixelRect()));

    coords.SetZoomLevel(9, false);
    EXPECT_EQ(Tie(coords.GetPixelRect()), std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(Tie(coords.PointToPixel(CChartPoint(10, 10))), std::make_tuple(0, 0));
}

TEST(RotatedCoordSystem, AngleZeroMapsLikeThePlainSystem)
{
    CRotatedCoordSystem rotated;
    EXPECT_EQ(Tie(rotated.GetPixelRect()), std::make_tuple(0, 0, 0, 0));
    rotated.SetRotation(0);
    const CCoordSystem plain;
    EXPECT_EQ(Tie(rotated.GetPixelRect()), Tie(plain.GetPixelRect()));
    for (const CChartPoint& p : {CChartPoint(0, 0), CChartPoint(47.6406, -122.3571), CChartPoint(-33.86, 151.2)}) {
        EXPECT_EQ(Tie(rotated.PointToPixel(p)), Tie(plain.PointToPixel(p))) << p.FormatPosition();
        EXPECT_EQ(Tie(rotated.LatLonToPixel(p.GetLatitude(), p.GetLongitude())), Tie(rotated.PointToPixel(p)));
    }
    RECT pixels{100, 200, 300, 400};
    CChartRect a, b;
    rotated.PixelRectToChartRect(pixels, a);
    plain.PixelRectToChartRect(pixels, b);
    EXPECT_EQ(a, b);
}

TEST(RotatedCoordSystem, ViewHoldsTheTurnedMap)
{
    CRotatedCoordSystem rotated;
    rotated.SetRotation(30);
    EXPECT_EQ(Tie(rotated.GetPixelRect()), std::make_tuple(0, 0, 6702, 6208));

    rotated.SetRotation(90);
    EXPECT_EQ(Tie(rotated.GetPixelRect()), std::make_tuple(0, 0, 4050, 5400));
    // The angle survives a zoom change.
    rotated.SetZoomLevel(2, false);
    EXPECT_EQ(Tie(rotated.GetPixelRect()), std::make_tuple(0, 0, 8100, 10800));
}

TEST(RotatedCoordSystem, TrackDirectionPointsUp)
{
    CRotatedCoordSystem rotated;
    rotated.SetRotation(90);
    // Map centre (2700, 2025); view centre (2025, 2700).
    POINT east{2700 + 500, 2025};
    rotated.RotateToView(east);
    EXPECT_EQ(Tie(east), std::make_tuple(2700, 2025 - 500));

    POINT mapped{2700 + 500, 2025};
    rotated.MapToView(mapped);
    EXPECT_EQ(Tie(mapped), std::make_tuple(2025, 2700 - 500));
    rotated.ViewToMap(mapped);
    EXPECT_EQ(Tie(mapped), std::make_tuple(2700 + 500, 2025));

    POINT centre{2700, 2025};
    rotated.RotateToView(centre);
    EXPECT_EQ(Tie(centre), std::make_tuple(2700, 2025));
}

TEST(RotatedCoordSystem, RotationRoundTripsWithinAPixel)
{
    CRotatedCoordSystem rotated;
    for (double angle : {17.0, 30.0, 135.0, 271.5, -45.0}) {
        rotated.SetRotation(angle);
        for (int x = 0; x <= 5400; x += 450)
            for (int y = 0; y <= 4050; y += 450) {
                POINT p{x, y};
                rotated.RotateToView(p);
                rotated.RotateFromView(p);
                EXPECT_LE(std::abs(p.x - x), 1) << angle << " " << x << "," << y;
                EXPECT_LE(std::abs(p.y - y), 1) << angle << " " << x << "," << y;
            }
    }
}

// A frame turned about its middle by whole quarters shows in every pixel
// one pixel of the picture: turned by its middle, each pixel of the grid
// lands on another of the grid, none twice, for an even side as well.
TEST(RotatedCoordSystem, PixelMiddlesTurnOntoTheGridsOwnPixels)
{
    for (int side : {4, 5}) {
        CRotatedCoordSystem rotated(CChartRect(-123, -121, 48, 46), RECT{0, 0, side, side});
        for (double angle : {90.0, 180.0, 270.0}) {
            rotated.SetRotation(angle);
            std::set<decltype(Tie(POINT{}))> shown;
            for (int x = 0; x < side; ++x)
                for (int y = 0; y < side; ++y) {
                    POINT p{x, y};
                    rotated.RotatePixelMiddleToView(p);
                    EXPECT_TRUE(p.x >= 0 && p.x < side && p.y >= 0 && p.y < side)
                        << side << " turned " << angle << ": " << x << "," << y << " to " << p.x << "," << p.y;
                    shown.insert(Tie(p));
                }
            EXPECT_EQ(shown.size(), static_cast<std::size_t>(side * side)) << side << " turned " << angle;
        }
    }
}

TEST(RotatedCoordSystem, PointToPixelToPointRoundTrips)
{
    CRotatedCoordSystem rotated;
    const CChartPoint points[] = {{0, 0}, {47.6406, -122.3571}, {-33.86, 151.2}, {60, 10}, {-80, -170}};
    for (double angle : {0.0, 30.0, 90.0, 200.0}) {
        rotated.SetRotation(angle);
        for (const CChartPoint& p : points) {
            CChartPoint back;
            rotated.PixelToPoint(rotated.PointToPixel(p), back);
            // Truncation plus two roundings: at most two pixels at 15 and 22.5 per degree.
            EXPECT_NEAR(back.GetLatitude(), p.GetLatitude(), 2 / 22.5) << angle << " " << p.FormatPosition();
            EXPECT_NEAR(back.GetLongitude(), p.GetLongitude(), 2 / 15.0) << angle << " " << p.FormatPosition();
        }
    }
}

TEST(RotatedCoordSystem, PixelRectBoundsTheTurnedCorners)
{
    CRotatedCoordSystem rotated;
    rotated.SetRotation(90);
    // The whole view holds the whole world, turned on its side.
    CChartRect world;
    rotated.PixelRectToChartRect(rotated.GetPixelRect(), world);
    EXPECT_NEAR(world.GetWest(), -180, 0.2);
    EXPECT_NEAR(world.GetEast(), 180, 0.2);
    EXPECT_NEAR(world.GetNorth(), 90, 0.2);
    EXPECT_NEAR(world.GetSouth(), -90, 0.2);

    // The unrotated form reads the rectangle as map pixels.
    CChartRect plain;
    rotated.UnrotatedPixelRectToChartRect(RECT{0, 0, 5400, 4050}, plain);
    EXPECT_EQ(plain, CChartRect(-180, 180, 90, -90));
}

TEST(RotatedCoordSystem, ViewRectOfTheCallersChoosing)
{
    CRotatedCoordSystem rotated(CChartRect(-123, -121, 48, 46), RECT{0, 0, 400, 200});
    rotated.SetViewRotation(0, RECT{0, 0, 800, 600});
    EXPECT_EQ(Tie(rotated.GetPixelRect()), std::make_tuple(0, 0, 800, 600));
    // The map centre lands on the view centre.
    EXPECT_EQ(Tie(rotated.PointToPixel(CChartPoint(47, -122))), std::make_tuple(400, 300));
    CChartPoint point;
    rotated.PixelToPoint(POINT{400, 300}, point);
    EXPECT_EQ(point, CChartPoint(47, -122));
}

} // namespace
