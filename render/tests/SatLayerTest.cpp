// The 3-D view's satellite picture: which tiles of a level it walks, where
// they land and how they are lightened.

#include "ChartPoint.h"
#include "GDImage.h"
#include "MapTiles.h"
#include "PixelBlock.h"
#include "SatLayer.h"
#include "ScratchFolder.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>


namespace {

class SatLayer : public ScratchFolderTest {
protected:
    // SatLevel6 with two tiles, each of one colour but for its top-left pixel.
    void WriteLevel6()
    {
        const std::filesystem::path folder = root / "US" / "US" / "Landsat";
        std::filesystem::create_directories(folder);
        const std::string raw = (folder / "raw").string();
        {
            CMapTiles file(raw, 90, 90, 512, 512, 0, 0);
            for (int column : {1, 2}) {
                CGDImage tile(512, 512);
                tile.FillAll(column == 1 ? 0x204080 : 0x806040);
                tile.SetPixel(488, 488, 0x000000);
                ASSERT_TRUE(file.WriteTileLossless(column, 1, tile));
            }
        }
        InstallDataFile(raw, folder / "SatLevel6.DAT");
    }

    static int Lightened(int color)
    {
        CGDImage pixel(1, 1);
        pixel.FillAll(color);
        pixel.BlendWithColor(70, 0xFFFFFF);
        return pixel.GetPixel(0, 0);
    }

    DataSetFolders folders;
};

} // namespace

TEST_F(SatLayer, TilesLandAtTheirOffsetsLightenedAndMissingOnesStayGrey)
{
    WriteLevel6();
    CSatLayer layer(root.string(), folders);
    layer.OpenLevel(6);
    layer.BuildImage({1000, 1000, 2024, 2024});
    const CGDImage& picture = *layer.GetImage();
    ASSERT_EQ(picture.GetWidth(), 1024);
    // Tile (1, 1) is pasted at (-488, -488): its pixel (488, 488) is the picture's first.
    EXPECT_EQ(picture.GetPixel(0, 0), Lightened(0x000000));
    EXPECT_EQ(picture.GetPixel(1, 1), Lightened(0x204080));
    EXPECT_EQ(picture.GetPixel(24, 0), Lightened(0x806040));
    EXPECT_EQ(picture.GetPixel(0, 24), Lightened(0x000000));
    EXPECT_EQ(picture.GetPixel(600, 0), Lightened(0x000000));
}

TEST(SatLevels, TileSidesGridsAndMappings)
{
    EXPECT_EQ(CSatLayer::TileSize(5), 400);
    EXPECT_EQ(CSatLayer::TileSize(6), 512);
    int columns = 0;
    int rows = 0;
    CChartCoordObject mapping;
    ASSERT_TRUE(CSatLayer::LevelGeometry(2, columns, rows, mapping));
    EXPECT_EQ(columns, 14);
    EXPECT_EQ(rows, 7);
    // The whole-world mapping of the coarse levels: 45 N, 90 W is (1350, 675) at level 2.
    const POINT p = mapping.PointToPixel(CChartPoint(45, -90));
    EXPECT_EQ(p.x, 1350);
    EXPECT_EQ(p.y, 675);
    ASSERT_TRUE(CSatLayer::LevelGeometry(9, columns, rows, mapping));
    EXPECT_EQ(mapping.GetPixelWidth(), 655104);
    EXPECT_FALSE(CSatLayer::LevelGeometry(10, columns, rows, mapping));
}

TEST_F(SatLayer, SaysWhetherThePictureHoldsAnyTile)
{
    WriteLevel6();
    struct Case { int level; RECT pixels; bool imagery; };
    const Case cases[] = {
        {6, {1000, 1000, 2024, 2024}, true},   // over the written tiles
        {6, {600, 600, 700, 700}, true},       // inside tile (1, 1)
        {6, {600, 100, 700, 200}, false},      // row 0 is empty; the walk's tile (1, 1) lands below the picture
        {6, {5000, 5000, 5512, 5512}, false},  // no tile written there
        {7, {1000, 1000, 2024, 2024}, false},  // no file for the level
        {1, {0, 0, 100, 100}, false},          // no such level
    };
    CSatLayer layer(root.string(), folders);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " from " << c.pixels.left);
        layer.OpenLevel(c.level);
        layer.BuildImage(c.pixels);
        EXPECT_EQ(layer.HasImagery(), c.imagery);
    }
}

// A picture is built from its tiles one at a time: the tiles read before
// were kept in a cache until the picture was done, and the last picture
// stayed until the new one was made, two pictures for a moment.
TEST_F(SatLayer, ABuildHoldsOnePictureAndOneTileAtATime)
{
    WriteLevel6();
    CSatLayer layer(root.string(), folders);
    layer.OpenLevel(6);
    layer.BuildImage({1000, 1000, 2024, 2024});
    const std::size_t before = PixelBlockBytesHeld();
    ResetPixelBlockPeak();
    layer.BuildImage({1000, 1000, 2024, 2024});
    EXPECT_TRUE(layer.HasImagery());
    EXPECT_EQ(PixelBlockBytesHeld(), before);
    EXPECT_LE(PixelBlockPeakBytes() - before, 512u * 512 * 4);
}
