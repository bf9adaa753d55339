// A scanned chart: its index and registration, its five zoom levels, raw
// images built from its tiles, and indexes damaged in their sizes and counts.

#include "RasterChart.h"

#include "DataFileWriter.h"
#include "FileException.h"
#include "GDImage.h"
#include "MapTiles.h"
#include "RasterChartFixture.h"
#include "ScratchFolder.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The colour of the 100 x 100 block a full-size pixel lies in.
int BlockColour(int x, int y)
{
    return (x / 100) << 16 | (y / 100) << 8 | 0x40;
}

class RasterChart : public ScratchFolderTest {
protected:
    // The Seattle chart with its five levels, each level's pixels coloured
    // by the full-size block they show.
    void WriteSeattle(const SRasterIndex& index)
    {
        std::vector<std::unique_ptr<CGDImage>> levels;
        std::vector<const CGDImage*> pictures;
        for (int zoom = 0; zoom < 5; ++zoom) {
            auto picture = std::make_unique<CGDImage>(index.widths[zoom], index.heights[zoom]);
            for (int y = 0; y < picture->GetHeight(); ++y)
                for (int x = 0; x < picture->GetWidth(); ++x)
                    picture->SetPixel(x, y, BlockColour(x * 800 / picture->GetWidth(), y * 600 / picture->GetHeight()));
            pictures.push_back(picture.get());
            levels.push_back(std::move(picture));
        }
        WriteRasterChart(At("Sectionals/Pacific"), "Seattle", index, pictures);
    }

    std::unique_ptr<CRasterChart> LoadSeattle()
    {
        auto chart = std::make_unique<CRasterChart>();
        chart->Load(At("Sectionals/Pacific"), "Seattle", 1);
        return chart;
    }

    // An index of the first version: 400-pixel tiles and no name.
    std::unique_ptr<CRasterChart> LoadFirstVersionSeattle()
    {
        SRasterIndex index = NorthUpChartIndex("ignored", 48, -123);
        index.version = 1;
        index.tileSize = 400;
        WriteSeattle(index);
        return LoadSeattle();
    }
};

TEST_F(RasterChart, IndexGivesSizesNameAndConversionsAtEveryZoom)
{
    WriteSeattle(NorthUpChartIndex("Seattle SEC", 48, -123));
    const auto chart = LoadSeattle();
    EXPECT_EQ(chart->GetChartName(), "Seattle SEC");
    EXPECT_EQ(chart->GetPath(false), "Seattle.SED");
    EXPECT_EQ(chart->GetZoomFileName(2), At("Sectionals/Pacific") + "\\Seattle3.SED");
    EXPECT_EQ(chart->GetTileSize(), 100);
    EXPECT_EQ(chart->GetWidth(4), 50);
    EXPECT_EQ(chart->GetHeight(4), 38);
    EXPECT_EQ(chart->GetWest(), -123);
    EXPECT_EQ(chart->GetNorth(), 48);
    EXPECT_DOUBLE_EQ(chart->GetBoundsArea(), 1.0);
    EXPECT_NEAR(chart->GetPixelsPerNm(), 400 / 60.0, 0.05);

    const CChartPoint position(47.25, -122.25);
    const SImagePoint full = chart->GetGrid().PointToPixel(position);
    const SImagePoint atZoom0 = chart->PointToPixel(position, 0);
    EXPECT_EQ(atZoom0.x, full.x);
    EXPECT_EQ(atZoom0.y, full.y);
    const SImagePoint atZoom4 = chart->PointToPixel(position, 4);
    EXPECT_EQ(atZoom4.x, int(full.x / 800.0 * 50));
    EXPECT_EQ(atZoom4.y, int(full.y / 600.0 * 38));
    const CChartPoint back = chart->PixelToPoint({200, 200}, 0);
    EXPECT_DOUBLE_EQ(back.GetLatitude(), 47.5);
    EXPECT_DOUBLE_EQ(back.GetLongitude(), -122.5);
}

TEST_F(RasterChart, FirstIndexVersionHasDefaultTilesAndNoName)
{
    const auto chart = LoadFirstVersionSeattle();
    EXPECT_EQ(chart->GetTileSize(), 400);
    EXPECT_EQ(chart->GetChartName(), "[Unknown Raster Chart]");
}

TEST_F(RasterChart, RawImageIsPastedFromTilesAndWhiteOffTheChart)
{
    WriteSeattle(NorthUpChartIndex("Seattle SEC", 48, -123));
    const auto chart = LoadSeattle();
    // The left edge lies on a tile boundary; the right runs past the chart.
    const std::unique_ptr<CGDImage> image(chart->BuildRawImage(100, 50, 900, 250, 0));
    ASSERT_EQ(image->GetWidth(), 800);
    ASSERT_EQ(image->GetHeight(), 200);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{99, 49}, std::pair{100, 50}, std::pair{699, 199}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(image->GetPixel(x, y), BlockColour(x + 100, y + 50));
    }
    EXPECT_EQ(image->GetPixel(700, 0), 0xFFFFFF);
    EXPECT_EQ(image->GetPixel(799, 199), 0xFFFFFF);

    const std::unique_ptr<CGDImage> small(chart->BuildRawImage(0, 0, 100, 75, 2));
    EXPECT_EQ(small->GetPixel(60, 40), BlockColour(60 * 4, 40 * 4));
    chart->CloseTileFile(2);
    chart->CloseTileFile(3);   // never opened
    EXPECT_EQ(std::unique_ptr<CGDImage>(chart->GetTile(0, 0, 2)), nullptr);
}

// Builders on their threads ask for a zoom level's tile file together: one
// file is opened and every caller gets it.
TEST_F(RasterChart, TileFileOpenedOnceWhenAskedFromSeveralThreads)
{
    WriteSeattle(NorthUpChartIndex("Seattle SEC", 48, -123));
    const auto chart = LoadSeattle();
    for (int round = 0; round < 20; ++round) {
        std::vector<std::shared_ptr<CMapTiles>> files(4);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < files.size(); ++i)
            threads.emplace_back([&, i] { files[i] = chart->GetTileFile(1); });
        for (std::thread& thread : threads)
            thread.join();
        for (const std::shared_ptr<CMapTiles>& file : files)
            EXPECT_EQ(file, files.front());
        chart->CloseTileFile(1);
    }
}

// A build thread draws pictures of a zoom level while another thread works
// on the same chart: it draws too (the chart window on the main thread), or
// it leaves the chart and comes back (a builder panning across the chart's
// edge), which closes the level's file under the first one's feet. Every
// picture holds every tile of the level, right.
class RasterChartThreads : public RasterChart {
protected:
    // The whole of zoom level 1 (400 x 300, twelve tiles) is the full-size
    // picture at half size.
    static bool LevelOneIsWhole(CRasterChart& chart)
    {
        const std::unique_ptr<CGDImage> image(chart.BuildRawImage(0, 0, 400, 300, 1));
        for (int y = 10; y < 300; y += 50)
            for (int x = 10; x < 400; x += 50)
                if (image->GetPixel(x, y) != BlockColour(x * 2, y * 2))
                    return false;
        return true;
    }
};

TEST_F(RasterChartThreads, PicturesStayWholeWhileAnotherThreadDrawsOrClosesTheLevel)
{
    WriteSeattle(NorthUpChartIndex("Seattle SEC", 48, -123));
    const struct {
        const char* other;
        std::function<bool(CRasterChart&)> step;
    } cases[] = {
        {"draws the same level", [](CRasterChart& chart) { return LevelOneIsWhole(chart); }},
        {"leaves the chart and comes back",
         [](CRasterChart& chart) {
             chart.CloseTileFile(1);
             return chart.GetTileFile(1)->HasFile();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other);
        const auto chart = LoadSeattle();
        chart->GetTileFile(1);
        std::atomic<bool> done{false};
        std::atomic<int> otherFailures{0};
        std::thread other([&] {
            while (!done)
                otherFailures += c.step(*chart) ? 0 : 1;
        });
        int failures = 0;
        for (int round = 0; round < 300; ++round)
            failures += LevelOneIsWhole(*chart) ? 0 : 1;
        done = true;
        other.join();
        EXPECT_EQ(failures, 0);
        EXPECT_EQ(otherFailures, 0);
    }
}

// A chart of the first index version has no name of its own; the map build
// thread and the main thread ask for it at the same time.
TEST_F(RasterChartThreads, UnnamedChartAnswersOneNameToEveryThread)
{
    const auto chart = LoadFirstVersionSeattle();
    std::atomic<int> otherWrong{0};
    std::thread other([&] { otherWrong += chart->GetChartName() == "[Unknown Raster Chart]" ? 0 : 1; });
    const std::string name = chart->GetChartName();
    other.join();
    EXPECT_EQ(name, "[Unknown Raster Chart]");
    EXPECT_EQ(otherWrong, 0);
}

TEST_F(RasterChart, DamagedIndexIsNotLoaded)
{
    const Bytes content = RasterIndexContent(NorthUpChartIndex("Seattle SEC", 48, -123));
    const auto withInt = [&](std::size_t offset, std::int32_t value) {
        Bytes bytes = content;
        PutInt32(bytes, offset, value);
        return bytes;
    };
    const std::size_t gridCount = content.size() - 4 - 4 * 24 - 9 * 24 - 4;
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"cut inside the outline", Bytes(content.begin(), content.end() - 10)},
        {"cut inside the sizes", Bytes(content.begin(), content.begin() + 30)},
        {"grid count past the file", withInt(gridCount, 1000000)},
        {"negative grid count", withInt(gridCount, -1)},
        {"zero width", withInt(4 + 40, 0)},
        {"tile size 0", withInt(84, 0)},
        {"tile columns beyond reason", withInt(4, 1 << 30)},
        {"name length past the file", withInt(88, 1 << 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDataFile(At("Sectionals/Pacific/Seattle.SEI2"), c.bytes);
        CRasterChart chart;
        EXPECT_THROW(chart.Load(At("Sectionals/Pacific"), "Seattle", 1), CFileException);
    }
    CRasterChart missing;
    try {
        missing.Load(At("Nowhere"), "Seattle", 1);
        ADD_FAILURE() << "a missing index loaded";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(error.m_strFileName, At("Nowhere") + "\\Seattle.SEI2");
    }
}

} // namespace
