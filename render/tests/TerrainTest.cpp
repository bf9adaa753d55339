// Terrain: the elevation tints, the warning rule, the terrain files of the
// sample region and what the warning layer does without them.

#include "BuildTawsLayer.h"
#include "ChartCoordObject.h"
#include "ColorList.h"
#include "Elevation.h"
#include "ElevationColors.h"
#include "GLTestFixture.h"
#include "MapTiles.h"
#include "OGLImage.h"
#include "QzPaths.h"
#include "SanitizerBuild.h"
#include "TAWSImage.h"
#include "TerrainFixture.h"
#include "TerrainSurvey.h"
#include "TerrainTilesList.h"
#include "TextureDetailTerrainTile.h"
#include "TextureTawsTile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include <malloc.h>

namespace {

// A one-pixel view of the place: its sample is the level's pixel there.
int ElevationAt(CTerrainTilesList& terrain, double latitude, double longitude, int level = 7)
{
    const CChartCoordObject coords(CChartRect(longitude, longitude + 0.001, latitude, latitude - 0.001),
                                   RECT{0, 0, 1, 1});
    CTAWSImage picture(1, 1, true);
    EXPECT_TRUE(picture.FillElevations(terrain, coords, level));
    return picture.GetSample(0, 0);
}

} // namespace

// A detail terrain tile of a 4 x 2 picture of elevations, its tints worked
// out by hand from the ramp's breakpoints: below sea level the lowland green,
// the first band flat, then straight-line blends between breakpoints per
// channel (truncated), the light grey from 4000 m up.
TEST(ElevationTints, DetailTerrainTilePixels)
{
    const int metres[2][4] = {{-30, 50, 200, 300}, {1350, 3000, 4000, 9000}};
    const int tints[2][4] = {{0xD4E8B5, 0xD4F2B5, 0xAFC48C, 0x899563}, {0xDAC761, 0x641E0A, 0xE0E0E0, 0xE0E0E0}};
    CGDImage elevations(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            elevations.SetPixel(x, y, metres[y][x] & 0xFFFF);
    CTextureDetailTerrainTile tile;
    tile.SetImage(elevations, CChartPoint(48, -123), CChartPoint(48, -122), CChartPoint(47, -123),
                  CChartPoint(47, -122));
    const COGLImage* picture = tile.GetGLImage();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetWidth(), 4);
    ASSERT_EQ(picture->GetHeight(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // OpenGL form: the picture's bottom row first, bytes red, green, blue, alpha.
            const int tint = tints[y][x];
            const auto expected = 0xFF000000u | std::uint32_t(tint & 0xFF) << 16 | (tint & 0xFF00) | (tint >> 16 & 0xFF);
            EXPECT_EQ(static_cast<std::uint32_t>(picture->GetPixel(x, 1 - y)), expected)
                << metres[y][x] << " m";
        }
    }
}

// The close-in relief marks modelled ground as the background pictures of the
// other levels do: a tile over a cell the sample terrain's survey leaves out
// is hatched, one over a surveyed cell, or with no survey given, is not.
TEST(ElevationTints, DetailTerrainTilesHatchModelledGround)
{
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    const CTerrainSurvey survey(terrain.GetLevelPath(6));
    ASSERT_TRUE(survey.IsPartlyModelled());
    const struct {
        const char* what;
        double north;
        const CTerrainSurvey* survey;
        bool hatched;
    } cases[] = {
        {"modelled, south of Rainier", 46.9, &survey, true},
        {"surveyed, Snoqualmie Pass", 47.9, &survey, false},
        {"modelled without a survey", 46.9, nullptr, false},
    };
    constexpr int kSide = 16;
    CGDImage elevations(kSide, kSide);
    elevations.FillAll(500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTextureDetailTerrainTile tile;
        tile.SetSurvey(c.survey);
        tile.SetImage(elevations, CChartPoint(c.north, -121.9), CChartPoint(c.north, -121.1),
                      CChartPoint(c.north - 0.8, -121.9), CChartPoint(c.north - 0.8, -121.1));
        const COGLImage* picture = tile.GetGLImage();
        ASSERT_NE(picture, nullptr);
        const int plain = picture->GetPixel(1, 1);
        int darker = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                darker += picture->GetPixel(x, y) != plain ? 1 : 0;
        if (c.hatched) {
            EXPECT_GT(darker, kSide * kSide / 10);
            EXPECT_LT(darker, kSide * kSide / 3);
        } else {
            EXPECT_EQ(darker, 0);
        }
    }
}

TEST(ElevationTints, RampAndSharedTable)
{
    const std::unique_ptr<CColorList> ramp(MakeElevationRamp());
    EXPECT_EQ(ElevationColor(-1, *ramp), 0xD4E8B5);
    EXPECT_EQ(ElevationColor(0, *ramp), ramp->ColorForValue(0));
    EXPECT_EQ(ElevationColor(450, *ramp), ramp->ColorForValue(450));
    EXPECT_EQ(CachedElevationColor(450), ramp->ColorForValue(450));
    EXPECT_EQ(ElevationColor(5000, *ramp), 0xE0E0E0);
    EXPECT_EQ(CachedElevationColor(5000), 0xE0E0E0);
    EXPECT_EQ(ElevationColor(9000, *ramp), 0xE0E0E0);
    ramp->DeleteAll();
}

TEST(TawsRule, WarningColoursByClearanceFromSamplesAndFromImages)
{
    constexpr int kClear = CTAWSImage::kClearKey;
    const struct {
        int altitude;
        int terrain;
        int color;
    } cases[] = {
        {1000, 968, CTAWSImage::kRed},    {1000, 967, CTAWSImage::kYellow}, {1000, 1500, CTAWSImage::kRed},
        {1000, 668, CTAWSImage::kYellow}, {1000, 667, kClear},              {300, 9, kClear},
        {300, 11, CTAWSImage::kYellow},   {20, 0, CTAWSImage::kRed},        {20, -14, kClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.terrain << " m under " << c.altitude << " m");
        CTAWSImage picture(2, 1, true);
        picture.SetSample(1, 0, static_cast<std::int16_t>(c.terrain));
        picture.ColorTaws(CElevation(c.altitude, CElevation::Metres));
        EXPECT_EQ(picture.GetPixel(1, 0), c.color);

        CGDImage elevations(1, 1);
        elevations.SetPixel(0, 0, c.terrain & 0xFFFF);
        CTAWSImage fromImage(1, 1, false);
        fromImage.ColorTawsFromImage(elevations, static_cast<std::int16_t>(c.altitude));
        EXPECT_EQ(fromImage.GetPixel(0, 0), c.color == kClear ? CTAWSImage::kImageClearKey : c.color);
    }
    // The altitude is read in metres whatever unit it was given in.
    CTAWSImage picture(1, 1, true);
    picture.SetSample(0, 0, 968);
    picture.ColorTaws(CElevation(3280.84, CElevation::Feet));
    EXPECT_EQ(picture.GetPixel(0, 0), CTAWSImage::kRed);
}

TEST(TerrainFiles, LevelsOpenOnceAndOnlyTwoToSeven)
{
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    CMapTiles* level5 = terrain.GetTiles(5);
    ASSERT_NE(level5, nullptr);
    EXPECT_TRUE(level5->HasFile());
    EXPECT_NE(terrain.GetTiles(3), level5);
    EXPECT_EQ(terrain.GetTiles(5), level5);
    EXPECT_EQ(terrain.GetSize(), 2);
    EXPECT_EQ(terrain.GetTiles(8), nullptr);
    EXPECT_EQ(terrain.GetLevelCoords(8), nullptr);
    EXPECT_EQ(terrain.GetLevelCoords(6), nullptr);
    ASSERT_NE(terrain.GetLevelCoords(5), nullptr);
    EXPECT_EQ(terrain.GetLevelCoords(5)->GetPixelWidth(), 43200);
}

TEST(TerrainFiles, SampleRegionIsRealWhereSrtmCoversItAndModelledAround)
{
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    const struct {
        const char* place;
        double latitude;
        double longitude;
        int metres;
        int tolerance;
    } places[] = {
        {"KSEA", 47.4490, -122.3093, 123, 12},
        {"KPAE", 47.9063, -122.2816, 180, 12},
        {"Snoqualmie Pass", 47.4245, -121.4135, 918, 25},
        {"KBLI", 48.7928, -122.5375, 48, 12},
    };
    for (const auto& place : places)
        EXPECT_NEAR(ElevationAt(terrain, place.latitude, place.longitude), place.metres, place.tolerance) << place.place;
    // The model: Rainier stands high, the ocean is at sea level, and the
    // coarse levels hold the same ground.
    EXPECT_GT(ElevationAt(terrain, 46.853, -121.760), 3500);
    EXPECT_EQ(ElevationAt(terrain, 47.0, -125.3), 0);
    EXPECT_NEAR(ElevationAt(terrain, 47.4490, -122.3093, 5), 123, 40);
}

// Beyond the data set's area a tile of the terrain files still covers
// ground (at the coarse levels one tile spans Idaho and Montana); that ground
// is marked unknown and painted so, never read as sea level and left clear.
TEST(TerrainFiles, GroundBeyondTheAreaInsideItsTilesIsUnknownNotSeaLevel)
{
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    const struct {
        const char* place;
        double latitude, longitude;
        int level;
        bool known;
    } places[] = {
        {"the Idaho line", 47.0, -116.1, 7, false},
        {"the Bitterroots", 46.0, -114.0, 4, false},
        {"Nevada", 40.0, -113.0, 2, false},
        {"the Pacific in the area", 47.0, -125.3, 4, true},
        {"KSEA", 47.449, -122.309, 2, true},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.place);
        const int metres = ElevationAt(terrain, p.latitude, p.longitude, p.level);
        EXPECT_EQ(metres == CTerrainTilesList::kNoElevation, !p.known) << metres;
        CGDImage elevations(1, 1);
        elevations.SetPixel(0, 0, metres & 0xFFFF);
        CTAWSImage fromImage(1, 1, false);
        fromImage.ColorTawsFromImage(elevations, 3000);
        EXPECT_EQ(fromImage.GetPixel(0, 0) == CTAWSImage::kUnknown, !p.known);
    }
}

TEST(TerrainFiles, MissingTerrainIsReportedNotShownAsClearGround)
{
    DataSetFolders folders;
    CTerrainTilesList terrain("/nonexistent-data-root", folders);
    EXPECT_FALSE(terrain.HasTerrain(7));

    const CChartCoordObject coords(CChartRect(-122.4, -122.2, 47.5, 47.4), RECT{0, 0, 200, 100});
    CBuildTawsLayer layer(&terrain);
    layer.SetView(coords, 7);
    layer.Build();
    EXPECT_FALSE(layer.IsTerrainAvailable());

    CGDImage map(200, 100);
    map.FillAll(0x123456);
    layer.DrawBlend(map, 50, CElevation(10, CElevation::Metres));
    const int noticePixels = CountPixels(map, [](int pixel) { return pixel != 0x123456; });
    const int redPixels = CountPixels(map, [](int pixel) { return pixel == 0xFF0000; });
    // The notice is written; the sea-level samples are not painted red as if
    // the aircraft were below the ground everywhere.
    EXPECT_GT(redPixels, 20);
    EXPECT_LT(noticePixels, map.GetWidth() * map.GetHeight() / 4);
}

TEST(TerrainFiles, GroundEastOfATileWithoutDataIsStillRead)
{
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    // One row from the open Pacific, where the file holds no tiles, across the
    // coast into the Olympics: the mountains must not vanish because the row
    // starts over a tile with no data.
    constexpr int kLevel = 7;
    constexpr int kPixelsPerDegree = 600;
    const double west = -127.0;
    const double east = -123.2;
    const int width = static_cast<int>((east - west) * kPixelsPerDegree);
    const CChartCoordObject coords(CChartRect(west, east, 47.80, 47.799), RECT{0, 0, width, 1});
    CTAWSImage picture(width, 1, true);
    ASSERT_TRUE(picture.FillElevations(terrain, coords, kLevel));
    int highest = 0;
    for (int x = 0; x < width; ++x)
        highest = std::max(highest, int(picture.GetSample(x, 0)));
    EXPECT_GT(highest, 1000);
    EXPECT_EQ(picture.GetSample(0, 0), 0);
}

// A level keeps only a few decoded tiles however many a picture reads; a
// tile it let go is read again from the file, the same as before.
TEST(TerrainFiles, DecodedTilesKeptStayBoundedAndADroppedTileReadsAlike)
{
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    constexpr int kLevel = 7;
    constexpr int kPixelsPerDegree = 600;
    constexpr int kTile = CTerrainTilesList::kTileSize;
    // From the coast to the Cascades' east side: 6 to 7 tiles wide and 2 to
    // 3 high, many more than a level keeps.
    const CChartRect area(-124.5, -119.5, 48.5, 47.0);
    const int width = static_cast<int>((area.GetEast() - area.GetWest()) * kPixelsPerDegree);
    const CChartCoordObject coords(area, RECT{0, 0, width, 120});
    CTAWSImage first(width, 120, true);
    ASSERT_TRUE(first.FillElevations(terrain, coords, kLevel));
    CMapTiles* tiles = terrain.GetTiles(kLevel);
    EXPECT_LE(tiles->GetCacheCount(), CTerrainTilesList::kKeptTilesPerLevel);

    // The north-west tile, read first, has gone; asked again it is the tile
    // a list that never let it go reads.
    const POINT corner = terrain.GetLevelCoords(kLevel)->PointToPixel(CChartPoint(area.GetNorth(), area.GetWest()));
    const int column = corner.x / kTile;
    const int row = corner.y / kTile;
    EXPECT_FALSE(tiles->IsCached(column, row));
    const CGDImage* again = tiles->GetTileImage(column, row, true);
    CTerrainTilesList fresh(qz::TerrainDataDir(), folders);
    const std::unique_ptr<CGDImage> reference(fresh.GetTiles(kLevel)->GetTileImage(column, row, false));
    ASSERT_TRUE(again && reference);
    ASSERT_EQ(again->GetWidth(), reference->GetWidth());
    ASSERT_EQ(again->GetHeight(), reference->GetHeight());
    int differing = 0;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            differing += again->GetPixel(x, y) != reference->GetPixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);

    // The same picture read again, its tiles read anew, has the same samples,
    // mountains among them.
    CTAWSImage second(width, 120, true);
    ASSERT_TRUE(second.FillElevations(terrain, coords, kLevel));
    int highest = 0;
    differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < width; ++x) {
            differing += first.GetSample(x, y) != second.GetSample(x, y) ? 1 : 0;
            highest = std::max(highest, int(first.GetSample(x, y)));
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(highest, 1500);
    EXPECT_LE(tiles->GetCacheCount(), CTerrainTilesList::kKeptTilesPerLevel);
}

TEST(TerrainFiles, WarningLayerBlendsOverTheMapWhereTerrainIsNear)
{
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    // Around Snoqualmie Pass at 1000 m: the ridges are red, the map elsewhere untouched.
    const CChartCoordObject coords(CChartRect(-121.5, -121.3, 47.5, 47.35), RECT{0, 0, 120, 90});
    CBuildTawsLayer layer(&terrain);
    layer.SetView(coords, 7);
    layer.Build();
    ASSERT_TRUE(layer.IsTerrainAvailable());
    CGDImage map(120, 90);
    map.FillAll(0x000000);
    layer.DrawBlend(map, 50, CElevation(1000, CElevation::Metres));
    const int halfRed = CountPixels(map, [](int pixel) { return NearRgb(pixel, 0x7F0000, 2); });
    const int untouched = CountPixels(map, [](int pixel) { return pixel == 0; });
    EXPECT_GT(halfRed, 100);
    EXPECT_GT(untouched, 0);
}

class TawsTile : public GLTest {};

TEST_F(TawsTile, RecolouredOnlyWhenTheAltitudeMovesMoreThan23Metres)
{
    UseMaster();
    CGDImage elevations(4, 4);
    elevations.FillAll(980);
    CTextureTawsTile tile;
    tile.SetImage(elevations, {48, -123}, {48, -122}, {47, -123}, {47, -122});
    EXPECT_EQ(tile.GetTexture(true), nullptr);

    const struct {
        int altitude;
        bool repainted;
        int color;
    } steps[] = {
        {1000, true, CTAWSImage::kRed},      {1023, false, CTAWSImage::kRed},  {977, false, CTAWSImage::kRed},
        {1024, true, CTAWSImage::kYellow},   {1001, false, CTAWSImage::kYellow}, {1000, true, CTAWSImage::kRed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.altitude);
        EXPECT_EQ(tile.UpdateTaws(step.altitude), step.repainted);
        ASSERT_NE(tile.GetTexture(true), nullptr);
        EXPECT_EQ(STexels(*tile.GetTexture(true)).Rgb(0, 0), std::uint32_t(step.color));
    }
    const STexels texels(*tile.GetTexture(true));
    EXPECT_EQ(texels.Rgb(0, 0), 0xFF0000u);
    EXPECT_NEAR(texels.Alpha(0, 0), 178, 2);
}

// A tile's texture holds the texels it draws, and a repainting for another
// altitude takes the new ones in place: a texture made anew each time is
// held beside the one a frame drew until the driver lets that go, a second
// texture for each of a page's score of tiles as the aircraft climbs. The
// texture tells it changed all the same, for the copies made of the map.
TEST_F(TawsTile, ATileHoldsOneTextureOfItsTexelsThroughItsRepaintings)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    UseMaster();
    constexpr int kTile = CTerrainTilesList::kTileSize;
    constexpr long kTexelBytes = long(kTile) * kTile * 4;
    CGDImage elevations(kTile, kTile);
    elevations.FillAll(980);
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<long>(heap.uordblks + heap.hblkhd);
    };
    // The first texture of the context also makes the driver's own records.
    CTextureTawsTile first;
    first.SetImage(elevations, {48, -123}, {48, -122}, {47, -123}, {47, -122});
    ASSERT_TRUE(first.UpdateTaws(1000));
    CTextureTawsTile tile;
    tile.SetImage(elevations, {48, -123}, {48, -122}, {47, -123}, {47, -122});
    const long before = heapInUse();
    ASSERT_TRUE(tile.UpdateTaws(1000));
    const long held = heapInUse() - before;
    EXPECT_GE(held, kTexelBytes);
    EXPECT_LT(held, kTexelBytes + kTexelBytes / 16);

    CSquareGLOb window;
    window.CreateContext(64, 64, true);
    for (const int altitude : {2000, 3000}) {
        SCOPED_TRACE(altitude);
        ASSERT_TRUE(window.BeginFrame());
        const std::uint64_t serial = tile.GetTexture(true)->GetSerial();
        const long repainting = heapInUse();
        ASSERT_TRUE(tile.UpdateTaws(altitude));
        EXPECT_LT(heapInUse() - repainting, kTexelBytes / 16);
        EXPECT_NE(tile.GetTexture(true)->GetSerial(), serial);
        window.DrawTexturedRect(*tile.GetTexture(true), {0, 0, 64, 64});
        delete window.EndFrame(true);
    }
}

// The tile keeps its elevations as numbers and lets its painted picture go;
// its texture is still, texel for texel, the warning picture of the
// elevations the terrain file holds: real ground in the Cascades, and ground
// by the Idaho line the data set does not know.
TEST_F(TawsTile, TexturePaintedFromTheKeptElevationsIsTheWarningPictureOfTheTile)
{
    UseMaster();
    DataSetFolders folders;
    CTerrainTilesList terrain(qz::TerrainDataDir(), folders);
    constexpr int kLevel = 7;
    constexpr int kTile = CTerrainTilesList::kTileSize;
    CMapTiles* tiles = terrain.GetTiles(kLevel);
    for (const CChartPoint& place : {CChartPoint(47.4245, -121.4135), CChartPoint(47.0, -116.1)}) {
        const POINT pixel = terrain.GetLevelCoords(kLevel)->PointToPixel(place);
        const std::unique_ptr<CGDImage> elevations(tiles->GetTileImage(pixel.x / kTile, pixel.y / kTile, false));
        ASSERT_TRUE(elevations);
        CTextureTawsTile tile;
        tile.SetImage(*elevations, {48, -123}, {48, -122}, {47, -123}, {47, -122});
        for (const int altitude : {1000, 2500}) {
            SCOPED_TRACE(altitude);
            ASSERT_TRUE(tile.UpdateTaws(altitude));
            CTAWSImage picture(elevations->GetWidth(), elevations->GetHeight(), false);
            picture.SetTransparentColor(CTAWSImage::kImageClearKey);
            picture.ColorTawsFromImage(*elevations, static_cast<std::int16_t>(altitude));
            EXPECT_GT(CountPixels(picture, [](int color) { return color != CTAWSImage::kImageClearKey; }), 1000);
            CGLTexture expected;
            expected.LoadFromImage(picture, CTextureTawsTile::kOpacity, false);
            EXPECT_TRUE(STexels(*tile.GetTexture(true)).rgba == STexels(expected).rgba);
        }
    }
}
