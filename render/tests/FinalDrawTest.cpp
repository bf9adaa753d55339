// Frames composed by the map compositor from a finished build, read back
// from the offscreen target.

#include "ActiveReceiverFixture.h"
#include "BuildHeap.h"
#include "AirspaceGL.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "BaseLayer.h"
#include "BuildImageBase.h"
#include "BuildImageNextInfo.h"
#include "BuildTFRLayer.h"
#include "ChartCoordObject.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "EntireRouteList.h"
#include "FinalDraw.h"
#include "GDTextItemList.h"
#include "GPSPrefs.h"
#include "GLTexture.h"
#include "GreatCircle.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentSpeedTape.h"
#include "InstrumentTapeOfLength.h"
#include "MapWindowFixture.h"
#include "MovingMapCtrl.h"
#include "MapPrefs.h"
#include "MapPrefsList.h"
#include "MovingMapPrefs.h"
#include "NavListGlobals.h"
#include "GLTestFixture.h"
#include "OGLImage.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "ResidentMemory.h"
#include "SanitizerBuild.h"
#include "Waypoint.h"
#include "XercesXMLParser.h"
#include "RotatedCoordSystem.h"
#include "ScratchFolder.h"
#include "TerrainFixture.h"
#include "TerrainTilesList.h"
#include "RendererGlobals.h"
#include "TFRList.h"
#include "Track.h"
#include "TrackList.h"
#include "TrafficPrefs.h"
#include "ZaonFrame.h"
#include "ZaonXRX.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>

namespace {

using FinalDraw = GLTest;

constexpr int kFinalDrawWidth = 200;
constexpr int kFinalDrawHeight = 100;

// Leaves one picture label of the colour, fixed on its anchor.
class CLabelLayer : public CBaseLayer {
public:
    explicit CLabelLayer(const int& color) : m_color(color) {}
    void Draw(CGDImage*, int) override
    {
        auto* picture = new CGDImage(20, 10);
        picture->FillAll(m_color);
        GetOwner()->GetLabelList()->AddImage(true, picture, {150, 30}, 1, 0, 8)->SetFixed();
    }

private:
    const int& m_color;
};

// A window of 200 x 100 with its compositor and a finished build around kSeattleCentre.
struct SMapWindow {
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder;
    CChartPoint middle;
    int labelColor = 0x0000FF;

    explicit SMapWindow(IconFinder findIcon = nullptr, const CChartPoint& middle = kSeattleCentre)
        : builder(3, &settings, nullptr, "", findIcon, false), middle(middle)
    {
        renderer.CreateContext(kFinalDrawWidth, kFinalDrawHeight, true);
        const POINT centre = builder.GetProjection()->PointToPixel(middle);
        builder.SetViewParams({0, 0, kFinalDrawWidth, kFinalDrawHeight}, centre.x, centre.y, 0);
        builder.SetCenterPoint(middle);
        builder.SetRenderer(&renderer);
        builder.AddLayer(new CLabelLayer(labelColor));
        builder.Build();
    }
    std::unique_ptr<CGDImage> Frame(CEntireRouteList* route = nullptr)
    {
        renderer.DrawView(builder, settings, {kFinalDrawWidth, kFinalDrawHeight}, middle, route, true);
        if (!settings.GetMapSnapshot())
            return nullptr;
        auto copy = std::make_unique<CGDImage>();
        copy->CopyFrom(*settings.GetMapSnapshot());
        return copy;
    }
};

bool IsRed(std::uint32_t pixel)
{
    return (pixel >> 16) > 0x80 && (pixel & 0xFFFF) < 0x2020;
}

TEST_F(FinalDraw, ItemsOfTheBuildLandOnTheirWindowPixels)
{
    SMapWindow window;
    // A strip along the picture's middle row, from x 20 to 180.
    auto* strip = new CAirspaceGL;
    strip->AddPoint(window.builder.PixelToPoint({20, 50}));
    strip->AddPoint(window.builder.PixelToPoint({180, 50}));
    strip->SetColor(0xFF0000);
    window.renderer.GetChartOutlineList().Add(strip);
    // No points: skipped, never drawn at the corner.
    window.renderer.GetAirspaceList().Add(new CChartPointListGL);
    window.settings.SetLocateMarker(1, 0, 30, window.builder.PixelToPoint({60, 50}));

    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetWidth(), kFinalDrawWidth);
    // The strip, with a pixel of anti-aliasing either side.
    const auto stripAt = [&](int x) { return IsRed(Pixel(*frame, x, 49)) || IsRed(Pixel(*frame, x, 50)); };
    for (int x : {25, 100, 175})
        EXPECT_TRUE(stripAt(x)) << x;
    EXPECT_FALSE(stripAt(190));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 100, 20), 0, 8));
    // The locate ring, 30 pixels about its point.
    EXPECT_TRUE(IsRed(Pixel(*frame, 60, 20)) || IsRed(Pixel(*frame, 60, 21)) || IsRed(Pixel(*frame, 60, 19)));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 60, 35), 0, 8));
    // The label picture, centred on its anchor (150, 30).
    EXPECT_TRUE(NearRgb(Pixel(*frame, 150, 30), 0x0000FF, 24));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 150, 40), 0, 8));
}

// A background whose files are missing is said in the frame's top-left
// corner, in red on white, above the map.
TEST_F(FinalDraw, MissingBackgroundSourcesAreSaidInTheCorner)
{
    // Labels are drawn from the program's rendered-text cache.
    STextCache cache;
    SMapWindow window;
    const auto noticeRed = [](const CGDImage& frame) {
        int n = 0;
        for (int y = 8; y < 30; ++y)
            for (int x = 8; x < kFinalDrawWidth; ++x)
                n += IsRed(Pixel(frame, x, y)) ? 1 : 0;
        return n;
    };
    const auto plain = window.Frame();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(noticeRed(*plain), 0);
    for (int source = 0; source < 2; ++source) {
        SCOPED_TRACE(source == 0 ? "terrain" : "satellite");
        window.renderer.SetTerrainUnavailable(source == 0);
        window.renderer.SetSatelliteUnavailable(source == 1);
        const auto told = window.Frame();
        ASSERT_NE(told, nullptr);
        EXPECT_GT(noticeRed(*told), 20);
    }
}

// A picture label's texture is made once for its build; the next build's
// label, though it may sit where the old one did, gets its own.
TEST_F(FinalDraw, PictureLabelsAreUploadedOncePerBuild)
{
    SMapWindow window;
    ASSERT_TRUE(NearRgb(Pixel(*window.Frame(), 150, 30), 0x0000FF, 24));
    const CPictureLabelTextures& textures = window.renderer.GetPictureLabelTextures();
    ASSERT_EQ(textures.GetSize(), 1);
    const std::uint64_t firstBuild = window.builder.GetBuildSerial();
    window.Frame();
    EXPECT_EQ(textures.GetSize(), 1);

    window.labelColor = 0x00FF00;
    window.builder.Build();
    EXPECT_NE(window.builder.GetBuildSerial(), firstBuild);
    EXPECT_TRUE(NearRgb(Pixel(*window.Frame(), 150, 30), 0x00FF00, 24));
    EXPECT_EQ(textures.GetSize(), 1);
}

// The build thread makes the textures of a new build's picture labels before
// the window shows the build, and they stay while the window still paints
// the build shown: the new build's first frame draws them as they are.
TEST_F(FinalDraw, PictureLabelsOfABuildAreMadeOnItsThreadBeforeItsFirstFrame)
{
    SMapWindow window;
    ASSERT_TRUE(NearRgb(Pixel(*window.Frame(), 150, 30), 0x0000FF, 24));
    int nextColor = 0x00FF00;
    CBuildImageBase next(3, &window.settings, nullptr, "", nullptr, false);
    const POINT centre = next.GetProjection()->PointToPixel(window.middle);
    next.SetViewParams({0, 0, kFinalDrawWidth, kFinalDrawHeight}, centre.x, centre.y, 0);
    next.SetCenterPoint(window.middle);
    next.SetRenderer(&window.renderer);
    next.AddLayer(new CLabelLayer(nextColor));
    next.Build();
    std::thread([&] {
        window.renderer.PrepareMapLayers(next, window.settings, {kFinalDrawWidth, kFinalDrawHeight}, window.middle,
                                         0, {});
    }).join();
    const CPictureLabelTextures& textures = window.renderer.GetPictureLabelTextures();
    const CDrawTextItem& label = *next.GetLabelList()->ItemAt(0);
    const CGLTexture* ahead = textures.Find(next.GetBuildSerial(), label);
    ASSERT_NE(ahead, nullptr);
    const std::uint64_t aheadSerial = ahead->GetSerial();

    EXPECT_TRUE(NearRgb(Pixel(*window.Frame(), 150, 30), 0x0000FF, 24));
    window.renderer.DrawView(next, window.settings, {kFinalDrawWidth, kFinalDrawHeight}, window.middle, nullptr, true);
    ASSERT_NE(window.settings.GetMapSnapshot(), nullptr);
    EXPECT_TRUE(NearRgb(Pixel(*window.settings.GetMapSnapshot(), 150, 30), 0x00FF00, 24));
    EXPECT_EQ(textures.Find(next.GetBuildSerial(), label), ahead);
    EXPECT_EQ(ahead->GetSerial(), aheadSerial);
}

// Leaves a picture label, red on its left half and blue on its right, its
// middle on the window's middle: a navaid's box of name and frequency.
class CTwoColourLabelLayer : public CBaseLayer {
public:
    void Draw(CGDImage*, int) override
    {
        auto* picture = new CGDImage(20, 10);
        picture->FillAll(0x0000FF);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                picture->SetPixel(x, y, 0xFF0000);
        GetOwner()
            ->GetLabelList()
            ->AddImage(true, picture, {kFinalDrawWidth / 2 - 10, kFinalDrawHeight / 2 - 5}, 1, 0, 8)
            ->SetFixed();
    }
};

// A picture label holds text (a VOR's name, frequency and ident): on a
// track-up map it stays upright on the screen, as the text labels do, about
// the place its middle turns to. Turned, its frequency would read upside
// down at a track of 180.
TEST_F(ActiveReceiverTest, PictureLabelsStayUprightOnATrackUpMap)
{
    SMapWindow window;
    window.builder.AddLayer(new CTwoColourLabelLayer);
    window.builder.Build();
    Prefs().SetOrientation(1);
    for (const double track : {0.0, 90.0, 180.0, 270.0}) {
        SCOPED_TRACE(track);
        Prefs().SetCourse(track);
        const auto frame = window.Frame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(IsRed(Pixel(*frame, kFinalDrawWidth / 2 - 7, kFinalDrawHeight / 2)));
        EXPECT_TRUE(NearRgb(Pixel(*frame, kFinalDrawWidth / 2 + 7, kFinalDrawHeight / 2), 0x0000FF, 24));
        EXPECT_TRUE(NearRgb(Pixel(*frame, kFinalDrawWidth / 2, kFinalDrawHeight / 2 - 8), 0, 8))
            << "nothing above the box";
    }
}

// The ruler's line and the zoom box the pilot drags show on the black map of
// the wide levels as on a light background: black edged with white.
TEST_F(FinalDraw, RubberBandsShowOnTheBlackMap)
{
    SMapWindow window;
    const auto count = [](const CGDImage& frame, int top, int bottom, std::uint32_t rgb, int tolerance) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kFinalDrawWidth; ++x)
                n += NearRgb(Pixel(frame, x, y), rgb, tolerance) ? 1 : 0;
        return n;
    };
    for (const bool ruler : {true, false}) {
        SCOPED_TRACE(ruler ? "ruler" : "zoom box");
        if (ruler)
            window.settings.SetRulerDrag(1, {10, 80}, {190, 80});
        else
            window.settings.SetRouteDrag(1, {10, 70}, {190, 90});
        const auto frame = window.Frame();
        window.settings.SetRulerDrag(0, {0, 0}, {0, 0});
        window.settings.SetRouteDrag(0, {0, 0}, {0, 0});
        ASSERT_NE(frame, nullptr);
        EXPECT_GT(count(*frame, 60, kFinalDrawHeight, 0xFFFFFF, 0x60), 2 * 170);
    }
}

TEST_F(FinalDraw, RouteIsDrawnThroughItsPointsAndRedrawnWhenItChanges)
{
    SMapWindow window;
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    const auto append = [&](const char* ident, int x, int y) {
        trip.InsertWaypoint(trip.GetWaypointCount(),
                            new CWaypoint(ident, "", window.builder.PixelToPoint({x, y}), 1, 0, 0, 0));
    };
    append("AAA", 20, 80);
    append("BBB", 100, 80);
    const auto dark = [](std::uint32_t pixel) { return NearRgb(pixel, 0x802020, 0x30); };
    const auto lineAt = [&](const CGDImage& frame, int x, int y) {
        return dark(Pixel(frame, x, y - 1)) || dark(Pixel(frame, x, y)) || dark(Pixel(frame, x, y + 1));
    };

    auto frame = window.Frame(&trip);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(lineAt(*frame, 60, 80));
    // The first name sits on a box of the route's colour up and right of its point.
    EXPECT_TRUE(dark(Pixel(*frame, 31, 71)));
    EXPECT_FALSE(lineAt(*frame, 150, 80));

    append("CCC", 180, 80);
    frame = window.Frame(&trip);
    EXPECT_TRUE(lineAt(*frame, 150, 80));
}

// Adak to Shemya runs some 360 nm west across the date line. Seen from
// either end, the leg leaves its point toward the other, and nothing of it
// crosses the map the other way.
TEST_F(FinalDraw, ALegAcrossTheDateLineRunsTheShortWayRound)
{
    const CChartPoint adak(51.88, -176.65), shemya(52.71, 174.11);
    const struct {
        const char* from;
        CChartPoint middle, other;
        int towardOther;
    } views[] = {{"Adak", adak, shemya, -1}, {"Shemya", shemya, adak, 1}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.from);
        SMapWindow window(nullptr, view.middle);
        CRegistryProfile profile("");
        CEntireRouteList trip(profile, nullptr);
        trip.InsertWaypoint(0, new CWaypoint("PADK", "", adak, 1, 0, 0, 0));
        trip.InsertWaypoint(1, new CWaypoint("PASY", "", shemya, 1, 0, 0, 0));
        const auto frame = window.Frame(&trip);
        ASSERT_NE(frame, nullptr);
        const auto dark = [&](int x, int y) { return NearRgb(Pixel(*frame, x, y), 0x802020, 0x30); };
        // Columns past the point's name on each side.
        const auto routePixels = [&](int side) {
            int n = 0;
            for (int x = kFinalDrawWidth / 2 + side * 50; x >= 0 && x < kFinalDrawWidth; x += side)
                for (int y = 0; y < kFinalDrawHeight; ++y)
                    n += dark(x, y);
            return n;
        };
        EXPECT_GT(routePixels(view.towardOther), 20);
        EXPECT_EQ(routePixels(-view.towardOther), 0);
    }
}

TEST_F(FinalDraw, NamesOfRoutePointsAtOnePlaceStackInsteadOfCovering)
{
    // An airport and its VOR a pixel or two apart.
    SMapWindow window;
    CRegistryProfile profile("");
    CEntireRouteList trip(profile, nullptr);
    trip.InsertWaypoint(0, new CWaypoint("KSEA", "", window.builder.PixelToPoint({40, 60}), 1, 0, 0, 0));
    trip.InsertWaypoint(1, new CWaypoint("SEA", "", window.builder.PixelToPoint({42, 61}), 1, 0, 0, 0));
    const auto frame = window.Frame(&trip);
    ASSERT_NE(frame, nullptr);

    // Rows of name boxes down one column through both: two boxes' worth.
    CGDImage measure(1, 1);
    const int boxHeight = measure.GetCachedTextExtent("SEA", 10, true).cy + 1;
    int boxRows = 0;
    for (int y = 0; y < 100; ++y)
        boxRows += NearRgb(Pixel(*frame, 56, y), 0x802020, 0x30) || NearRgb(Pixel(*frame, 56, y), 0xFFFFFF, 0x30);
    EXPECT_GE(boxRows, 2 * boxHeight - 2);
}

namespace {

// A tile of opaque green over the window's first 100 x 100 pixels, the
// caller's to add.
CTextureTile* GreenTileOverTheTopLeftCorner(SMapWindow& window)
{
    auto* picture = new COGLImage(4, 4);
    picture->SetAlpha(255);
    picture->FillAll(static_cast<int>(0xFF00FF00));   // opaque green in texture order
    auto* tile = new CTextureTile;
    tile->SetGLImage(picture, window.builder.PixelToPoint({0, 0}), window.builder.PixelToPoint({100, 0}),
                     window.builder.PixelToPoint({0, 100}), window.builder.PixelToPoint({100, 100}));
    return tile;
}

} // namespace

TEST_F(FinalDraw, UnusedTilesGoOnlyOnceTheBuildShownHasMarkedItsTiles)
{
    SMapWindow window;
    CTextureTile* tile = GreenTileOverTheTopLeftCorner(window);
    window.renderer.AddChartTile(tile);

    auto frame = window.Frame();
    EXPECT_TRUE(NearRgb(Pixel(*frame, 50, 50), 0x00FF00, 8));
    EXPECT_TRUE(NearRgb(Pixel(*frame, 150, 50), 0, 8));

    // The tile is left unmarked; frames of the build shown follow.
    tile->SetInUse(0);
    const std::uint64_t shown = window.builder.GetBuildSerial();
    const struct {
        const char* what;
        std::uint64_t markedBy;
        bool kept;
    } steps[] = {
        {"a build is re-marking", 0, true},
        {"a newer build has marked them, not shown yet", shown + 1, true},
        {"the build shown marked them", shown, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        window.renderer.SetTilesMarkedBy(step.markedBy);
        frame = window.Frame();
        EXPECT_EQ(window.renderer.GetChartTiles().GetSize(), step.kept ? 1 : 0);
        EXPECT_TRUE(NearRgb(Pixel(*frame, 50, 50), step.kept ? 0x00FF00 : 0, 8));
    }
}

// A background tile's decoded picture goes once its texture is made: the
// frames after draw the texture alone, the same.
TEST_F(FinalDraw, ABackgroundTileKeepsNoPictureBesideItsTexture)
{
    SMapWindow window;
    CTextureTile* tile = GreenTileOverTheTopLeftCorner(window);
    window.renderer.AddBackgroundTile(tile);

    for (int frameNumber = 0; frameNumber < 2; ++frameNumber) {
        SCOPED_TRACE(frameNumber);
        const auto frame = window.Frame();
        EXPECT_EQ(tile->GetGLImage(), nullptr);
        EXPECT_TRUE(NearRgb(Pixel(*frame, 50, 50), 0x00FF00, 8));
        EXPECT_TRUE(NearRgb(Pixel(*frame, 150, 50), 0, 8));
    }
}

// Nor does the picture's memory stay resident beside the texture: a
// window's first frame makes the textures of tens of MB of pictures its
// build decoded, on the heap that builds keep.
using TileMemory = GLTest;
TEST_F(TileMemory, ATilesPictureGoesBackToTheSystemOnceItsTextureHoldsIt)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    UseMaster();
    // The heap as builds use it: a tile's picture is a heap block.
    constexpr int kSide = 512;
    constexpr int kTiles = 16;   // 16 MB of pictures
    // Decoded on a build's thread, whose heap the frame's textures do not use.
    std::vector<std::unique_ptr<CTextureTile>> tiles;
    std::thread build([&] {
        ReadyBuildHeap();
        for (int i = 0; i < kTiles; ++i) {
            auto* picture = new COGLImage(kSide, kSide);
            picture->SetAlpha(255);
            tiles.push_back(std::make_unique<CTextureTile>());
            tiles.back()->SetGLImage(picture, CChartPoint(48, -123), CChartPoint(48, -122), CChartPoint(47, -123),
                                     CChartPoint(47, -122));
        }
    });
    build.join();
    const long decoded = ResidentKb();
    for (const auto& tile : tiles) {
        tile->CreateTexture();
        ASSERT_EQ(tile->GetGLImage(), nullptr);
    }
    // The textures take the pictures' place; both would be 16 MB more.
    EXPECT_LT(ResidentKb() - decoded, 4 * 1024);
}

// Two map windows share the downloaded TFR set: one window's build makes the
// set's pictures while the other window draws them.
using TfrPicturesWhileABuildRuns = GLTest;

TEST_F(TfrPicturesWhileABuildRuns, AnotherWindowDrawsNoHalfMadePicture)
{
    SMapWindow window;
    window.settings.GetMapPrefsList()->GetLevelPrefs(3)->GetLayers().tfrs = 1;
    std::string body;
    constexpr int kRestrictions = 200;
    for (int i = 1; i <= kRestrictions; ++i) {
        const std::string name = "TFR" + std::to_string(i);
        body += "<" + name + "><NID>" + std::to_string(i) + "/0001</NID><BOUND>CN47.5W122.3R0" +
                std::to_string(1 + i % 9) + ".000</BOUND></" + name + ">";
    }
    auto* parser = new CXercesXMLParser;
    parser->SetDoc("<TFRSET><TFRCOUNT>" + std::to_string(kRestrictions) + "</TFRCOUNT>" + body + "</TFRSET>");
    CTFRList set;
    set.ReadXml(parser);
    g_pTFRList = &set;

    std::atomic<bool> built{false};
    std::thread otherWindowBuild([&built] {
        CDisplayMapPrefs settings{nullptr};
        CBuildImageBase builder(3, &settings, nullptr, "", nullptr, false);
        auto* layer = new CBuildTFRLayer;
        layer->UseCurrentSet();
        layer->SetDisplayFlags(1, 0);
        builder.AddLayer(layer);
        layer->Draw(nullptr, 0);
        built = true;
    });
    while (!built)
        window.Frame();
    otherWindowBuild.join();
    const auto frame = window.Frame();
    g_pTFRList = nullptr;
    set.DeleteAll();
    EXPECT_NE(frame, nullptr);
    EXPECT_EQ(set.GetImagesRendered(), 1);
}

TEST_F(FinalDraw, SnapshotOnlyWhenAskedAndNeverFromAnUnfinishedBuild)
{
    SMapWindow window;
    window.renderer.DrawView(window.builder, window.settings, {kFinalDrawWidth, kFinalDrawHeight}, kSeattleCentre, nullptr,
                             false);
    EXPECT_EQ(window.settings.GetMapSnapshot(), nullptr);
    ASSERT_NE(window.Frame(), nullptr);
    ASSERT_NE(window.settings.GetViewCoordSystem(), nullptr);

    // A build still running shows nothing and leaves the last frame alone.
    CBuildImageBase pending(3, &window.settings, nullptr, "", nullptr, false);
    const POINT scroll =
        window.renderer.DrawView(pending, window.settings, {kFinalDrawWidth, kFinalDrawHeight}, kSeattleCentre, nullptr, true);
    EXPECT_EQ(scroll.x, 0);
    EXPECT_NE(window.settings.GetMapSnapshot(), nullptr);
}

// The bearing line crosses column x on the aircraft's row (30).
bool BearingLineAt(const CGDImage& frame, int x)
{
    for (int y : {29, 30, 31})
        if (NearRgb(Pixel(frame, x, y), 0xFF8080, 0x30))
            return true;
    return false;
}

// A receiver active at a place of the window, with the preferences that
// show the aircraft.
class BearingToWaypoint : public ActiveReceiverTest {
protected:
    void SetUp() override
    {
        ActiveReceiverTest::SetUp();
        MovingMapPrefs().SetIcon("arroicon");
        // Neither corner boxes nor tapes: the instrument overlay would cover
        // what these frames look for.
        MovingMapPrefs().SetInstrumentType(0);
    }

    // The aircraft at (20, 30) of the window, the trip's first point AAA on
    // the same row at (180, 30).
    void StartTrip(SMapWindow& window, CEntireRouteList& trip)
    {
        PlaceAircraft(window.builder.PixelToPoint({20, 30}));
        trip.InsertWaypoint(0, new CWaypoint("AAA", "", window.builder.PixelToPoint({180, 30}), 1, 0, 0, 0));
    }
};

TEST_F(BearingToWaypoint, LineAndTextToTheActivePointAsThePreferencesAsk)
{
    SMapWindow window;
    CEntireRouteList trip(m_tripProfile, nullptr);
    StartTrip(window, trip);
    trip.InsertWaypoint(1, new CWaypoint("BBB", "", window.builder.PixelToPoint({100, 95}), 1, 0, 0, 0));
    // The text box, 50 pixels below the aircraft.
    const auto textBoxAt = [](const CGDImage& frame) {
        int box = 0;
        for (int y = 70; y <= 90; ++y)
            for (int x = 0; x <= 50; ++x)
                box += NearRgb(Pixel(frame, x, y), 0x802020, 0x20) ? 1 : 0;
        return box;
    };

    MovingMapPrefs().SetShowNextBearingLine(1);
    MovingMapPrefs().SetShowNextBearingText(1);
    auto frame = window.Frame(&trip);   // no point active yet
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(BearingLineAt(*frame, 100));
    EXPECT_EQ(textBoxAt(*frame), 0);

    trip.SetActiveIndex(0);
    frame = window.Frame(&trip);
    for (int x : {40, 100, 160})
        EXPECT_TRUE(BearingLineAt(*frame, x)) << x;
    EXPECT_GT(textBoxAt(*frame), 50);

    MovingMapPrefs().SetShowNextBearingLine(0);
    MovingMapPrefs().SetShowNextBearingText(0);
    frame = window.Frame(&trip);
    EXPECT_FALSE(BearingLineAt(*frame, 100));
    EXPECT_EQ(textBoxAt(*frame), 0);
}

// On the way from Adak to Shemya, short of the date line: the line leads on
// west and nothing of it crosses the map to the east.
TEST_F(BearingToWaypoint, ALineAcrossTheDateLineLeadsTheShortWayRound)
{
    const CChartPoint adak(51.88, -176.65), shemya(52.71, 174.11);
    const CChartPoint aircraft = GreatCirclePointAtDistance(adak, shemya, 100);
    SMapWindow window(nullptr, aircraft);
    CEntireRouteList trip(m_tripProfile, nullptr);
    PlaceAircraft(aircraft);
    trip.InsertWaypoint(0, new CWaypoint("PASY", "", shemya, 1, 0, 0, 0));
    trip.SetActiveIndex(0);
    MovingMapPrefs().SetShowNextBearingLine(1);
    MovingMapPrefs().SetShowNextBearingText(0);
    const auto frame = window.Frame(&trip);
    ASSERT_NE(frame, nullptr);
    int west = 0, east = 0;
    for (int y = 0; y < kFinalDrawHeight; ++y)
        for (int x = 0; x < kFinalDrawWidth; ++x)
            if (x < kFinalDrawWidth / 2 - 10 || x > kFinalDrawWidth / 2 + 10)
                (x < kFinalDrawWidth / 2 ? west : east) += NearRgb(Pixel(*frame, x, y), 0xFF8080, 0x30);
    EXPECT_GT(west, 50);
    EXPECT_EQ(east, 0);
}

TEST_F(BearingToWaypoint, AOnePointTripLeadsToItsOnlyPoint)
{
    SMapWindow window;
    CEntireRouteList trip(m_tripProfile, nullptr);
    StartTrip(window, trip);
    MovingMapPrefs().SetShowNextBearingLine(1);

    const auto frame = window.Frame(&trip);
    ASSERT_NE(frame, nullptr);
    for (int x : {40, 100, 160})
        EXPECT_TRUE(BearingLineAt(*frame, x)) << x;
}

// A recording of the traffic receiver: frames of one target at range 0,
// bearing 270 and the same altitude as own ship.
void WriteTrafficRecording(const std::filesystem::path& path)
{
    std::uint8_t payload[21] = {};
    payload[0] = 30;   // own altitude 3000 ft
    payload[8] = 27;   // target 2: bearing 270
    std::string frame = "$";
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : payload) {
        const std::uint8_t sent = byte == 0 || byte == kZaonScrambleKey ? byte : byte ^ kZaonScrambleKey;
        frame += static_cast<char>(sent);
        sum = static_cast<std::uint8_t>(sum + sent);
    }
    frame += static_cast<char>(sum);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 200; ++i)
        out << frame;
}

// The own-ship symbol is drawn with white as its key; the package's picture,
// which the map builds of other windows paste meanwhile, keeps its own key.
TEST_F(BearingToWaypoint, TheAircraftLeavesThePackagePictureAsItWas)
{
    static CGDImage arrow(16, 16);
    arrow.FillAll(0xFFFFFF);
    arrow.DrawRectangle({6, 2, 10, 14}, 0x000000, true);
    const int packageKey = arrow.GetTransparentColor();
    SMapWindow window([](const std::string& name) { return name == "arroicon.png" ? &arrow : nullptr; });
    PlaceAircraft(window.builder.PixelToPoint({100, 50}));
    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    int dark = 0;
    for (int y = 40; y <= 60; ++y)
        for (int x = 90; x <= 110; ++x)
            dark += (Pixel(*frame, x, y) & 0xFFFFFF) < 0x404040 ? 1 : 0;
    EXPECT_GT(dark, 20) << "the aircraft is drawn";
    EXPECT_EQ(arrow.GetTransparentColor(), packageKey);
}

CZaonXRX* g_pTestTraffic = nullptr;

TEST_F(BearingToWaypoint, TrafficTargetsAreDrawnAroundTheAircraftWhileTheReceiverRuns)
{
    SMapWindow window;
    PlaceAircraft(window.builder.PixelToPoint({100, 50}));
    const auto yellowWest = [](const CGDImage& frame) {
        int count = 0;
        for (int y = 40; y <= 60; ++y)
            for (int x = 20; x <= 40; ++x)
                count += NearRgb(Pixel(frame, x, y), 0xA8A800, 0x30) ? 1 : 0;   // yellow at 66 %
        return count;
    };
    g_pFindTraffic = [] { return g_pTestTraffic; };
    auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(yellowWest(*frame), 0);

    WriteTrafficRecording(Folder() / "quiet.trf");
    CTrafficPrefs settings;
    settings.SetDataFile((Folder() / "quiet.trf").string());
    settings.SetReadFromDataFile(1);
    CZaonXRX receiver(settings, nullptr, SystemClockNow, 5);
    g_pTestTraffic = &receiver;
    for (int waited = 0; waited < 5000 && receiver.GetTrafficList().IsEmpty(); waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(receiver.GetTrafficList().GetCount(), 1);
    frame = window.Frame();
    // The alert symbol, 70 pixels west of the aircraft, at the instruments' opacity.
    EXPECT_GT(yellowWest(*frame), 100);
    g_pTestTraffic = nullptr;
    g_pFindTraffic = nullptr;
}

// The recorded track over a map window, its fixes laid along row 50.
class TrackLine : public ActiveReceiverTest {
protected:
    void TearDown() override
    {
        g_pTrackList = nullptr;
        ActiveReceiverTest::TearDown();
    }
    void RecordAlongRow(const SMapWindow& window, int fixes)
    {
        const CChartPoint west = window.builder.PixelToPoint({20, 50});
        const CChartPoint east = window.builder.PixelToPoint({180, 50});
        for (int i = 0; i < fixes; ++i) {
            const double along = double(i) / (fixes - 1);
            const CChartPoint at(west.GetLatitude() + along * (east.GetLatitude() - west.GetLatitude()),
                                 west.GetLongitude() + along * (east.GetLongitude() - west.GetLongitude()));
            m_track.Add(new CTrack(CCoreTime(i % 86400), at, {}, {}, {}));
        }
        g_pTrackList = &m_track;
    }

    CTrackList m_track;
};

// The line segments a frame sends to the driver, read through GL's feedback mode.
int LineSegmentsDrawn(SMapWindow& window)
{
    // Each frame leaves its context; the mode is the context's own, so it
    // is set and read back between frames of the window's own, once the
    // context's warm-up, which draws in it too, is done.
    std::vector<GLfloat> feedback(1 << 20);
    window.renderer.WaitForContextWarmUp();
    EXPECT_TRUE(window.renderer.BeginFrame());
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_2D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    window.renderer.EndFrame(false);
    window.Frame();
    EXPECT_TRUE(window.renderer.BeginFrame());
    const int used = glRenderMode(GL_RENDER);
    window.renderer.EndFrame(false);
    int lines = 0;
    for (int i = 0; i < used;) {
        const auto token = static_cast<GLenum>(feedback[i++]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            ++lines;
            i += 4;
        } else if (token == GL_POLYGON_TOKEN) {
            i += 1 + 2 * static_cast<int>(feedback[i]);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            i += 2;   // a point, a bitmap or a pixel rectangle: one vertex
        }
    }
    return lines;
}

TEST_F(TrackLine, FixesOnOnePixelGoToTheDriverOnceAndTheLineStaysWhole)
{
    SMapWindow window;
    MovingMapPrefs().SetTrack(1);
    const int withoutTrack = LineSegmentsDrawn(window);

    // A slow flight: 4,000 fixes over 160 pixels.
    RecordAlongRow(window, 4000);
    const int trackSegments = LineSegmentsDrawn(window) - withoutTrack;
    EXPECT_GT(trackSegments, 100);
    EXPECT_LE(trackSegments, 161);

    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    const auto blue = [](std::uint32_t pixel) { return (pixel & 0xFF) > 0x80 && (pixel >> 8) < 0x4040; };
    for (int x : {22, 60, 100, 140, 178})
        EXPECT_TRUE(blue(Pixel(*frame, x, 49)) || blue(Pixel(*frame, x, 50)) || blue(Pixel(*frame, x, 51))) << x;
    EXPECT_FALSE(blue(Pixel(*frame, 100, 70)));
}

// A flight from Adak west across the date line toward Shemya, its fixes
// every 10 nm as the receiver gives them (east longitudes past the line):
// the track runs on west of Adak, never back across the map.
TEST_F(TrackLine, ATrackAcrossTheDateLineRunsOnTheWayItWasFlown)
{
    const CChartPoint adak(51.88, -176.65), shemya(52.71, 174.11);
    SMapWindow window(nullptr, adak);
    MovingMapPrefs().SetTrack(1);
    for (int i = 0; i <= 36; ++i)
        m_track.Add(new CTrack(CCoreTime(i), GreatCirclePointAtDistance(adak, shemya, 10.0 * i), {}, {}, {}));
    g_pTrackList = &m_track;
    const auto frame = window.Frame();
    ASSERT_NE(frame, nullptr);
    const auto blue = [](std::uint32_t pixel) { return (pixel & 0xFF) > 0x80 && (pixel >> 8) < 0x4040; };
    // The window's blue label picture, 20 x 10 from (150, 30).
    const auto label = [](int x, int y) { return x >= 149 && x <= 171 && y >= 29 && y <= 41; };
    int west = 0, east = 0;
    for (int y = 0; y < kFinalDrawHeight; ++y)
        for (int x = 0; x < kFinalDrawWidth; ++x)
            (x < kFinalDrawWidth / 2 ? west : east) += blue(Pixel(*frame, x, y)) && !label(x, y);
    EXPECT_GT(west, 50);
    EXPECT_EQ(east, 0);
}

} // namespace

namespace {

// A TAWS map of the test window's size over Snoqualmie Pass, from the sample
// terrain; built by Build.
struct STawsMapOverThePass {
    static inline const CChartPoint kPass{47.42, -121.41};

    // Another place and zoom level than the pass's may be given.
    explicit STawsMapOverThePass(const CChartPoint& middle = kPass, int zoom = 6,
                                 SIZE window = {kFinalDrawWidth, kFinalDrawHeight})
        : centre(middle), size(window), builder{zoom, &settings, nullptr, qz::TerrainDataDir(), nullptr, false}
    {
        g_pTerrainTiles = &terrain;
    }
    ~STawsMapOverThePass() { g_pTerrainTiles = nullptr; }
    void Build() { BuildWindowOver(renderer, builder, size.cx, size.cy, centre); }
    std::unique_ptr<CGDImage> Frame() { return FrameCopy(renderer, builder, settings, size, centre); }

    CChartPoint centre;
    SIZE size;

    DataSetFolders folders;
    CTerrainTilesList terrain{qz::TerrainDataDir(), folders};
    STextCache cache;
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    // The builder takes the background kind as it is made.
    const bool tawsKind = (settings.SetBackground(5), true);
    CBuildImageBase builder;
};

// The share of a TAWS frame below its notices drawn in the no-data colour
// over the black of the map.
double UnknownGroundShare(const CGDImage& frame)
{
    int unknown = 0, all = 0;
    for (int y = 60; y < frame.GetHeight(); ++y)
        for (int x = 0; x < frame.GetWidth(); ++x, ++all) {
            const std::uint32_t rgb = Pixel(frame, x, y);
            unknown += (rgb >> 16) > 120 && (rgb & 0xFF) > 120 && (rgb >> 8 & 0xFF) < 80 ? 1 : 0;
        }
    return all ? static_cast<double>(unknown) / all : 0;
}

// The frame's ground below its notices is all of it unknown, or none.
void ExpectGroundUnknown(const CGDImage& frame, bool unknown)
{
    if (unknown)
        EXPECT_GT(UnknownGroundShare(frame), 0.9);
    else
        EXPECT_EQ(UnknownGroundShare(frame), 0);
}

} // namespace

// The TAWS map of a receiver that is active but has no fix (a GPS not
// plugged in, a receiver still searching): with no altitude the warnings
// cannot be coloured (at 0 m every hill would be red), so the tiles show
// nothing and the frame says why.
TEST_F(ActiveReceiverTest, TawsMapWithoutAGpsAltitudePaintsNoWarningsAndSaysSo)
{
    // No instruments over the notice's corner.
    MovingMapPrefs().SetInstrumentType(0);
    PlaceAircraft(STawsMapOverThePass::kPass);
    ASSERT_TRUE(g_pMovingMapCtrl->IsDeviceActive());
    ASSERT_FALSE(g_pMovingMapCtrl->HasAltitude());
    STawsMapOverThePass map;
    map.Build();
    const std::unique_ptr<CGDImage> frame = map.Frame();
    ASSERT_TRUE(frame && frame->GetWidth() == kFinalDrawWidth);
    CTextureTileList& tiles = map.renderer.GetTawsTiles();
    ASSERT_GT(tiles.GetSize(), 0);
    for (int i = 0; i < tiles.GetSize(); ++i)
        EXPECT_EQ(tiles.TileAt(i)->GetTexture(false), nullptr) << i;
    int noticeRed = 0, groundRed = 0;
    for (int y = 0; y < kFinalDrawHeight; ++y)
        for (int x = 0; x < kFinalDrawWidth; ++x)
            (y < 30 ? noticeRed : groundRed) += NearRgb(Pixel(*frame, x, y), 0xFF0000, 60) ? 1 : 0;
    EXPECT_GT(noticeRed, 20) << "the notice";
    EXPECT_EQ(groundRed, 0);
}

// The TAWS map's ground is never black for want of its tiles: where a tile
// is still to come the map draws the no-data colour and says the terrain is
// loading, and where the terrain data is missing it says there is none.
TEST_F(ActiveReceiverTest, TawsGroundNotYetKnownIsDrawnUnknownAndSaidToBeLoading)
{
    MovingMapPrefs().SetInstrumentType(0);
    PlaceAircraft(STawsMapOverThePass::kPass);
    STawsMapOverThePass map;
    map.Build();
    const struct {
        const char* what;
        bool dropTiles, unavailable;
        bool unknown, loading, noData;
    } cases[] = {
        {"every tile in", false, false, false, false, false},
        {"tiles still to come", true, false, true, true, false},
        {"no terrain file", true, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dropTiles)
            map.renderer.GetTawsTiles().DeleteAll();
        map.renderer.SetTerrainUnavailable(c.unavailable);
        const std::unique_ptr<CGDImage> frame = map.Frame();
        ASSERT_TRUE(frame && frame->GetWidth() == kFinalDrawWidth);
        ExpectGroundUnknown(*frame, c.unknown);
        EXPECT_EQ(map.renderer.IsTawsGroundLoading(), c.loading);
        EXPECT_EQ(map.renderer.IsTawsGroundWithoutData(), c.noData);
    }
}

// A frame shows the build's view moved to where the window is now: the TAWS
// page opens on the view its settings kept (far from the aircraft) and goes
// to the aircraft while that view is built, and a map following the
// aircraft moves on before its next build is shown. The ground the build
// does not hold is not known: drawn unknown and said to be loading, never
// left black.
TEST_F(ActiveReceiverTest, TawsGroundBeyondTheShownBuildIsDrawnUnknownAndSaidToBeLoading)
{
    MovingMapPrefs().SetInstrumentType(0);
    const CChartPoint everett(47.91, -122.28);
    PlaceAircraft(everett);
    const CChartPoint kept(45.0, -110.0);
    const struct {
        const char* what;
        CChartPoint built, shown;
        bool unknown;
    } cases[] = {
        {"the view built", STawsMapOverThePass::kPass, STawsMapOverThePass::kPass, false},
        {"the aircraft's place, far from the view built", kept, everett, true},
        {"the pass, from a build of the kept view", kept, STawsMapOverThePass::kPass, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        STawsMapOverThePass map(c.built);
        map.Build();
        const std::unique_ptr<CGDImage> frame =
            FrameCopy(map.renderer, map.builder, map.settings, map.size, c.shown);
        ASSERT_TRUE(frame && frame->GetWidth() == kFinalDrawWidth);
        ExpectGroundUnknown(*frame, c.unknown);
        EXPECT_EQ(map.renderer.IsTawsGroundLoading(), c.unknown);
        EXPECT_FALSE(map.renderer.IsTawsGroundWithoutData());
    }
}

// Beyond the data set's area, inside a tile that holds some of it (zoomed out
// over the Bitterroots, one tile spans Washington and Montana), the ground is
// not known either: the map says there is no terrain data there.
TEST_F(ActiveReceiverTest, TawsGroundBeyondTheAreaInsideItsTilesIsSaidToHaveNoData)
{
    MovingMapPrefs().SetInstrumentType(0);
    const struct {
        const char* what;
        CChartPoint centre;
        bool noData;
    } cases[] = {
        {"over the pass", STawsMapOverThePass::kPass, false},
        {"over the Bitterroots", CChartPoint(46.0, -114.0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceAircraft(c.centre);
        STawsMapOverThePass map(c.centre, 3);
        map.Build();
        const std::unique_ptr<CGDImage> frame = map.Frame();
        ASSERT_TRUE(frame && frame->GetWidth() == kFinalDrawWidth);
        EXPECT_FALSE(map.renderer.IsTawsGroundLoading());
        EXPECT_EQ(map.renderer.IsTawsGroundWithoutData(), c.noData);
    }
}

// A track-up map shows a turned part of its picture: ground the turn leaves
// outside the window is not in view. The data set's east edge lies 200 pixels
// right of the middle of a wide, low window: north up, the ground beyond it
// is in view and the map says it has no terrain data; turned east-up or
// west-up it lies above or below the window, and a notice of it would tell of
// magenta nowhere drawn.
TEST_F(ActiveReceiverTest, TawsGroundOutsideTheTurnedWindowIsNotToldOf)
{
    MovingMapPrefs().SetInstrumentType(0);
    constexpr SIZE kWindow{640, 160};
    constexpr int kZoom = 5;
    constexpr double kLatitude = 46.8;
    constexpr double kAreaEast = -116.2;
    constexpr int kEdgeRightOfMiddle = 200;
    double pixelsPerDegree = 0;
    {
        STawsMapOverThePass probe(CChartPoint(kLatitude, kAreaEast - 1), kZoom, kWindow);
        probe.Build();
        const CChartCoordObject& mapping = *probe.builder.GetImageCoords();
        pixelsPerDegree = mapping.PointToPixel(CChartPoint(kLatitude, kAreaEast)).x
                          - mapping.PointToPixel(CChartPoint(kLatitude, kAreaEast - 1)).x;
    }
    ASSERT_GT(pixelsPerDegree, 0);
    const CChartPoint middle(kLatitude, kAreaEast - kEdgeRightOfMiddle / pixelsPerDegree);
    PlaceAircraft(middle);
    STawsMapOverThePass map(middle, kZoom, kWindow);
    // Built as the map builds a turned view: the square the window turns within.
    const int half = static_cast<int>(std::ceil(std::hypot(kWindow.cx, kWindow.cy) / 2));
    const POINT centre{kWindow.cx / 2, kWindow.cy / 2};
    map.renderer.CreateContext(kWindow.cx, kWindow.cy, true);
    const POINT pixel = map.builder.GetProjection()->PointToPixel(middle);
    map.builder.SetViewParams({centre.x - half, centre.y - half, centre.x + half, centre.y + half}, pixel.x, pixel.y,
                              0);
    map.builder.SetCenterPoint(middle);
    map.builder.SetRenderer(&map.renderer);
    map.builder.Build();
    Prefs().SetOrientation(1);
    const struct {
        double course;
        bool inView;
    } cases[] = {{0, true}, {90, false}, {270, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course);
        Prefs().SetCourse(c.course);
        const std::unique_ptr<CGDImage> frame = FrameCopy(map.renderer, map.builder, map.settings, kWindow, middle);
        ASSERT_TRUE(frame && frame->GetWidth() == kWindow.cx);
        EXPECT_EQ(map.renderer.IsTawsGroundWithoutData(), c.inView);
        if (!c.inView) {
            EXPECT_EQ(UnknownGroundShare(*frame), 0) << "nothing of it in the window";
        }
        EXPECT_FALSE(map.renderer.IsTawsGroundLoading());
    }
}

// With the instrument tapes on, the map's notices are written below the
// compass tape along the window's top and right of the speed tape along its
// left side, not under them where they hide them: the notice shows as whole
// as on a map without instruments.
TEST_F(ActiveReceiverTest, TawsNoticesStayClearOfTheInstrumentTapes)
{
    PlaceAircraft(STawsMapOverThePass::kPass);
    constexpr SIZE kWindow{640, 320};
    const auto noticeRed = [&](int instruments) {
        MovingMapPrefs().SetInstrumentType(instruments);
        STawsMapOverThePass map(STawsMapOverThePass::kPass, 6, kWindow);
        map.Build();
        const std::unique_ptr<CGDImage> frame = map.Frame();
        EXPECT_TRUE(frame && frame->GetWidth() == kWindow.cx);
        int red = 0;
        for (int y = 0; frame && y < kWindow.cy; ++y)
            for (int x = 0; x < kWindow.cx; ++x)
                red += NearRgb(Pixel(*frame, x, y), 0xFF0000, 60) ? 1 : 0;
        return red;
    };
    const int alone = noticeRed(0);
    ASSERT_GT(alone, 100) << "the no-altitude notice";
    EXPECT_GE(noticeRed(2), alone * 95 / 100);
}

// A receiver with no fix gives no speed and no altitude: the TAWS page's
// tapes keep their scales but their value boxes read dashes, as the tapes
// draw them without a value, never the receiver's 0.
TEST_F(ActiveReceiverTest, TapesWithoutAFixShowNoValueInTheirBoxes)
{
    PlaceAircraft(STawsMapOverThePass::kPass);
    ASSERT_FALSE(g_pMovingMapCtrl->HasValidFix());
    MovingMapPrefs().SetInstrumentType(2);
    MovingMapPrefs().SetInstrumentTrans(100);
    constexpr SIZE kWindow{640, 320};
    STawsMapOverThePass map(STawsMapOverThePass::kPass, 6, kWindow);
    map.Build();
    const std::unique_ptr<CGDImage> frame = map.Frame();
    ASSERT_TRUE(frame && frame->GetWidth() == kWindow.cx);

    // Pixels of the tape's value box that the frame does not show as the picture has them.
    const auto differing = [&](const CGDImage& tape, POINT topLeft) {
        int count = 0;
        const int top = tape.GetHeight() / 2 - 15;
        for (int y = top; y < top + 30; ++y)
            for (int x = 3; x < tape.GetWidth() - 3; ++x)
                count += NearRgb(Pixel(*frame, topLeft.x + x, topLeft.y + y), Pixel(tape, x, y), 60) ? 0 : 1;
        return count;
    };
    const int column = kWindow.cy / 3 * 2;
    CInstrumentSpeedTape speed(column, kSideTapeThickness), speedAtZero(column, kSideTapeThickness);
    CInstrumentAltitudeTape altitude(column / 3 * 2, kSideTapeThickness),
        altitudeAtZero(column / 3 * 2, kSideTapeThickness);
    const struct {
        const char* tape;
        const CGDImage& noValue;
        const CGDImage& zero;
        POINT topLeft;
    } tapes[] = {
        {"speed", *speed.DrawNoValue(), *speedAtZero.DrawTape(0), {8, kWindow.cy / 2 - column / 2}},
        {"altitude", *altitude.DrawNoValue(), *altitudeAtZero.DrawTape(0),
         {kWindow.cx - 8 - kSideTapeThickness, kWindow.cy / 2 - kWindow.cy / 8 - column / 3}},
    };
    for (const auto& tape : tapes) {
        // The frame's box is the dashes' but for the edges of the letters.
        const int asNoValue = differing(tape.noValue, tape.topLeft);
        EXPECT_LT(asNoValue * 3, differing(tape.zero, tape.topLeft)) << tape.tape << ": dashes, not 0";
    }
}
