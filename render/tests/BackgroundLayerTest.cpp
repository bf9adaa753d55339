// The picture backgrounds: which files each kind and zoom level read, where
// their tiles land, the relief from the terrain tiles, and how far a view
// may move before its picture is rebuilt.

#include "BackgroundLayer.h"
#include "BuildImageBase.h"
#include "DisplayMapPrefs.h"
#include "GDImage.h"
#include "MapTiles.h"
#include "MapTilesList.h"
#include "QzPaths.h"
#include "RendererGlobals.h"
#include "RgbColours.h"
#include "RotatedCoordSystem.h"
#include "ScratchFolder.h"
#include "TawsBackgroundLayer.h"
#include "TerrainFixture.h"
#include "TerrainTilesList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Tile (c, r) of a written file: each pixel pair along a row alternates
// between two colours that name the tile and the file.
int TileColor(int mark, int column, int row, int x)
{
    return mark << 16 | column << 8 | row << 1 | (x & 1);
}

class BackgroundLayer : public ScratchFolderTest {
protected:
    // Background file "Back<variant><level>.DAT" holding the listed tiles,
    // compact as the installed files hold them. With a key, the even pixels
    // take it.
    void WriteBackground(const std::string& variant, int level, int mark, const std::vector<POINT>& tiles,
                         int key = -1)
    {
        const std::filesystem::path folder = root / "US" / "US" / "Background";
        std::filesystem::create_directories(folder);
        const std::string raw = (folder / "raw").string();
        {
            CMapTiles file(raw, level, 0, 0);
            for (const POINT& tile : tiles) {
                CGDImage image(512, 512);
                for (int y = 0; y < 512; ++y)
                    for (int x = 0; x < 512; ++x)
                        image.SetPixel(x, y, key != -1 && x % 2 == 0 ? key : TileColor(mark, tile.x, tile.y, x));
                ASSERT_TRUE(file.WriteTileCompact(tile.x, tile.y, image));
            }
        }
        InstallDataFile(raw, folder / ("Back" + variant + std::to_string(level) + ".DAT"));
    }

    // Builds a width x height picture of the kind whose top-left world pixel is (left, top).
    CGDImage& Build(int kind, int zoom, int left, int top, int width, int height, CBackgroundLayer* layer = nullptr)
    {
        m_settings.SetBackground(kind);
        DropStore();
        m_store = std::make_unique<CMapTilesList>("TB", root.string(), m_folders);
        m_builder = std::make_unique<CBuildImageBase>(zoom, &m_settings, m_store.get(), root.string(), nullptr, true);
        if (layer)
            m_builder->SetBackgroundLayer(layer);
        m_builder->SetViewParams({0, 0, width, height}, left + width / 2, top + height / 2, 0);
        m_builder->Build();
        return *m_builder->GetMainImage();
    }

    ~BackgroundLayer() override { DropStore(); }
    // The store owns its tile sets; the builder reads them, so it goes first.
    void DropStore()
    {
        m_builder.reset();
        if (m_store)
            m_store->DeleteAll();
    }

    DataSetFolders m_folders;
    CDisplayMapPrefs m_settings{nullptr};
    std::unique_ptr<CMapTilesList> m_store;
    std::unique_ptr<CBuildImageBase> m_builder;
};

} // namespace

TEST_F(BackgroundLayer, EvenZoomLevelsDoubleTheLevelBelowAndZoomSixReadsItsOwn)
{
    WriteBackground("G", 7, 7, {{2, 1}, {3, 1}, {3, 0}});
    WriteBackground("G", 6, 6, {{3, 1}});
    // Zoom 8, light: tile (3, 1) of level 7 lands at (3072 - L, 1024 - T), each pixel a 2 x 2 block.
    const CGDImage& picture = Build(CBackgroundLayer::kLight, 8, 3072 - 100, 1024 - 50, 400, 300);
    EXPECT_EQ(picture.GetPixel(100, 50), TileColor(7, 3, 1, 0));
    EXPECT_EQ(picture.GetPixel(101, 51), TileColor(7, 3, 1, 0));
    EXPECT_EQ(picture.GetPixel(102, 50), TileColor(7, 3, 1, 1));
    EXPECT_EQ(picture.GetPixel(99, 50), TileColor(7, 2, 1, 1));
    EXPECT_EQ(picture.GetPixel(100, 49), TileColor(7, 3, 0, 0));

    const CGDImage& six = Build(CBackgroundLayer::kLight, 6, 3 * 512 - 10, 512, 40, 20);
    EXPECT_EQ(six.GetPixel(10, 0), TileColor(6, 3, 1, 0));
    EXPECT_EQ(six.GetPixel(11, 0), TileColor(6, 3, 1, 1));
    EXPECT_EQ(six.GetPixel(9, 0), kWhite);
}

TEST_F(BackgroundLayer, KindsChooseTheirFilesAndTheOverlay)
{
    WriteBackground("G", 5, 1, {{0, 0}});
    WriteBackground("B", 5, 2, {{0, 0}});
    WriteBackground("TW", 5, 3, {{0, 0}});
    WriteBackground("W", 5, 4, {{0, 0}}, CBackgroundLayer::kOverlayKey);
    const struct {
        int kind;
        int left;
        int right;
    } cases[] = {
        {CBackgroundLayer::kLight, TileColor(1, 0, 0, 0), TileColor(4, 0, 0, 1)},
        {CBackgroundLayer::kNone, TileColor(1, 0, 0, 0), TileColor(4, 0, 0, 1)},
        {CBackgroundLayer::kTerrain, TileColor(1, 0, 0, 0), TileColor(4, 0, 0, 1)},    // no "TB": "G"
        {CBackgroundLayer::kBrown, TileColor(2, 0, 0, 0), TileColor(2, 0, 0, 1)},       // never the overlay
        {CBackgroundLayer::kTaws, TileColor(3, 0, 0, 0), TileColor(4, 0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The overlay's even pixels are its key and let the picture below show.
        const CGDImage& picture = Build(c.kind, 5, 0, 0, 20, 10);
        EXPECT_EQ(picture.GetPixel(0, 0), c.left);
        EXPECT_EQ(picture.GetPixel(1, 0), c.right);
    }
}

TEST(BuildView, AViewMovesWithinItsMarginsBeforeARebuild)
{
    // A 640 x 480 client area with the map window's 200-pixel margins.
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder(5, &settings, nullptr, "", nullptr, true);
    builder.SetViewParams({0, 0, 1040, 880}, 40000, 20000, 0);
    builder.Build();
    ASSERT_EQ(builder.GetMainImage()->GetWidth(), 1040);
    ASSERT_EQ(builder.GetMainImage()->GetHeight(), 880);
    const RECT client{200, 200, 840, 680};
    EXPECT_FALSE(builder.IsRectOutsideImage({40000 + 150, 20000}, client));
    EXPECT_FALSE(builder.IsRectOutsideImage({40000 - 150, 20000}, client));
    EXPECT_TRUE(builder.IsRectOutsideImage({40000 + 250, 20000}, client));
    // Up and down the picture keeps 100 pixels of slack.
    EXPECT_FALSE(builder.IsRectOutsideImage({40000, 20000 - 100}, client));
    EXPECT_TRUE(builder.IsRectOutsideImage({40000, 20000 + 150}, client));
}

class ReliefLayer : public BackgroundLayer {
protected:
    void SetUp() override
    {
        BackgroundLayer::SetUp();
        m_terrain = std::make_unique<CTerrainTilesList>(qz::TerrainDataDir(), m_folders);
        g_pTerrainTiles = m_terrain.get();
    }
    void TearDown() override
    {
        g_pTerrainTiles = nullptr;
        BackgroundLayer::TearDown();
    }

    // The relief picture of the terrain kind around Snoqualmie Pass.
    CGDImage& BuildRelief(int zoom)
    {
        CRotatedCoordSystem projection;
        projection.SetZoomLevel(zoom, true);
        const POINT centre = projection.PointToPixel(CChartPoint(47.42, -121.41));
        return Build(CBackgroundLayer::kTerrain, zoom, centre.x - 100, centre.y - 80, 200, 160,
                     new CTawsBackgroundLayer);
    }

    // Whether every 2 x 2 block starting at even pixels is of one colour.
    static bool InBlocks(const CGDImage& picture)
    {
        for (int y = 0; y + 1 < picture.GetHeight(); y += 2)
            for (int x = 0; x + 1 < picture.GetWidth(); x += 2) {
                const int color = picture.GetPixel(x, y);
                if (picture.GetPixel(x + 1, y) != color || picture.GetPixel(x, y + 1) != color
                    || picture.GetPixel(x + 1, y + 1) != color)
                    return false;
            }
        return true;
    }

    std::unique_ptr<CTerrainTilesList> m_terrain;
};

TEST_F(ReliefLayer, TerrainKindsShowReliefAtZoomSixToEightInBlocksAtEight)
{
    WriteBackground("W", 7, 4, {{0, 0}});
    const CGDImage& eight = BuildRelief(8);
    EXPECT_TRUE(InBlocks(eight));
    EXPECT_NE(eight.GetPixel(0, 0), eight.GetPixel(199, 159));
    EXPECT_NE(eight.GetPixel(0, 0), kWhite);

    const CGDImage& seven = BuildRelief(7);
    EXPECT_FALSE(InBlocks(seven));
    EXPECT_NE(seven.GetPixel(100, 80), kWhite);
}

// One installed "G" file serves both maps: the light background shows it
// whole, and over the computed relief its roads and towns show while its
// paper lets the relief through.
TEST_F(ReliefLayer, OneGeneralFileGivesTheLightMapAndTheFeaturesOverTheRelief)
{
    CRotatedCoordSystem projection;
    projection.SetZoomLevel(7, true);
    const POINT centre = projection.PointToPixel(CChartPoint(47.42, -121.41));
    const POINT tile{centre.x / 512, centre.y / 512};
    WriteBackground("G", 7, 7, {tile}, CBackgroundLayer::kPaperColor);
    const int left = centre.x - 100, top = centre.y - 80;
    // Near the middle the picture lies on that tile; its even pixels are paper.
    const int paperX = 100 + (left + 100) % 2;
    const int feature = TileColor(7, tile.x, tile.y, 1);

    const CGDImage& light = Build(CBackgroundLayer::kLight, 7, left, top, 200, 160);
    for (const int y : {70, 80, 90}) {
        EXPECT_EQ(light.GetPixel(paperX, y), CBackgroundLayer::kPaperColor) << y;
        EXPECT_EQ(light.GetPixel(paperX + 1, y), feature) << y;
    }

    const CGDImage& relief = Build(CBackgroundLayer::kTerrain, 7, left, top, 200, 160, new CTawsBackgroundLayer);
    for (const int y : {70, 80, 90}) {
        EXPECT_EQ(relief.GetPixel(paperX + 1, y), feature) << y;
        const int ground = relief.GetPixel(paperX, y);
        EXPECT_NE(ground, CBackgroundLayer::kPaperColor) << y;
        EXPECT_NE(ground, kWhite) << y;
        EXPECT_NE(ground, feature) << y;
    }
}
