// The OpenGL map's background tiles: file and level choice by kind and zoom,
// terrain detail and TAWS tiles from the sample region's terrain, reuse of
// the tiles still in view, and the notice when terrain is missing.

#include "ActiveReceiverFixture.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "ChartGlobals.h"
#include "ChartPoint.h"
#include "CoordSystem.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "MapTiles.h"
#include "MapTilesList.h"
#include "MapWindowFixture.h"
#include "OGLBackgroundLayer.h"
#include "OGLImage.h"
#include "PixelBlock.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "SatLayer.h"
#include "ScratchFolder.h"
#include "TerrainFixture.h"
#include "TerrainTilesList.h"
#include "TextureDetailTerrainTile.h"
#include "TextureTawsTile.h"
#include "ViewCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class OGLBackground : public testing::Test {
protected:
    void SetUp() override { g_pTerrainTiles = &m_files.terrain; }
    void TearDown() override
    {
        g_pTerrainTiles = nullptr;
        for (CTextureTileList* list : {static_cast<CTextureTileList*>(&m_renderer.GetBackgroundTiles()),
                                       &m_renderer.GetChartTiles(), &m_renderer.GetOverlayTiles(),
                                       &m_renderer.GetTawsTiles()})
            list->DeleteAll();
    }

    // One build of the kind over Seattle at the zoom level, then the sweep.
    void BuildAt(int kind, int zoom, CMapTilesList* store = nullptr)
    {
        m_settings.SetBackground(kind);
        CBuildImageBase builder(zoom, &m_settings, store ? store : &m_files.store, qz::TerrainDataDir(), nullptr, false);
        builder.SetRenderer(&m_renderer);
        const POINT centre = builder.GetProjection()->PointToPixel(m_centre);
        builder.SetViewParams({0, 0, 1040, 880}, centre.x, centre.y, 0);
        builder.Build();
        for (CTextureTileList* list : {static_cast<CTextureTileList*>(&m_renderer.GetBackgroundTiles()),
                                       &m_renderer.GetTawsTiles()})
            list->RemoveUnused();
    }

    static std::set<CTextureTile*> Tiles(CTextureTileList& list)
    {
        std::set<CTextureTile*> tiles;
        for (int i = 0; i < list.GetSize(); ++i)
            tiles.insert(list.TileAt(i));
        return tiles;
    }

    // A data root whose "G" file at level 7 holds paper tiles with a black
    // square, around the view's centre; removed by the caller.
    std::filesystem::path InstallLightTiles(const char* name)
    {
        const std::filesystem::path root = MakeScratchFolder(name);
        const std::filesystem::path folder = root / "US" / "US" / "Background";
        std::filesystem::create_directories(folder);
        {
            CCoordSystem mapping;
            mapping.SetZoomLevel(7, true);
            const POINT centre = mapping.PointToPixel(m_centre);
            CMapTiles file((folder / "raw").string(), 7, 0, 0);
            CGDImage paper(512, 512);
            paper.FillAll(0xF9F5D4);
            paper.DrawRectangle({200, 200, 300, 300}, 0x000000, true);
            // The block WriteTileCompact writes, made once for all 81 cells:
            // encoding it for each took most of the test's time.
            const ImageBytes block = COGLImage(paper, true, 100).EncodeCompactReduced();
            for (int column = centre.x / 512 - 4; column <= centre.x / 512 + 4; ++column)
                for (int row = centre.y / 512 - 4; row <= centre.y / 512 + 4; ++row)
                    EXPECT_TRUE(file.WriteTileData(column, row, block.data(), block.size()));
        }
        InstallDataFile(folder / "raw", folder / "BackG7.DAT");
        return root;
    }

    // Level 8 imagery, every tile around Seattle; removed by the caller.
    std::filesystem::path InstallSatelliteLevel8(const char* name)
    {
        const std::filesystem::path root = MakeScratchFolder(name);
        const std::filesystem::path folder = root / "US" / "US" / "Landsat";
        std::filesystem::create_directories(folder);
        int columns = 0;
        int rows = 0;
        CChartCoordObject mapping;
        EXPECT_TRUE(CSatLayer::LevelGeometry(8, columns, rows, mapping));
        const POINT seattle = mapping.PointToPixel(m_centre);
        {
            CMapTiles file((folder / "raw").string(), columns, rows, 512, 512, 0, 0);
            CGDImage tile(512, 512);
            tile.FillAll(0x336699);
            for (int row = seattle.y / 512 - 3; row <= seattle.y / 512 + 3; ++row)
                for (int column = seattle.x / 512 - 3; column <= seattle.x / 512 + 3; ++column)
                    EXPECT_TRUE(file.WriteTileLossless(column, row, tile));
        }
        InstallDataFile(folder / "raw", folder / "SatLevel8.DAT");
        return root;
    }

    // A satellite map's builder over Seattle at zoom level 7, not yet built.
    std::unique_ptr<CBuildImageBase> SatelliteBuilder(CMapTilesList& store, const std::filesystem::path& root)
    {
        m_settings.SetBackground(13);
        auto builder = std::make_unique<CBuildImageBase>(7, &m_settings, &store, root.string(), nullptr, false);
        builder->SetRenderer(&m_renderer);
        const POINT centre = builder->GetProjection()->PointToPixel(m_centre);
        builder->SetViewParams({0, 0, 1040, 880}, centre.x, centre.y, 0);
        builder->SetCenterPoint(m_centre);
        return builder;
    }

    CChartPoint m_centre{47.45, -122.3};
    SSampleMapFiles m_files;
    CDisplayMapPrefs m_settings{nullptr};
    CFinalDraw m_renderer;
};

} // namespace

TEST(OGLBackgroundFiles, LevelsByKindAndZoom)
{
    const struct {
        int kind;
        int zoom;
        const char* suffix;
        int level;
    } cases[] = {
        {1, 4, "TB", 5}, {1, 5, "TB", 5}, {1, 6, "TB", 5}, {1, 7, "G", 7}, {5, 9, "G", 7},
        {3, 1, "B", 1},  {3, 3, "B", 3},  {3, 10, "B", 7}, {2, 3, "G", 4}, {2, 11, "G", 7},
        {13, 4, "G", 5}, {0, 4, "", 5},   {6, 2, "", 3},
    };
    for (const auto& c : cases) {
        std::string suffix;
        int level = 0;
        COGLBackgroundLayer::ChooseFile(c.kind, c.zoom + 1, suffix, level);
        EXPECT_EQ(suffix, c.suffix) << c.kind << " at zoom " << c.zoom;
        EXPECT_EQ(level, c.level) << c.kind << " at zoom " << c.zoom;
    }
    EXPECT_EQ(COGLBackgroundLayer::OverlayLevel(1), 2);
    EXPECT_EQ(COGLBackgroundLayer::OverlayLevel(2), 4);
    EXPECT_EQ(COGLBackgroundLayer::OverlayLevel(12), 14);
    EXPECT_EQ(COGLBackgroundLayer::TawsLevel(1), 2);
    EXPECT_EQ(COGLBackgroundLayer::TawsLevel(9), 7);
    EXPECT_EQ(COGLBackgroundLayer::SatelliteLevel(1), 2);
    EXPECT_EQ(COGLBackgroundLayer::SatelliteLevel(7), 8);
    EXPECT_EQ(COGLBackgroundLayer::SatelliteLevel(10), 9);
}

TEST_F(OGLBackground, TawsKindMakesTawsTilesOnceAndKeepsThemWhileInView)
{
    BuildAt(5, 6);
    const std::set<CTextureTile*> first = Tiles(m_renderer.GetTawsTiles());
    ASSERT_FALSE(first.empty());
    for (CTextureTile* tile : first) {
        EXPECT_NE(dynamic_cast<CTextureTawsTile*>(tile), nullptr);
        EXPECT_EQ(tile->GetLevel(), 7);
        EXPECT_EQ(tile->GetKind(), 5);
    }
    EXPECT_FALSE(m_renderer.IsTerrainUnavailable());
    BuildAt(5, 6);
    EXPECT_EQ(Tiles(m_renderer.GetTawsTiles()), first);
    // Another kind leaves them for the sweep.
    BuildAt(2, 6);
    EXPECT_EQ(m_renderer.GetTawsTiles().GetSize(), 0);
}

TEST_F(OGLBackground, TerrainKindAboveZoomSixShowsDetailTerrain)
{
    // The relief of level 7, with the light map's level-7 features over it.
    BuildAt(1, 7);
    CTextureTileList& tiles = m_renderer.GetBackgroundTiles();
    const auto detailTiles = [&] {
        int count = 0;
        for (int i = 0; i < tiles.GetSize(); ++i)
            count += dynamic_cast<CTextureDetailTerrainTile*>(tiles.TileAt(i)) != nullptr;
        return count;
    };
    EXPECT_GT(detailTiles(), 0);
    for (int i = 0; i < tiles.GetSize(); ++i) {
        EXPECT_EQ(tiles.TileAt(i)->GetLevel(), 7);
        if (!dynamic_cast<CTextureDetailTerrainTile*>(tiles.TileAt(i))) {
            EXPECT_GT(tiles.TileAt(i)->GetKind(), 100) << "a light tile over the relief";
        }
    }
    // At zoom 6 and below the terrain kind has no detail tiles: the prepared files only.
    BuildAt(1, 5);
    EXPECT_EQ(detailTiles(), 0);
    EXPECT_GT(tiles.GetSize(), 0);
    for (int i = 0; i < tiles.GetSize(); ++i)
        EXPECT_EQ(tiles.TileAt(i)->GetLevel(), 5) << "the terrain base of level 5";
}

// The "G" picture lies over the terrain with its paper clear, and under
// nothing with its paper shown: switching between the terrain and light
// backgrounds never takes the one tile for the other, nor leaves the opaque
// one over the relief.
TEST_F(OGLBackground, LightTilesOverTheTerrainAndOfTheLightBackgroundStayApart)
{
    const std::filesystem::path root = InstallLightTiles("qz-ogl-light");
    CMapTilesList store{"TB", root.string() + "/", m_files.folders};
    const auto paperTiles = [this] {
        std::set<CTextureTile*> tiles;
        for (CTextureTile* tile : Tiles(m_renderer.GetBackgroundTiles()))
            if (!dynamic_cast<CTextureDetailTerrainTile*>(tile))
                tiles.insert(tile);
        return tiles;
    };

    BuildAt(2, 7, &store);
    const std::set<CTextureTile*> light = paperTiles();
    ASSERT_FALSE(light.empty());
    BuildAt(1, 7, &store);
    const std::set<CTextureTile*> overTerrain = paperTiles();
    ASSERT_FALSE(overTerrain.empty());
    for (CTextureTile* tile : overTerrain)
        EXPECT_EQ(light.count(tile), 0u) << "an opaque light tile over the relief";
    // Found again, not made again, when no terrain tile is new.
    BuildAt(1, 7, &store);
    EXPECT_EQ(paperTiles(), overTerrain);
    BuildAt(2, 7, &store);
    for (CTextureTile* tile : paperTiles())
        EXPECT_EQ(overTerrain.count(tile), 0u) << "a see-through tile on the light background";
    RemoveScratchFolder(root);
}

// Panning brings new terrain tiles into a list that already holds the paper
// of the view before: the map features must stay drawn over the relief.
TEST_F(OGLBackground, TerrainTilesOfAPanStayUnderTheMapFeatures)
{
    const std::filesystem::path root = InstallLightTiles("qz-ogl-pan");
    CMapTilesList store{"TB", root.string() + "/", m_files.folders};
    BuildAt(1, 7, &store);
    m_centre = CChartPoint(47.45, -121.3);
    BuildAt(1, 7, &store);
    CTextureVectorTileList& tiles = m_renderer.GetBackgroundTiles();
    int lastTerrain = -1;
    int firstPaper = tiles.GetSize();
    for (int i = 0; i < tiles.GetSize(); ++i) {
        if (dynamic_cast<CTextureDetailTerrainTile*>(tiles.TileAt(i)))
            lastTerrain = i;
        else
            firstPaper = std::min(firstPaper, i);
    }
    ASSERT_GE(lastTerrain, 0);
    ASSERT_LT(firstPaper, tiles.GetSize());
    EXPECT_LT(lastTerrain, firstPaper) << "a terrain tile drawn over the map's paper tiles";
    RemoveScratchFolder(root);
}

TEST_F(OGLBackground, SatelliteKindMakesAFreshSetOfItsLevelsTilesAtEveryBuild)
{
    const std::filesystem::path scratch = InstallSatelliteLevel8("qz-sat");
    CMapTilesList store("TB", scratch.string(), m_files.folders);

    const auto build = [&] {
        const std::unique_ptr<CBuildImageBase> builder = SatelliteBuilder(store, scratch);
        builder->Build();
        m_renderer.GetChartTiles().RemoveUnused();
        return Tiles(m_renderer.GetChartTiles());
    };
    const std::set<CTextureTile*> first = build();
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(m_renderer.IsSatelliteUnavailable());
    for (CTextureTile* tile : first)
        EXPECT_EQ(tile->GetKind(), 13);
    const std::set<CTextureTile*> second = build();
    EXPECT_EQ(second.size(), first.size());
    for (CTextureTile* tile : second)
        EXPECT_EQ(first.count(tile), 0u);
    RemoveScratchFolder(scratch);
}

// The pass hands each decoded tile to its texture tile, which keeps it in
// GL form: a cache of the decoded tiles beside them held every tile of the
// view twice, some 20 MB of a page's zoom, until the pass was over.
TEST_F(OGLBackground, ASatelliteBuildHoldsEachTileOnce)
{
    const std::filesystem::path scratch = InstallSatelliteLevel8("qz-sat-once");
    CMapTilesList store("TB", scratch.string(), m_files.folders);
    const std::unique_ptr<CBuildImageBase> builder = SatelliteBuilder(store, scratch);
    constexpr std::size_t kTileBytes = 512 * 512 * 4;
    const std::size_t before = PixelBlockBytesHeld();
    ResetPixelBlockPeak();
    ASSERT_TRUE(COGLBackgroundLayer().BuildSatelliteTiles(*builder));
    const std::size_t tiles = m_renderer.GetChartTiles().GetSize();
    EXPECT_GT(tiles, 4u);
    EXPECT_EQ(PixelBlockBytesHeld() - before, tiles * kTileBytes);
    // Beside the tiles' own pictures, the one tile being read.
    EXPECT_LE(PixelBlockPeakBytes() - PixelBlockBytesHeld(), kTileBytes);
    RemoveScratchFolder(scratch);
}

TEST_F(OGLBackground, MissingTerrainIsSaidOnTheMap)
{
    CTerrainTilesList missing("/nonexistent-data-root", m_files.folders);
    g_pTerrainTiles = &missing;
    BuildAt(5, 6);
    EXPECT_EQ(m_renderer.GetTawsTiles().GetSize(), 0);
    EXPECT_TRUE(m_renderer.IsTerrainUnavailable());
    BuildAt(2, 6);
    EXPECT_FALSE(m_renderer.IsTerrainUnavailable());
}

// The sample data's relief and background pictures cover its region only:
// beyond it a terrain map has nothing to show at any level, and the black
// map says so rather than passing for ground with nothing on it.
TEST_F(OGLBackground, ATerrainMapWithNothingToShowSaysSo)
{
    const CChartPoint beyond(40.0, -100.0);
    const struct {
        int kind;
        int zoom;
        CChartPoint centre;
        bool unavailable;
    } cases[] = {
        {1, 3, m_centre, false}, {1, 6, m_centre, false}, {1, 8, m_centre, false},
        {1, 3, beyond, true},    {1, 6, beyond, true},    {1, 8, beyond, true},
        {2, 3, beyond, false},    // a light map is no terrain map
    };
    for (const auto& c : cases) {
        m_centre = c.centre;
        BuildAt(c.kind, c.zoom);
        EXPECT_EQ(m_renderer.IsTerrainUnavailable(), c.unavailable) << "kind " << c.kind << " at zoom " << c.zoom;
        if (!c.unavailable && c.kind == 1) {
            EXPECT_GT(m_renderer.GetBackgroundTiles().GetSize(), 0) << "zoom " << c.zoom;
        }
    }
}

TEST_F(OGLBackground, MissingSatelliteImageryIsSaidOnTheMap)
{
    // The sample data holds no satellite files.
    BuildAt(13, 6);
    EXPECT_EQ(m_renderer.GetChartTiles().GetSize(), 0);
    EXPECT_TRUE(m_renderer.IsSatelliteUnavailable());
    BuildAt(2, 6);
    EXPECT_FALSE(m_renderer.IsSatelliteUnavailable());
}

namespace {

// The planner's map window over the sample region's terrain and background
// pictures and the sample sectional, built with margins as the map window
// builds, the receiver's preferences turning the map.
class OGLBackgroundCover : public ActiveReceiverTest {
protected:
    void SetUp() override
    {
        ActiveReceiverTest::SetUp();
        g_pTerrainTiles = &m_files.terrain;
        m_charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
        theRasterList = &m_charts;
    }
    void TearDown() override
    {
        theRasterList = nullptr;
        g_pTerrainTiles = nullptr;
        ActiveReceiverTest::TearDown();
    }

    SSampleMapFiles m_files;
    CRasterList m_charts;
};

} // namespace

// A tile whose picture the driver refuses (a damaged file's, wider than any
// texture) shows as a tile that could not be read: the ground black and
// said so, never a white box. Beyond the sample region no file's tile lies
// under the window's own.
TEST_F(OGLBackgroundCover, ATileTheDriverRefusesShowsAsOneNotRead)
{
    constexpr SIZE kWindow{300, 200};
    const CChartPoint beyondTheRegion(40.0, -100.0);
    UseMaster();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    const struct {
        const char* what;
        int width;
        bool shown;
    } tiles[] = {
        {"a picture the driver takes", 4, true},
        {"a picture wider than it takes", largest * 2, false},
    };
    const STextCache cache;
    for (const auto& c : tiles) {
        SCOPED_TRACE(c.what);
        CFinalDraw renderer;
        CDisplayMapPrefs settings(nullptr);
        settings.SetBackground(2);
        CBuildImageBase builder(5, &settings, &m_files.store, qz::TerrainDataDir(), nullptr, false);
        BuildWindowOver(renderer, builder, kWindow.cx, kWindow.cy, beyondTheRegion);
        auto* picture = new COGLImage(c.width, 4);
        picture->SetAlpha(255);
        picture->FillAll(static_cast<int>(0xFF00FF00));   // opaque green in texture order
        auto* tile = new CTextureTile;
        tile->SetGLImage(picture, builder.PixelToPoint({-10, -10}), builder.PixelToPoint({kWindow.cx + 10, -10}),
                         builder.PixelToPoint({-10, kWindow.cy + 10}),
                         builder.PixelToPoint({kWindow.cx + 10, kWindow.cy + 10}));
        renderer.AddBackgroundTile(tile);
        const std::unique_ptr<CGDImage> frame = FrameCopy(renderer, builder, settings, kWindow, beyondTheRegion);
        ASSERT_EQ(frame->GetWidth(), kWindow.cx);
        EXPECT_EQ(frame->GetPixel(kWindow.cx / 2, kWindow.cy / 2) & 0xFFFFFF, c.shown ? 0x00FF00 : 0);
        EXPECT_EQ(renderer.GetCoverNotices(),
                  c.shown ? std::vector<std::string>{} : std::vector<std::string>{viewcoverage::kNoMapDataText});
        renderer.ReleaseLocked();
    }
}

// Beyond the sample region's pictures the map is black: the frame says so
// where the window shows some of it, judged at the window's own places as
// the frame shows them, never in the build's margins, turned with the map,
// moved on past its build. Where the build's view reaches the black but the
// window does not, it says nothing.
TEST_F(OGLBackgroundCover, WhereThePicturesLeaveTheWindowBlackTheFrameSaysSo)
{
    constexpr SIZE kWindow{1380, 660};
    constexpr int kMargin = 300;
    const CChartPoint seattle(47.45, -122.3);
    const CChartPoint spokane(47.62, -117.53);
    const std::string black = viewcoverage::kNoMapDataText;
    const std::string noSectional = "NO SECTIONAL CHART COVERS THIS VIEW";
    const struct {
        const char* what;
        int kind, zoom;
        CChartPoint centre;
        // The window's middle shown so many pixels east of the build's.
        int shownEast;
        double turnDeg;
        std::vector<std::string> notices;
    } cases[] = {
        {"terrain, the margins beyond the region", 1, 5, seattle, 0, 0, {}},
        {"terrain, wide", 1, 2, seattle, 0, 0, {black}},
        {"light, turned: its corners reach past the region", 2, 5, seattle, 0, 60, {black}},
        {"light, turned: the square about it reaches past the region", 2, 5, seattle, 0, 90, {}},
        {"brown, wide", 3, 4, seattle, 0, 0, {black}},
        {"terrain, moved past the build toward the region's edge", 1, 5, seattle, -600, 0, {black}},
        {"terrain warning, which tells its own unknown ground", 5, 2, seattle, 0, 0, {}},
        {"sectional, wide", 8, 2, seattle, 0, 0, {"NO SECTIONAL CHART COVERS PART OF THIS VIEW", black}},
        {"sectional, beyond the sample chart", 8, 7, spokane, 0, 0, {noSectional}},
        {"sectional, beyond the sample chart, turned", 8, 7, spokane, 0, 45, {noSectional}},
        {"sectional, beyond the sample chart and the region", 8, 6, spokane, 0, 0, {noSectional, black}},
    };
    const STextCache cache;
    Prefs().SetOrientation(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().SetCourse(c.turnDeg);
        const auto [frame, notices] = CoverageFrame(c.kind, c.zoom, &m_files.store, qz::TerrainDataDir(), kWindow, kMargin,
                                                    c.turnDeg != 0, c.centre, {0, 0}, c.shownEast);
        ASSERT_TRUE(frame && frame->GetWidth() == kWindow.cx);
        EXPECT_EQ(notices, c.notices);
        // The terrain warning map's own notices and colours aside, the
        // notices are all the red, and only the ground beyond the pictures
        // is black.
        if (c.kind == 5)
            continue;
        const int lines = static_cast<int>(c.notices.size());
        EXPECT_EQ(NoticeRedPixels(*frame, std::max(lines, 1)) > 20 * lines, lines > 0);
        const bool blackSaid = std::find(c.notices.begin(), c.notices.end(), black) != c.notices.end();
        EXPECT_EQ(BlackPixelsBesideNotices(*frame, lines) > 0, blackSaid) << BlackPixelsBesideNotices(*frame, lines);
    }
}
