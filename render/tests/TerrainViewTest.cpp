// The 3-D terrain view: the eye's orientation, the frame it draws offscreen,
// when the patch is built again, how high the eye stays and the commands.

#include "AirspaceFileWriter.h"
#include "CatalogueWriter.h"
#include "CoordSystem.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "ObstacleFileWriter.h"
#include "QzPaths.h"
#include "ResidentMemory.h"
#include "SanitizerBuild.h"
#include "SUASList.h"
#include "ScratchFolder.h"
#include "TermList.h"
#include "Aircraft.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "GDImage.h"
#include "GLTestFixture.h"
#include "HITSTerrain.h"
#include "HitsPrefs.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentSpeedTape.h"
#include "InstrumentTapeOfLength.h"
#include "MapWindowFixture.h"
#include "MovingMapCtrl.h"
#include "TerrainCamera.h"
#include "TerrainFixture.h"
#include "TerrainManager.h"
#include "TAWSImage.h"
#include "TerrainTilesList.h"
#include "VertexData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kTerrainViewWidth = 320;
constexpr int kTerrainViewHeight = 256;
// The sky's clear colour as the frame holds it.
constexpr int kSkyRgb = 49 << 16 | 185 << 8 | 230;

TEST(TerrainCamera, HeadingTurnsAFullCircleClockwiseFromNorth)
{
    const struct {
        double heading;
        CVector3D forward;
    } cases[] = {{0, {0, 0, 1}}, {90, {1, 0, 0}}, {180, {0, 0, -1}}, {270, {-1, 0, 0}}, {360, {0, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        CTerrainCamera camera({0, 0, 0});
        camera.SetOrientation(c.heading, 0);
        EXPECT_NEAR(camera.GetForward().x, c.forward.x, 1e-6);
        EXPECT_NEAR(camera.GetForward().z, c.forward.z, 1e-6);
        // East stays on the right of the way the eye looks.
        EXPECT_NEAR(camera.GetRight().x, c.forward.z, 1e-6);
        EXPECT_NEAR(camera.GetRight().z, -c.forward.x, 1e-6);
    }
    // A positive tilt looks up; the model-view matrix puts the eye at the origin.
    CTerrainCamera camera({100, 20, 300});
    camera.SetOrientation(45, 0.2);
    EXPECT_NEAR(camera.GetForward().y, std::sin(0.2), 1e-6);
    float m[16];
    camera.GetModelView(m);
    const CVector3D& p = camera.GetPosition();
    for (int row = 0; row < 3; ++row)
        EXPECT_NEAR(m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row], 0, 1e-3);
}

class TerrainView : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_settings.SetManual(1);
        // The inset map is shown by the tests about it; a notice moves clear of it.
        m_settings.SetThumbNail(0);
        m_settings.SetMapType(CTerrainManager::kCmdMapLandsat);
        m_settings.SetTilt(-0.25);
        m_settings.SetCurrentPos(PixelPoint(m_centre.x, m_centre.y));
        m_sources.folders = &m_folders;
    }

    // The middle of a pixel of the patch's zoom level (level 3: zoom 6).
    static CChartPoint PixelPoint(int x, int y)
    {
        CCoordSystem projection;
        projection.SetZoomLevel(6, true);
        CChartPoint corner, opposite;
        projection.PixelToPoint(POINT{x, y}, corner);
        projection.PixelToPoint(POINT{x + 1, y + 1}, opposite);
        return CChartPoint((corner.GetLatitude() + opposite.GetLatitude()) / 2,
                           (corner.GetLongitude() + opposite.GetLongitude()) / 2);
    }

    std::unique_ptr<CGDImage> Render()
    {
        if (!m_view)
            m_view = std::make_unique<CHITSTerrain>(&m_settings, m_sources);
        return m_view->Render(kTerrainViewWidth, kTerrainViewHeight);
    }
    CTerrainManager& Manager() { return *m_view->GetTerrainManager(); }

    CHitsPrefs m_settings;
    DataSetFolders m_folders;
    STerrainSources m_sources;
    POINT m_centre{10000, 7000};
    std::unique_ptr<CHITSTerrain> m_view;
};

// The pixels of the notices' yellow at the top of the frame.
int NoticeYellow(const CGDImage& frame)
{
    int n = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < frame.GetWidth(); ++x) {
            const std::uint32_t rgb = Pixel(frame, x, y);
            n += (rgb >> 16) > 200 && (rgb >> 8 & 0xFF) > 200 && (rgb & 0xFF) < 60 ? 1 : 0;
        }
    return n;
}

TEST_F(TerrainView, FlatPatchShowsSkyAboveAndTheTextureBelow)
{
    const auto frame = Render();
    ASSERT_TRUE(frame);
    for (int x : {0, kTerrainViewWidth / 2, kTerrainViewWidth - 1})
        EXPECT_TRUE(NearRgb(Pixel(*frame, x, 2), kSkyRgb, 2)) << std::hex << Pixel(*frame, x, 2);

    // Without satellite files the draped picture is one lightened grey.
    const CGDImage* texture = Manager().GetTextureImage();
    ASSERT_TRUE(texture);
    const int ground = Pixel(*texture, 256, 256);
    EXPECT_FALSE(NearRgb(ground, kSkyRgb, 40));
    for (int x : {0, kTerrainViewWidth / 2, kTerrainViewWidth - 1})
        EXPECT_TRUE(NearRgb(Pixel(*frame, x, kTerrainViewHeight - 3), ground, 3))
            << std::hex << Pixel(*frame, x, kTerrainViewHeight - 3);
    // The eye at ground + 10 over a flat patch.
    EXPECT_FLOAT_EQ(Manager().GetCamera()->GetPosition().y, CTerrainManager::kEyeClearance);
}

TEST_F(TerrainView, SatelliteGroundWithoutImageryIsSaidAtTheTop)
{
    // No satellite files in the scratch data: the grey ground is not imagery.
    const auto landsat = Render();
    ASSERT_TRUE(landsat);
    EXPECT_GT(NoticeYellow(*landsat), 500);
    m_settings.SetMapType(CTerrainManager::kCmdMapVector);
    const auto map = Render();
    ASSERT_TRUE(map);
    EXPECT_EQ(NoticeYellow(*map), 0);
}

// East of 120 W the sample region's terrain is only modelled: the draped
// picture hatches it and the view says what the hatching means. A near
// patch in the surveyed Cascades shows neither.
TEST_F(TerrainView, ModelledGroundIsHatchedAndSaidAtTheTop)
{
    CTerrainTilesList terrain(qz::TerrainDataDir(), m_folders);
    m_sources.terrain = &terrain;
    m_settings.SetMapType(CTerrainManager::kCmdMapVector);
    m_settings.SetLevel(4);
    const struct {
        const char* place;
        CChartPoint eye;
        bool modelled;
    } cases[] = {{"Columbia plateau", {47.5, -118.5}, true}, {"central Cascades", {47.5, -121.5}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        m_view.reset();
        m_settings.SetCurrentPos(c.eye);
        const auto frame = Render();
        ASSERT_TRUE(frame);
        const CGDImage* texture = Manager().GetTextureImage();
        ASSERT_TRUE(texture);
        const int hatch = CountPixels(*texture, [](int pixel) { return (pixel & 0xFFFFFF) == 0x202020; });
        EXPECT_EQ(hatch > 2000, c.modelled) << hatch;
        EXPECT_LT(c.modelled ? 0 : hatch, 50);
        EXPECT_EQ(NoticeYellow(*frame) > 500, c.modelled);
    }
    m_view.reset();
}

// A notice is read from its start: with the inset map shown it moves beside
// the inset where the view has room and under it where not, whole each time.
TEST_F(TerrainView, NoticesStayClearOfTheInsetMap)
{
    const auto yellowIn = [](const CGDImage& frame, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < std::min(y1, frame.GetHeight()); ++y)
            for (int x = x0; x < std::min(x1, frame.GetWidth()); ++x) {
                const std::uint32_t rgb = Pixel(frame, x, y);
                n += (rgb >> 16) > 200 && (rgb >> 8 & 0xFF) > 200 && (rgb & 0xFF) < 60 ? 1 : 0;
            }
        return n;
    };
    // The inset: 200 pixels square, 16 in from the left and top.
    constexpr int kInsetEnd = 16 + 200;
    for (const int widthPx : {600, 400}) {
        SCOPED_TRACE(widthPx);
        m_view = std::make_unique<CHITSTerrain>(&m_settings, m_sources);
        m_settings.SetThumbNail(0);
        const auto alone = m_view->Render(widthPx, 400);
        m_settings.SetThumbNail(1);
        const auto withInset = m_view->Render(widthPx, 400);
        ASSERT_TRUE(alone && withInset);
        const int notice = yellowIn(*alone, 0, 0, widthPx, 400);
        ASSERT_GT(notice, 500) << "the satellite notice";
        EXPECT_EQ(yellowIn(*withInset, 0, 0, kInsetEnd, kInsetEnd), 0) << "nothing of it under the inset";
        EXPECT_NEAR(yellowIn(*withInset, 0, 0, widthPx, 400), notice, notice / 50) << "all of it in sight";
    }
    m_view.reset();
}

TEST_F(TerrainView, PatchIsBuiltAgainOnlyWhenTheEyeDriftsPastFiftyPixels)
{
    ASSERT_TRUE(Render());
    EXPECT_EQ(Manager().GetPatchBuilds(), 1);
    const struct {
        int dx, dy;
        int builds;
    } steps[] = {{50, 0, 1}, {0, -50, 1}, {-50, 50, 1}, {51, 0, 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.dx << ", " << step.dy);
        m_settings.SetCurrentPos(PixelPoint(m_centre.x + step.dx, m_centre.y + step.dy));
        ASSERT_TRUE(Render());
        EXPECT_EQ(Manager().GetPatchBuilds(), step.builds);
    }
    // Built around the eye: it sits at the patch's middle again.
    const POINT eye = Manager().GetPatchMapping().PointToPixel(m_settings.GetCurrentPos());
    EXPECT_EQ(eye.x, 256);
    EXPECT_EQ(eye.y, 256);
}

TEST_F(TerrainView, EyeStaysTenUnitsAboveTheGround)
{
    CTerrainTilesList terrain(qz::TerrainDataDir(), m_folders);
    m_sources.terrain = &terrain;
    // Snoqualmie Pass, in the sample region's terrain.
    m_settings.SetCurrentPos(CChartPoint(47.42, -121.41));
    for (double elev : {0.0, 5000.0}) {
        SCOPED_TRACE(elev);
        m_settings.SetElev(elev);
        ASSERT_TRUE(Render());
        const POINT eye = Manager().GetPatchMapping().PointToPixel(m_settings.GetCurrentPos());
        const int factor = Manager().GetVerticalFactor();
        const float ground = Manager().GetElevationImage()->GetPixel(eye.x, CTerrainManager::kPatchSize - 1 - eye.y);
        ASSERT_GT(ground, 0);
        EXPECT_GE(Manager().GetCamera()->GetPosition().y, ground + CTerrainManager::kEyeClearance - 1);
        if (elev > ground + CTerrainManager::kEyeClearance) {
            EXPECT_FLOAT_EQ(Manager().GetCamera()->GetPosition().y, elev);
        }
        EXPECT_EQ(factor, 6);
    }
    m_view.reset();
}

// The view over the sample region's terrain from an eye of its own at a
// level, low (no altitude yet): the vector map draped over it.
class TerrainViewOverThePlace : public TerrainView {
protected:
    struct SPlace {
        const char* name;
        CChartPoint eye;
        int level;
    };
    void SetUp() override
    {
        TerrainView::SetUp();
        m_sources.terrain = &m_terrain;
        m_settings.SetMapType(CTerrainManager::kCmdMapVector);
    }
    void TearDown() override
    {
        m_view.reset();
        TerrainView::TearDown();
    }
    std::unique_ptr<CGDImage> RenderFrom(const SPlace& place)
    {
        m_view.reset();
        m_settings.SetLevel(place.level);
        m_settings.SetCurrentPos(place.eye);
        m_settings.SetElev(0);
        return Render();
    }

    CTerrainTilesList m_terrain{qz::TerrainDataDir(), m_folders};
};

// Water, and ground the terrain files do not reach, lie flat at sea level
// wherever they are in the patch; land stands at its own height.
TEST_F(TerrainViewOverThePlace, TheMeshLiesAtSeaLevelWhereTheGroundReadsNoHeight)
{
    const SPlace places[] = {{"Puget Sound off Seattle", {47.60, -122.45}, 4},
                             {"Puget Sound, the Olympics to its west", {47.70, -122.60}, 2},
                             {"Pacific off the coast", {47.30, -124.60}, 3}};
    constexpr int kSize = CTerrainManager::kPatchSize;
    for (const SPlace& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_TRUE(RenderFrom(place));
        CTAWSImage ground(kSize, kSize, true);
        ASSERT_TRUE(ground.FillElevations(m_terrain, Manager().GetPatchMapping(), place.level + 3));
        const int factor = Manager().GetVerticalFactor();
        // The ground's heights in the grid's order: rows from the south.
        const auto groundAt = [&](int column, int row) { return ground.GetSample(column, kSize - 1 - row) / factor; };

        const CGDImage& elevation = *Manager().GetElevationImage();
        int wrongPixels = 0;
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y)
                wrongPixels += elevation.GetPixel(x, y) != std::max(0, groundAt(x, y));
        EXPECT_EQ(wrongPixels, 0);

        const CVertexData& mesh = *Manager().GetVertexData();
        const unsigned n = mesh.GetColumns();
        int sea = 0, raisedSea = 0, land = 0;
        for (unsigned i = 0; i < n; ++i)
            for (unsigned j = 0; j < n; ++j) {
                const int column = kSize * j / n, row = kSize * i / n;
                int highest = 0;
                for (int dx : {0, 1})
                    for (int dy : {0, 1})
                        highest = std::max(highest, groundAt(std::min(column + dx, kSize - 1), std::min(row + dy, kSize - 1)));
                const float height = mesh.GetVertex(j, i).y;
                if (highest == 0) {
                    ++sea;
                    raisedSea += height != 0;
                } else {
                    land += height > 0;
                }
            }
        EXPECT_GT(sea, 500);
        EXPECT_GT(land, 500);
        EXPECT_EQ(raisedSea, 0) << "of " << sea;
    }
}

// Low over steep ground (no altitude yet, or flying a valley) the eye's own
// sample may lie lower than the corners of the drawn cell around it: the eye
// still stands above the drawn ground, which fills the lower frame, never
// under it, where only sky shows through the ground's back faces.
TEST_F(TerrainViewOverThePlace, TheEyeStandsAboveTheDrawnGroundInSteepTerrain)
{
    const SPlace places[] = {{"the Olympics' east slope", {47.20, -123.00}, 3},
                             {"the Olympics by Lake Cushman", {47.60, -123.00}, 3},
                             {"the Olympics near Quilcene", {47.80, -123.00}, 4},
                             {"the Cascade foothills by Enumclaw", {47.20, -122.20}, 4}};
    for (const SPlace& place : places) {
        SCOPED_TRACE(place.name);
        const auto frame = RenderFrom(place);
        ASSERT_TRUE(frame);
        int sky = 0;
        for (int x = 0; x < kTerrainViewWidth; x += 8)
            sky += NearRgb(Pixel(*frame, x, kTerrainViewHeight - 3), kSkyRgb, 2);
        EXPECT_EQ(sky, 0);
        const CVector3D& eye = Manager().GetCamera()->GetPosition();
        EXPECT_GE(eye.y, Manager().MeshHeightUnder(eye.x, eye.z) + CTerrainManager::kEyeClearance);
    }
}

// With no GPS connected (or no fix giving the altitude) the terrain warnings
// have no altitude to colour from: at 0 ft every hill would be red. The
// ground keeps the plain map and the view says why it shows no warnings.
TEST_F(TerrainView, TerrainWarningsWithoutAGpsAltitudeColourNothingAndSaySo)
{
    CTerrainTilesList terrain(qz::TerrainDataDir(), m_folders);
    m_sources.terrain = &terrain;
    m_settings.SetCurrentPos(CChartPoint(47.42, -121.41));   // Snoqualmie Pass
    const ScopedScratchFolder folder("qz-hits-no-gps");
    CRegistryProfile profile((folder.Path() / "profile.ini").string());
    CMovingMapCtrl gps(profile);
    g_pMovingMapCtrl = &gps;
    m_settings.SetMapType(CTerrainManager::kCmdMapVector);
    const auto map = Render();
    ASSERT_TRUE(map);
    CGDImage plain;
    plain.CopyFrom(*Manager().GetTextureImage());
    m_settings.SetMapType(CTerrainManager::kCmdMapTaws);
    const auto warnings = Render();
    g_pMovingMapCtrl = nullptr;
    ASSERT_TRUE(warnings);
    EXPECT_EQ(DifferentPixels(*Manager().GetTextureImage(), plain), 0);
    // The plain map may carry the modelled-ground notice of its own; the
    // warnings add theirs.
    EXPECT_GT(NoticeYellow(*warnings), NoticeYellow(*map) + 500);
    m_view.reset();
}

TEST_F(TerrainView, ViewAndCameraCommandsChangeTheSettings)
{
    ASSERT_TRUE(Render());
    auto command = [&](int code, int value) {
        m_view->OnAppNotify(code, reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
    };
    // A level command builds the patch at once at the new level.
    command(613, 6);
    EXPECT_EQ(m_settings.GetLevel(), 2);
    EXPECT_EQ(Manager().GetVerticalFactor(), 12);
    EXPECT_EQ(Manager().GetPatchBuilds(), 2);
    command(613, 9);
    EXPECT_EQ(m_settings.GetShowInstruments(), 0);
    command(613, 1);
    EXPECT_EQ(m_settings.GetMapType(), 1);

    // Heading 90: a forward step of the level's 0.15 degrees goes due east.
    m_settings.SetAngle(80);
    command(615, 1);
    EXPECT_DOUBLE_EQ(m_settings.GetAngle(), 90);
    const CChartPoint before = m_settings.GetCurrentPos();
    command(615, 4);
    EXPECT_NEAR(m_settings.GetCurrentPos().GetLatitude(), before.GetLatitude(), 1e-9);
    EXPECT_NEAR(m_settings.GetCurrentPos().GetLongitude(), before.GetLongitude() + 0.15, 1e-9);
    command(615, 2);
    EXPECT_DOUBLE_EQ(m_settings.GetElev(), 250.0 / 12);
    command(615, 8);
    EXPECT_EQ(m_settings.GetManual(), 0);
}

TEST_F(TerrainView, RoutePointsStandAsRedPinsAndTheInsetSitsAtTheTopLeft)
{
    auto count = [](const CGDImage& frame, auto predicate) {
        int n = 0;
        for (int y = 0; y < frame.GetHeight(); ++y)
            for (int x = 0; x < frame.GetWidth(); ++x)
                n += predicate(Pixel(frame, x, y)) ? 1 : 0;
        return n;
    };
    auto pinRed = [](std::uint32_t rgb) { return (rgb >> 16) > 150 && (rgb >> 8 & 0xFF) < 90 && (rgb & 0xFF) < 90; };
    m_settings.SetElev(60);
    m_settings.SetThumbNail(0);
    const auto bare = Render();
    ASSERT_TRUE(bare);
    EXPECT_EQ(count(*bare, pinRed), 0);
    EXPECT_GT(Pixel(*bare, 16, 100), 0x202020u);

    // Two route points ahead of the eye, due north.
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    for (int i = 0; i < 2; ++i)
        trip.InsertWaypoint(i, new CWaypoint("P" + std::to_string(i), "",
                                             GreatCircleDestination(m_settings.GetCurrentPos(), 0, 4.0 + 4 * i), 1, 0,
                                             0, 0));
    m_sources.trip = &trip;
    for (int boxes : {1, 0}) {
        SCOPED_TRACE(boxes);
        m_settings.SetShowBoxes(boxes);
        m_view.reset();
        const auto frame = Render();
        ASSERT_TRUE(frame);
        EXPECT_GT(count(*frame, pinRed), 20);
    }
    // The inset's black frame, 16 pixels in from the left and top.
    m_settings.SetThumbNail(1);
    const auto inset = Render();
    ASSERT_TRUE(inset);
    EXPECT_LT(Pixel(*inset, 16, 100), 0x303030u);
    EXPECT_LT(Pixel(*inset, 100, 16), 0x303030u);
    m_view.reset();
    trip.Clear();
}

// A leg too short for its planned altitude tops out where its log does: its
// boxes stand where those of the same leg planned at that altitude stand.
// 6 nm from sea level to sea level at 1.81 nm a thousand feet up and 4 down
// cruise at 1000 ft (5.81 nm of climb and descent), far below the 12,000 ft
// planned.
TEST_F(TerrainView, RouteBoxesRiseOnlyAsHighAsTheLegClimbs)
{
    m_settings.SetElev(60);
    m_settings.SetThumbNail(0);
    m_settings.SetLevel(3);
    CAircraft aircraft;
    aircraft.SetClimbTAS(76);
    aircraft.SetROC(700);
    aircraft.SetTAS(120);
    aircraft.SetDescendTAS(120);
    aircraft.SetROD(500);
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    const CChartPoint ahead = GreatCircleDestination(m_settings.GetCurrentPos(), 0, 5);
    for (int i = 0; i < 2; ++i)
        trip.InsertWaypoint(i, new CWaypoint("P" + std::to_string(i), "",
                                             GreatCircleDestination(ahead, 270 - 180 * i, 3), 1, 0, 0, 0));
    trip.SetAircraft(&aircraft);
    m_sources.trip = &trip;
    const auto frameAt = [&](int plannedFt, int boxes) {
        trip.GetLegAt(0)->SetAltitude(plannedFt, false);
        trip.SetWinds(nullptr);
        m_settings.SetShowBoxes(boxes);
        m_view.reset();
        return Render();
    };
    const auto planned = frameAt(12000, 1);
    const int reachedFt = trip.GetLegAt(0)->GetCurrentAltitude();
    ASSERT_EQ(reachedFt, 1000);
    const auto reached = frameAt(reachedFt, 1);
    const auto bare = frameAt(reachedFt, 0);
    ASSERT_TRUE(planned && reached && bare);
    int drawnBoxes = 0;
    int apart = 0;
    for (int y = 0; y < kTerrainViewHeight; ++y)
        for (int x = 0; x < kTerrainViewWidth; ++x) {
            drawnBoxes += Pixel(*reached, x, y) != Pixel(*bare, x, y);
            apart += Pixel(*planned, x, y) != Pixel(*reached, x, y);
        }
    EXPECT_GT(drawnBoxes, 50) << "the boxes are in sight";
    EXPECT_EQ(apart, 0);
    m_view.reset();
    trip.Clear();
}

TEST_F(TerrainView, InstrumentTapesShowAtTheBottomAndSidesWhileFollowingTheAircraft)
{
    m_settings.SetThumbNail(0);
    m_settings.SetShowInstruments(0);
    m_settings.SetManual(0);
    const auto bare = Render();
    m_settings.SetShowInstruments(1);
    const auto tapes = Render();
    m_settings.SetManual(1);
    m_view.reset();
    const auto manualBare = Render();
    m_view.reset();
    m_settings.SetShowInstruments(1);
    const auto manual = Render();
    ASSERT_TRUE(bare && tapes && manualBare && manual);
    // Pixels a frame changed against another within a window rectangle.
    const auto changed = [](const CGDImage& a, const CGDImage& b, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += NearRgb(Pixel(a, x, y), Pixel(b, x, y), 12) ? 0 : 1;
        return n;
    };
    // The course tape at the bottom middle, speed at the left middle,
    // altitude at the right middle; the middle of the view stays clear.
    EXPECT_GT(changed(*bare, *tapes, kTerrainViewWidth / 2 - 40, kTerrainViewHeight - 40, kTerrainViewWidth / 2 + 40,
                      kTerrainViewHeight - 12),
              200);
    EXPECT_GT(changed(*bare, *tapes, 6, kTerrainViewHeight / 2 - 40, 90, kTerrainViewHeight / 2 + 40), 200);
    EXPECT_GT(changed(*bare, *tapes, kTerrainViewWidth - 90, kTerrainViewHeight / 2 - 40, kTerrainViewWidth - 6,
                      kTerrainViewHeight / 2 + 40),
              200);
    EXPECT_EQ(changed(*bare, *tapes, kTerrainViewWidth / 2 - 40, kTerrainViewHeight / 2 - 40,
                      kTerrainViewWidth / 2 + 40, kTerrainViewHeight / 2 + 40),
              0);
    // In manual mode the switch shows nothing.
    EXPECT_EQ(changed(*manualBare, *manual, 0, 0, kTerrainViewWidth, kTerrainViewHeight), 0);
}

// Following an aircraft with no fix, the 3-D view's speed and altitude tapes
// keep their scales and read dashes: the tapes over the ground are their
// pictures without a value, not the ones of 0.
TEST_F(TerrainView, TapesWithoutAFixShowNoValue)
{
    m_settings.SetManual(0);
    m_settings.SetShowInstruments(0);
    const auto bare = Render();
    m_settings.SetShowInstruments(1);
    const auto tapes = Render();
    ASSERT_TRUE(bare && tapes);
    const int tall = kTerrainViewHeight / 3 * 2;
    const int top = kTerrainViewHeight - (kTerrainViewHeight / 2 - tall / 2) - tall;
    // Pixels of the value box the frame does not show as the picture has
    // them: the tape is laid over the bare ground at three quarters.
    const auto differing = [&](const CGDImage& tape, int left) {
        int n = 0;
        const int boxTop = tape.GetHeight() / 2 - 15;
        for (int y = boxTop; y < boxTop + 30; ++y)
            for (int x = 3; x < tape.GetWidth() - 3; ++x) {
                const std::uint32_t seen = Pixel(*tapes, left + x, top + y), ground = Pixel(*bare, left + x, top + y);
                const std::uint32_t drawn = Pixel(tape, x, y);
                for (int shift : {0, 8, 16}) {
                    const double own = (static_cast<int>(seen >> shift & 0xFF) - 0.25 * (ground >> shift & 0xFF)) / 0.75;
                    if (std::abs(own - static_cast<int>(drawn >> shift & 0xFF)) > 60) {
                        ++n;
                        break;
                    }
                }
            }
        return n;
    };
    CInstrumentSpeedTape speed(tall, kSideTapeThickness), speedAtZero(tall, kSideTapeThickness);
    CInstrumentAltitudeTape altitude(tall, kSideTapeThickness), altitudeAtZero(tall, kSideTapeThickness);
    const struct {
        const char* name;
        const CGDImage& noValue;
        const CGDImage& zero;
        int left;
    } cases[] = {
        {"speed", *speed.DrawNoValue(), *speedAtZero.DrawTape(0), 5},
        {"altitude", *altitude.DrawNoValue(), *altitudeAtZero.DrawTape(0), kTerrainViewWidth - 5 - kSideTapeThickness},
    };
    for (const auto& tape : cases)
        EXPECT_LT(differing(tape.noValue, tape.left) * 3, differing(tape.zero, tape.left)) << tape.name;
}

// The inset map at the top left stays clear of the speed tape on a view of
// any height: the tape keeps under it, still at the left.
TEST_F(TerrainView, TheSpeedTapeKeepsClearOfTheInsetMap)
{
    // The inset: 200 pixels square, 16 in from the left and top.
    constexpr int kInsetEnd = 16 + 200;
    m_settings.SetThumbNail(1);
    m_settings.SetManual(0);
    for (const int heightPx : {420, 600, 900, 1295, 1400}) {
        SCOPED_TRACE(heightPx);
        m_settings.SetShowInstruments(0);
        m_view = std::make_unique<CHITSTerrain>(&m_settings, m_sources);
        const auto bare = m_view->Render(600, heightPx);
        m_settings.SetShowInstruments(1);
        m_view = std::make_unique<CHITSTerrain>(&m_settings, m_sources);
        const auto tapes = m_view->Render(600, heightPx);
        ASSERT_TRUE(bare && tapes);
        const auto changed = [&](int left, int top, int right, int bottom) {
            int n = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    n += NearRgb(Pixel(*bare, x, y), Pixel(*tapes, x, y), 12) ? 0 : 1;
            return n;
        };
        EXPECT_EQ(changed(0, 0, kInsetEnd + 1, kInsetEnd + 1), 0) << "the inset covered";
        EXPECT_GT(changed(6, kInsetEnd + 6, 90, heightPx - 60), 2000) << "no speed tape under the inset";
    }
    m_view.reset();
}

// The navigation data the 3-D view stands in the sky: one obstacle and one
// special-use area ahead of the eye, each written to a scratch data root.
class TerrainViewNavData : public TerrainView {
protected:
    void SetUp() override
    {
        TerrainView::SetUp();
        m_root = MakeScratchFolder("qz-terrain-nav");
        SCatalogue catalogue;
        for (std::int32_t id : {116, 117, 118, 119, 120, 121, 122, 123, 400})
            catalogue.files.push_back({id, 1, 1, 0, "Nav", "Navigation", ""});
        ASSERT_TRUE(WriteCatalogue(catalogue, Root() + "Services/Quazel/subdata.dat"));
        m_access = std::make_unique<CDataFileAccess>(Root());
        m_settings.SetElev(60);
        m_settings.SetThumbNail(0);
    }
    void TearDown() override
    {
        m_view.reset();
        delete theSUASList.exchange(nullptr);
        delete theTermList.exchange(nullptr);
        delete theOBSList.exchange(nullptr);
        RemoveScratchFolder(m_root);
        TerrainView::TearDown();
    }
    std::string Root() const { return m_root.string() + "/"; }
    CChartPoint Ahead(double nm) const { return GreatCircleDestination(m_settings.GetCurrentPos(), 0, nm); }

    // The frame's pixels in its top half that are not the sky's colour.
    int NotSky()
    {
        m_view.reset();
        const auto frame = Render();
        EXPECT_TRUE(frame);
        int count = 0;
        for (int y = 0; frame && y < kTerrainViewHeight / 2; ++y)
            for (int x = 0; x < kTerrainViewWidth; ++x)
                count += NearRgb(Pixel(*frame, x, y), 0x31B9E6, 6) ? 0 : 1;
        return count;
    }

    std::filesystem::path m_root;
    std::unique_ptr<CDataFileAccess> m_access;
};

TEST_F(TerrainViewNavData, ObstaclesAndAirspaceRiseIntoTheSkyWhenSwitchedOn)
{
    // Over the sample ground, and by the date line with the tower and the
    // area beyond it (east longitudes on the eye's side, west beyond).
    const struct {
        const char* where;
        std::optional<CChartPoint> eye;
        double towerBearing, areaBearing;
    } cases[] = {{"the sample ground", std::nullopt, 0, 0}, {"the date line", CChartPoint(52.0, 179.9995), 15, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        if (c.eye)
            m_settings.SetCurrentPos(*c.eye);
        // As the data files hold them: within -180 .. 180.
        const CChartPoint tower =
            WithinHalfATurnOf(GreatCircleDestination(m_settings.GetCurrentPos(), c.towerBearing, 3), 0);
        if (c.eye) {
            ASSERT_LT(tower.GetLongitude(), 0) << "the tower lies beyond the line";
        }
        WriteDataFile(Root() + "Nav/dof.dat",
                      ObstacleFileBytes(0, 1, {{tower.GetLatitude(), tower.GetLongitude(), 30000, 30000}}));
        delete theOBSList.exchange(new COBSList(Root(), m_access.get()));
        SAirspaceSource area{1, "R-1", 0, 40000, "", {}};
        for (const auto& [nm, bearing] : {std::pair{6.0, -10.0}, {6.0, 10.0}, {8.0, 10.0}, {8.0, -10.0}, {6.0, -10.0}}) {
            const CChartPoint corner = WithinHalfATurnOf(
                GreatCircleDestination(m_settings.GetCurrentPos(), c.areaBearing + bearing, nm), 0);
            if (c.eye) {
                ASSERT_LT(corner.GetLongitude(), 0) << "the area lies beyond the line";
            }
            area.boundary.push_back({corner.GetLatitude(), corner.GetLongitude()});
        }
        WriteDataFile(Root() + "Nav/suas.dat", AirspaceFileBytes(0, 1, {area}, EAirspacePoints::Degrees));
        WriteDataFile(Root() + "Nav/term.dat", AirspaceFileBytes(0, 1, {}, EAirspacePoints::MicroDegrees));
        delete theSUASList.exchange(new CSUASList(Root(), m_access.get()));
        delete theTermList.exchange(new CTermList(Root(), m_access.get()));

        m_settings.SetShowObstructions(0);
        m_settings.SetShowAirspace(0);
        const int bare = NotSky();
        m_settings.SetShowObstructions(1);
        const int obstacle = NotSky();
        EXPECT_GT(obstacle, bare + 20);
        m_settings.SetShowObstructions(0);
        m_settings.SetShowAirspace(1);
        const int airspace = NotSky();
        EXPECT_GT(airspace, bare + 200);
        // The area is a box ahead, not a wall across the view.
        EXPECT_LT(airspace, bare + kTerrainViewWidth * kTerrainViewHeight / 4);
        m_settings.SetShowAirspace(0);
    }
}

// However many obstacles stand around the eye, each is drawn as it is
// alone, however the driver is handed them: a ring of towers, none hiding
// another, draws pixel for pixel the frames of its two halves drawn apart.
TEST_F(TerrainViewNavData, ManyObstaclesDrawWhatTheirHalvesDrawApart)
{
    m_settings.SetShowObstructions(1);
    std::vector<SObstacleSource> ring[2];
    for (int i = 0; i < 100; ++i) {
        const CChartPoint tower = GreatCircleDestination(m_settings.GetCurrentPos(), -60 + 1.2 * i, 4);
        ring[i % 2].push_back({tower.GetLatitude(), tower.GetLongitude(), 30000, 30000});
    }
    const auto frameOf = [&](const std::vector<SObstacleSource>& towers) {
        WriteDataFile(Root() + "Nav/dof.dat", ObstacleFileBytes(0, 1, towers));
        delete theOBSList.exchange(new COBSList(Root(), m_access.get()));
        return Render();
    };
    std::vector<SObstacleSource> all = ring[0];
    all.insert(all.end(), ring[1].begin(), ring[1].end());
    const auto bare = frameOf({});
    const auto whole = frameOf(all);
    const auto even = frameOf(ring[0]);
    const auto odd = frameOf(ring[1]);
    ASSERT_TRUE(bare && whole && even && odd);
    int evenDrawn = 0, oddDrawn = 0, wrong = 0;
    for (int y = 0; y < kTerrainViewHeight; ++y)
        for (int x = 0; x < kTerrainViewWidth; ++x) {
            const std::uint32_t under = Pixel(*bare, x, y), pixel = Pixel(*whole, x, y);
            const std::uint32_t a = Pixel(*even, x, y), b = Pixel(*odd, x, y);
            evenDrawn += a != under ? 1 : 0;
            oddDrawn += b != under ? 1 : 0;
            const bool right = pixel == under ? a == under && b == under : (pixel == a && a != under) || (pixel == b && b != under);
            wrong += right ? 0 : 1;
        }
    EXPECT_GT(evenDrawn, 200);
    EXPECT_GT(oddDrawn, 200);
    EXPECT_EQ(wrong, 0);
}

// A city's towers in the view leave the renderer holding no more than a
// few MB once the frame is drawn: handed over all at once, they were binned
// into scenes the software rasteriser keeps, some 50 MB for the rest of the
// flight.
TEST_F(TerrainViewNavData, ManyObstaclesInViewLeaveLittleMemoryHeld)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    constexpr int kWidth = 1280, kHeight = 1024;
    constexpr double kHeldBoundMB = 20;
    m_settings.SetShowObstructions(1);
    const auto standing = [&](int count) {
        std::vector<SObstacleSource> towers;
        for (int i = 0; i < count; ++i) {
            const CChartPoint tower = GreatCircleDestination(m_settings.GetCurrentPos(), -25 + 50.0 * i / count,
                                                             1 + 2.0 * (i % 7) / 7);
            towers.push_back({tower.GetLatitude(), tower.GetLongitude(), 3000, 3000});
        }
        WriteDataFile(Root() + "Nav/dof.dat", ObstacleFileBytes(0, 1, towers));
        delete theOBSList.exchange(new COBSList(Root(), m_access.get()));
    };
    // The renderer's programs for obstacles are made by a first frame.
    standing(1);
    m_view = std::make_unique<CHITSTerrain>(&m_settings, m_sources);
    const auto alone = m_view->Render(kWidth, kHeight);
    ASSERT_TRUE(alone);
    standing(700);
    const double before = HeldResidentMB();
    const auto city = m_view->Render(kWidth, kHeight);
    ASSERT_TRUE(city);
    const double held = HeldResidentMB() - before;
    EXPECT_LT(held, kHeldBoundMB);
    // They were drawn: the towers cover a good part of the frame.
    int covered = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            covered += Pixel(*city, x, y) != Pixel(*alone, x, y) ? 1 : 0;
    EXPECT_GT(covered, kWidth * kHeight / 4);
}

// The driver's attribute stacks filled to their limit: a push made while
// they are fails, and glGetError says so.
class CFullAttributeStacks {
public:
    CFullAttributeStacks()
    {
        glGetIntegerv(GL_MAX_ATTRIB_STACK_DEPTH, &m_server);
        glGetIntegerv(GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, &m_client);
        for (int depth = 0; depth < m_server; ++depth)
            glPushAttrib(0);
        for (int depth = 0; depth < m_client; ++depth)
            glPushClientAttrib(0);
    }
    ~CFullAttributeStacks()
    {
        for (int depth = 0; depth < m_server; ++depth)
            glPopAttrib();
        for (int depth = 0; depth < m_client; ++depth)
            glPopClientAttrib();
    }
    CFullAttributeStacks(const CFullAttributeStacks&) = delete;
    CFullAttributeStacks& operator=(const CFullAttributeStacks&) = delete;

private:
    GLint m_server = 0;
    GLint m_client = 0;
};

// The state the 3-D view's frame sets up and its overlays change.
std::vector<double> TerrainDrawingState()
{
    std::vector<double> state;
    for (const GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_TEXTURE_2D, GL_LINE_SMOOTH, GL_VERTEX_ARRAY,
                             GL_TEXTURE_COORD_ARRAY})
        state.push_back(glIsEnabled(cap));
    for (const GLenum name :
         {GL_BLEND_SRC, GL_BLEND_DST, GL_CULL_FACE_MODE, GL_DEPTH_FUNC, GL_CURRENT_COLOR, GL_LINE_WIDTH, GL_VIEWPORT,
          GL_MATRIX_MODE, GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX, GL_TEXTURE_BINDING_2D, GL_UNPACK_ALIGNMENT,
          GL_VERTEX_ARRAY_SIZE, GL_VERTEX_ARRAY_TYPE, GL_VERTEX_ARRAY_STRIDE, GL_ATTRIB_STACK_DEPTH,
          GL_CLIENT_ATTRIB_STACK_DEPTH}) {
        GLdouble values[16] = {};
        glGetDoublev(name, values);
        state.insert(state.end(), values, values + 16);
    }
    for (const GLenum name : {GL_VERTEX_ARRAY_POINTER, GL_TEXTURE_COORD_ARRAY_POINTER}) {
        GLvoid* pointer = nullptr;
        glGetPointerv(name, &pointer);
        state.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    return state;
}

// The route, airspace and obstacles over the terrain and the pictures laid
// over the view set back by hand what they change, without the driver's
// attribute stacks: it keeps megabytes with the context for each depth of
// them once used, for the context's life.
TEST_F(TerrainViewNavData, OverlaysLeaveTheStateAsFoundWithoutTheDriversAttributeStacks)
{
    const CChartPoint tower = Ahead(3);
    WriteDataFile(Root() + "Nav/dof.dat",
                  ObstacleFileBytes(0, 1, {{tower.GetLatitude(), tower.GetLongitude(), 30000, 30000}}));
    SAirspaceSource area{1, "R-1", 0, 40000, "", {}};
    for (const double bearing : {-10, 10, 30, -10}) {
        const CChartPoint corner = GreatCircleDestination(m_settings.GetCurrentPos(), bearing, 6);
        area.boundary.push_back({corner.GetLatitude(), corner.GetLongitude()});
    }
    WriteDataFile(Root() + "Nav/suas.dat", AirspaceFileBytes(0, 1, {area}, EAirspacePoints::Degrees));
    WriteDataFile(Root() + "Nav/term.dat", AirspaceFileBytes(0, 1, {}, EAirspacePoints::MicroDegrees));
    delete theOBSList.exchange(new COBSList(Root(), m_access.get()));
    delete theSUASList.exchange(new CSUASList(Root(), m_access.get()));
    delete theTermList.exchange(new CTermList(Root(), m_access.get()));
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    for (int i = 0; i < 2; ++i)
        trip.InsertWaypoint(i, new CWaypoint("P" + std::to_string(i), "", Ahead(4.0 + 4 * i), 1, 0, 0, 0));
    m_sources.trip = &trip;
    m_settings.SetShowBoxes(1);
    m_settings.SetShowAirspace(1);
    m_settings.SetShowObstructions(1);

    // The view's scene, drawn in a context of the test's own.
    const auto context = m_master->CreateShared();
    ASSERT_TRUE(context && context->SetRenderTarget(kTerrainViewWidth, kTerrainViewHeight));
    {
        CTerrainManager manager(&m_settings, m_sources);
        manager.BuildPatch();
        manager.Init({0, 0, 0}, {CTerrainManager::kWorldSize, 160, CTerrainManager::kWorldSize}, 0.4);
        manager.Draw(kTerrainViewWidth, kTerrainViewHeight);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glLineWidth(3);
        glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glMatrixMode(GL_PROJECTION);
        CGDImage picture(20, 10);
        picture.FillAll(0xFF0000);
        const CFullAttributeStacks full;
        const struct {
            const char* what;
            std::function<void()> draw;
        } drawings[] = {
            {"overlays", [&] { manager.DrawOverlays(); }},
            {"a picture", [&] { manager.DrawOverlayImage(picture, {5, 5}, 255); }},
        };
        for (const auto& drawing : drawings) {
            const std::vector<double> before = TerrainDrawingState();
            drawing.draw();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << drawing.what;
            EXPECT_EQ(TerrainDrawingState(), before) << drawing.what;
        }
        // The picture was drawn where it was asked for (rows top-down).
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(context->ReadPixels(rgba));
        const auto frame = CGDImage::FromRGBA(rgba.data(), kTerrainViewWidth, kTerrainViewHeight);
        EXPECT_EQ(Pixel(*frame, 10, kTerrainViewHeight - 10), 0xFF0000u);
        glMatrixMode(GL_MODELVIEW);
    }
    context->DoneCurrent();
    trip.Clear();
}

} // namespace
