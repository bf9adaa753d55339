// The chart picture builders over the sample Seattle chart: picture sizes,
// the kept margin, the grey band without rebuilding, the equator and prime
// meridian, the master's chart types, the compass disc and the marks toward
// the next waypoint; the Landsat builder over a small satellite file.

#include "AllPrefs.h"
#include "BuildLandsatImage.h"
#include "BuildMasterChartImage.h"
#include "BuildRasterImage.h"
#include "ChartGlobals.h"
#include "EntireRouteList.h"
#include "GPSPrefs.h"
#include "GreatCircle.h"
#include "MapTiles.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "PixelBlock.h"
#include "QzPaths.h"
#include "RasterChart.h"
#include "RasterList.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "SatLayer.h"
#include "ScratchAppPrefs.h"
#include "ScratchFolder.h"
#include "TerrainFixture.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

const CChartPoint kSeattle(47.6, -122.35);

class ChartImageBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
        theRasterList = &charts;
        builder.SetCenter(kSeattle);
        builder.SetViewRect({0, 0, 640, 480});
    }
    void TearDown() override { theRasterList = nullptr; }

    // The centre moved by a number of chart pixels to the east.
    CChartPoint East(int pixels) const
    {
        const SImagePoint pixel = builder.PointToPixel(kSeattle);
        return builder.PixelToPoint({pixel.x + pixels, pixel.y});
    }

    CRasterList charts;
    CBuildRasterImage builder;
};

TEST_F(ChartImageBuilder, BuildsAPictureWithA200PixelMarginAroundTheView)
{
    ASSERT_NE(builder.GetChart(), nullptr);
    ASSERT_NE(builder.GetBuildImage(), nullptr);
    EXPECT_EQ(builder.GetBuildImage()->GetWidth(), 1040);
    EXPECT_EQ(builder.GetBuildImage()->GetHeight(), 880);
    const CGDImage* output = builder.RenderAt(kSeattle, nullptr, false, true);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->GetWidth(), 640);
    EXPECT_EQ(output->GetHeight(), 480);
    // The centre's chart pixel is the middle of the output.
    const SImagePoint middle = builder.PointToViewPixel(kSeattle);
    EXPECT_NEAR(middle.x, 320, 1);
    EXPECT_NEAR(middle.y, 240, 1);
}

TEST_F(ChartImageBuilder, SmallMovesCutTheKeptPictureAndLargeOnesRebuildOrLeaveGrey)
{
    builder.RenderAt(kSeattle, nullptr, false, true);
    const RECT built = builder.GetBuiltRect();
    builder.RenderAt(East(150), nullptr, false, true);
    EXPECT_EQ(builder.GetBuiltRect().left, built.left);

    const CGDImage* grey = builder.RenderAt(East(250), nullptr, false, false);
    EXPECT_EQ(builder.GetBuiltRect().left, built.left);
    EXPECT_EQ(grey->GetPixel(639, 240), CBuildBasicImage::kUncoveredGrey);

    builder.RenderAt(East(250), nullptr, false, true);
    EXPECT_NEAR(builder.GetBuiltRect().left, built.left + 250, 1);
}

TEST_F(ChartImageBuilder, CentreOnTheEquatorOrPrimeMeridianHasNoChart)
{
    for (const CChartPoint& centre : {CChartPoint(0, -122.35), CChartPoint(47.6, 0)}) {
        builder.SetCenter(centre);
        EXPECT_EQ(builder.GetChart(), nullptr);
        EXPECT_EQ(builder.PointToPixel(kSeattle).x, 0);
        builder.Build();
        EXPECT_EQ(builder.GetBuildImage()->GetPixel(520, 440), 0);
    }
}

TEST_F(ChartImageBuilder, MasterMakesTheBuilderOfItsTypeAndForwards)
{
    CBuildMasterChartImage master;
    EXPECT_EQ(master.RenderAt(kSeattle, nullptr, false, true), nullptr);
    master.SetZoomLevel(1);
    master.SetCenter(kSeattle);
    master.SetOutputRect({0, 0, 300, 200});
    master.SetChartType(CRasterList::kSectional);
    ASSERT_NE(master.GetBuilder(), nullptr);
    EXPECT_EQ(master.GetBuilder()->GetZoomLevel(), 1);
    const SImagePoint pixel = master.PointToPixel(kSeattle);
    EXPECT_EQ(pixel.x, charts.GetAt(0).GetChart()->PointToPixel(kSeattle, 1).x);
    ASSERT_NE(master.RenderAt(kSeattle, nullptr, false, true), nullptr);
    // No chart of another kind is installed: its builder draws black.
    master.SetChartType(CRasterList::kWAC);
    EXPECT_EQ(master.PixelToPoint({10, 10}).GetLatitude(), 0.0);
    master.SetChartType(9);
    EXPECT_EQ(master.GetBuilder(), nullptr);
    EXPECT_EQ(master.RenderAt(kSeattle, nullptr, false, true), nullptr);
}

TEST_F(ChartImageBuilder, CompassPictureIsADiscTurnedToTheCourse)
{
    CBuildRasterImage compass;
    compass.SetCenter(kSeattle);
    compass.SetViewRect({0, 0, 200, 200});
    for (const double course : {0.0, 45.0, 290.0}) {
        compass.SetCourse(course);
        const CGDImage* disc = compass.BuildCompassImage(200, nullptr);
        ASSERT_NE(disc, nullptr);
        const int cut = disc->GetTransparentColor();
        EXPECT_EQ(cut, 0xFAFAFF);
        // Outside the inscribed circle transparent, also after the turn;
        // within it the chart.
        const int w = disc->GetWidth();
        const int h = disc->GetHeight();
        for (const SImagePoint corner : {SImagePoint{2, 2}, SImagePoint{w - 3, 2}, SImagePoint{2, h - 3},
                                         SImagePoint{w - 3, h - 3}, SImagePoint{w / 2 - 80, h / 2 - 80}})
            EXPECT_EQ(disc->GetPixel(corner.x, corner.y), cut) << course;
        for (const SImagePoint inside : {SImagePoint{w / 2, h / 2}, SImagePoint{w / 2, h / 2 - 90},
                                         SImagePoint{w / 2 + 90, h / 2}})
            EXPECT_NE(disc->GetPixel(inside.x, inside.y), cut) << course;
    }
    // The view itself keeps the window's size.
    EXPECT_EQ(compass.RenderAt(kSeattle, nullptr, false, true)->GetWidth(), 200);
    // The chart's meridians lean only a little from the vertical here.
    EXPECT_LT(std::fabs(compass.GridAngle()), 5.0);

    CBuildRasterImage nowhere;
    nowhere.SetCenter(CChartPoint(0, -122.35));
    nowhere.SetViewRect({0, 0, 200, 200});
    EXPECT_EQ(nowhere.BuildCompassImage(200, nullptr), nullptr);
}

// An aircraft at the view's centre over the Seattle chart, with the
// moving-map settings of the marks toward the next waypoint.
class ChartNextWaypoint : public ChartImageBuilder {
protected:
    // Makes the ring's measure visible.
    struct MileProbe : CBuildRasterImage {
        using CBuildBasicImage::OneMileRadius;
    };

    void SetUp() override
    {
        ChartImageBuilder::SetUp();
        appPrefs.emplace("qz-chart-next");
        appPrefs->Prefs().GetGPSPrefs()->SetDataSource(-1);   // active without a receiver, at the last known place
        profile = std::make_unique<CRegistryProfile>((appPrefs->Folder() / "profile.ini").string());
        profile->WriteProfileString("MovingMap", "LastKnownLat", std::to_string(kSeattle.GetLatitude()));
        profile->WriteProfileString("MovingMap", "LastKnownLng", std::to_string(kSeattle.GetLongitude()));
        aircraft = std::make_unique<CMovingMapCtrl>(*profile);
        aircraft->SetGPSPrefs(appPrefs->Prefs().GetGPSPrefs());
        aircraft->OpenDevice(nullptr, nullptr);
        g_pMovingMapCtrl = aircraft.get();
    }
    void TearDown() override
    {
        g_pMovingMapCtrl = nullptr;
        aircraft.reset();
        appPrefs.reset();
        ChartImageBuilder::TearDown();
    }

    static int Reds(const CGDImage& picture, int left, int top, int right, int bottom, int color)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += picture.GetPixel(x, y) == color ? 1 : 0;
        return count;
    }

    std::optional<ScratchAppPrefs> appPrefs;
    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CMovingMapCtrl> aircraft;
    CRegistryProfile tripProfile{""};
};

TEST_F(ChartNextWaypoint, BearingLineRingAndTextFollowTheActivePoint)
{
    ASSERT_TRUE(aircraft->IsDeviceActive());
    CMovingMapPrefs& moving = *appPrefs->Prefs().GetMovingMapPrefs();
    moving.SetShowNextBearingLine(1);
    moving.SetShowNextBearingText(1);
    moving.SetInstrumentTrans(100);
    CEntireRouteList trip(tripProfile, nullptr);
    trip.InsertWaypoint(0, new CWaypoint("AAA", "", East(-200), 1, 0, 0, 0));
    trip.InsertWaypoint(1, new CWaypoint("BBB", "", East(200), 1, 0, 0, 0));
    constexpr int kLine = 0xFF8080;
    constexpr int kBox = 0x802020;

    trip.SetActiveIndex(0);   // the start: nothing to fly toward
    const CGDImage* picture = builder.RenderAt(kSeattle, nullptr, true, true);
    EXPECT_EQ(Reds(*picture, 330, 230, 500, 250, kLine), 0);
    picture = builder.RenderAt(kSeattle, &trip, true, true);
    EXPECT_EQ(Reds(*picture, 330, 230, 500, 250, kLine), 0);

    trip.SetActiveIndex(1);
    picture = builder.RenderAt(kSeattle, &trip, true, true);
    // The line east from the aircraft, the ring about BBB at (520, 240), and
    // the text box centred 25 pixels below the aircraft.
    EXPECT_GT(Reds(*picture, 360, 236, 460, 244, kLine), 100);
    const int ring = builder.PointToViewPixel(East(200)).x - builder.PointToViewPixel(kSeattle).x;
    EXPECT_NEAR(ring, 200, 1);
    EXPECT_GT(Reds(*picture, 300, 265, 340, 285, kBox), 0);

    moving.SetShowNextBearingLine(0);
    moving.SetShowNextBearingText(0);
    picture = builder.RenderAt(kSeattle, &trip, true, true);
    EXPECT_EQ(Reds(*picture, 360, 236, 460, 244, kLine), 0);
    EXPECT_EQ(Reds(*picture, 300, 265, 340, 285, kBox), 0);
}

TEST_F(ChartNextWaypoint, RingKeepsTheLengthOfAMileCloseToThePoint)
{
    MileProbe probe;
    probe.SetCenter(kSeattle);
    probe.SetViewRect({0, 0, 640, 480});
    const CChartPoint far = GreatCircleDestination(kSeattle, 90, 5);
    const int mile = probe.OneMileRadius(kSeattle, far);
    EXPECT_GT(mile, 0);
    for (const double nm : {0.5, 0.0}) {
        const CChartPoint near = GreatCircleDestination(kSeattle, 90, nm);
        EXPECT_NEAR(probe.OneMileRadius(kSeattle, near), mile, 1) << nm;
    }
}

TEST(ChartPictureOverlays, BearingPiecesBeyondOneEdgeAreLeftOut)
{
    struct Case {
        SImagePoint from, to;
        bool drawn;
    };
    const Case cases[] = {
        {{-5, 10}, {-1, 90}, false}, {{10, -5}, {90, -1}, false}, {{101, 10}, {150, 90}, false},
        {{10, 101}, {90, 150}, false}, {{-5, 10}, {50, 50}, true}, {{-50, -50}, {150, 150}, true},
        {{100, 100}, {100, 100}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBuildBasicImage::IsBearingPieceDrawn(c.from, c.to, 100, 100), c.drawn)
            << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y;
}

// Satellite level 6 (the builder's zoom level 4) with two tiles of one
// colour each, (1, 1) and (2, 1).
class LandsatBuilder : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        const std::filesystem::path landsat = root / "US" / "US" / "Landsat";
        std::filesystem::create_directories(landsat);
        const std::string raw = (landsat / "raw").string();
        {
            CMapTiles file(raw, 90, 90, 512, 512, 0, 0);
            for (const int column : {1, 2}) {
                CGDImage tile(512, 512);
                tile.FillAll(column == 1 ? 0x204080 : 0x806040);
                ASSERT_TRUE(file.WriteTileLossless(column, 1, tile));
            }
        }
        InstallDataFile(raw, landsat / "SatLevel6.DAT");
    }

    DataSetFolders folders;
};

// A satellite colour as the builder lightens it.
int Lightened(int color)
{
    CGDImage pixel(1, 1);
    pixel.FillAll(color);
    pixel.BlendWithColor(70, 0xFFFFFF);
    return pixel.GetPixel(0, 0);
}

TEST_F(LandsatBuilder, MasterBuildsTheSatelliteTilesAroundTheCentre)
{
    CBuildMasterChartImage master(root.string(), &folders);
    master.SetZoomLevel(4);
    master.SetOutputRect({0, 0, 624, 624});
    master.SetChartType(CBuildLandsatImage::kChartType);
    ASSERT_NE(master.GetBuilder(), nullptr);
    const CChartPoint centre = master.PixelToPoint({1512, 1512});
    master.SetCenter(centre);
    master.SetChartType(CBuildLandsatImage::kChartType);
    const CBuildBasicImage& builder = *master.GetBuilder();
    const RECT built = builder.GetBuiltRect();
    EXPECT_NEAR(built.left, 1000, 1);
    EXPECT_NEAR(built.top, 1000, 1);
    const CGDImage& picture = *builder.GetBuildImage();
    ASSERT_EQ(picture.GetWidth(), 1024);
    // Chart pixels in tile (1, 1), in tile (2, 1), and in the missing row 2.
    const auto at = [&](int x, int y) { return picture.GetPixel(x - built.left, y - built.top); };
    EXPECT_EQ(at(1010, 1010), Lightened(0x204080));
    EXPECT_EQ(at(1030, 1010), Lightened(0x806040));
    EXPECT_EQ(at(1010, 1030), Lightened(0x000000));
    ASSERT_NE(master.RenderAt(centre, nullptr, false, true), nullptr);
}

// The builder takes the satellite layer's picture as its own rather than a
// copy of it, and reads one tile at a time into it.
TEST_F(LandsatBuilder, ABuildHoldsItsPictureOnceWithOneTileBesideIt)
{
    constexpr std::size_t kTileBytes = 512 * 512 * 4;
    const std::size_t unbuilt = PixelBlockBytesHeld();
    CBuildLandsatImage builder(root.string(), &folders);
    builder.SetZoomLevel(4);
    builder.SetCenter(builder.PixelToPoint({1512, 1512}));
    builder.SetViewRect({0, 0, 624, 624});
    // The output picture and the picture built with a margin of 200.
    const std::size_t held = PixelBlockBytesHeld();
    EXPECT_EQ(held - unbuilt, (624u * 624 + 1024u * 1024) * 4);
    ResetPixelBlockPeak();
    builder.Build();
    ASSERT_EQ(builder.GetBuildImage()->GetWidth(), 1024);
    EXPECT_EQ(builder.GetBuildImage()->GetPixel(10, 10), Lightened(0x204080));
    EXPECT_EQ(PixelBlockBytesHeld(), held);
    EXPECT_LE(PixelBlockPeakBytes() - held, kTileBytes);
}

TEST(LandsatLevels, ZoomLevelsMapTheWholeWorldThenTheProjectedExtents)
{
    CBuildLandsatImage builder("", nullptr);
    builder.SetZoomLevel(0);
    const SImagePoint p = builder.PointToPixel(CChartPoint(45, -90));
    EXPECT_EQ(p.x, 1350);
    EXPECT_EQ(p.y, 675);
    // Without a data root the picture is black, lightened to grey.
    builder.SetCenter(CChartPoint(45, -90));
    builder.SetViewRect({0, 0, 100, 100});
    EXPECT_EQ(builder.GetBuildImage()->GetPixel(50, 50), Lightened(0));
    builder.SetZoomLevel(7);
    EXPECT_GT(builder.PointToPixel(CChartPoint(45, -90)).x, 100000);
}

TEST(ChartPictureOverlays, TrackLinesRunToTheTurnsTheSecondAndTheLastFix)
{
    std::vector<CChartPoint> straight;
    for (int i = 0; i < 100; ++i)
        straight.emplace_back(47.0 + i * 0.01, -122.0);
    EXPECT_EQ(CBuildBasicImage::TrackLineEnds(straight), (std::vector<int>{1, 99}));

    // North to fix 4, then east: courses are taken from the last fix drawn,
    // so the line cuts the corner to fix 5 and turns east at fix 6.
    std::vector<CChartPoint> turning;
    for (int i = 0; i < 5; ++i)
        turning.emplace_back(47.0 + i * 0.01, -122.0);
    for (int i = 1; i <= 5; ++i)
        turning.emplace_back(47.04, -122.0 + i * 0.01);
    EXPECT_EQ(CBuildBasicImage::TrackLineEnds(turning), (std::vector<int>{1, 5, 6, 9}));
}

} // namespace
