// The OpenGL map over scanned charts: zoom index and chart type by kind and
// scale, the tiles of the view made once and found again, the collar cut
// away at the outline, foreign charts under US ones, and the sample
// sectional drawn in a frame.

#include "ActiveReceiverFixture.h"
#include "BackgroundKinds.h"
#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "GLTestFixture.h"
#include "MapWindowFixture.h"
#include "OGLBackgroundLayer.h"
#include "OGLImage.h"
#include "QzPaths.h"
#include "RasterChart.h"
#include "RasterChartFixture.h"
#include "RasterList.h"
#include "RasterTileMask.h"
#include "RotatedCoordSystem.h"
#include "ScratchFolder.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kChartColour = 0x336699;
constexpr int kSectionalKind = BackgroundKind::kSectional;

// The chart of the index, every level one colour, but for a black square
// (ground the scan holds nothing of) where given, in full-size pixels.
void WriteOneColourChart(const std::string& folder, const SRasterIndex& index, const RECT* black = nullptr)
{
    std::vector<std::unique_ptr<CGDImage>> levels;
    std::vector<const CGDImage*> pictures;
    for (int zoom = 0; zoom < 5; ++zoom) {
        levels.push_back(std::make_unique<CGDImage>(index.widths[zoom], index.heights[zoom]));
        levels.back()->FillAll(kChartColour);
        if (black)
            levels.back()->DrawRectangle(
                {black->left >> zoom, black->top >> zoom, black->right >> zoom, black->bottom >> zoom}, 0x000000, true);
        pictures.push_back(levels.back().get());
    }
    WriteRasterChart(folder, index.name, index, pictures);
}

// A north-up chart of one degree from 48 N 123 W (about 6.7 full-size
// pixels a nautical mile), every level one colour.
void WriteChart(const std::string& folder, const std::string& name)
{
    WriteOneColourChart(folder, NorthUpChartIndex(name, 48, -123));
}

// A north-up chart of eight degrees from 50 N 126 W, 100 full-size pixels
// a degree in tiles of a degree, its outline a fifth of a degree inside; a
// black square about 47 N 120.5 W.
void WriteWideChart(const std::string& folder, const std::string& name)
{
    SRasterIndex index;
    index.name = name;
    index.tileSize = 100;
    index.widths = {800, 400, 200, 100, 50};
    index.heights = {800, 400, 200, 100, 50};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            index.grid.push_back({column * 400, row * 400, 50.0 - row * 4, -126.0 + column * 4});
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{780, 20}, std::pair{780, 780}, std::pair{20, 780}})
        index.outline.push_back({x, y, 50 - y / 100.0, -126 + x / 100.0});
    const RECT black{530, 280, 570, 320};
    WriteOneColourChart(folder, index, &black);
}

class OGLRaster : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        WriteChart(At("US/Sectionals"), "Seattle");
        m_charts.LoadCharts(FolderAt(""));
        theRasterList = &m_charts;
    }
    void TearDown() override
    {
        theRasterList = nullptr;
        m_renderer.GetBackgroundTiles().DeleteAll();
        m_renderer.GetChartTiles().DeleteAll();
        ScratchFolderTest::TearDown();
    }

    // One build of the kind about the centre at the zoom level, then the sweep.
    std::set<CTextureTile*> BuildAt(int kind, int zoom, const CChartPoint& centre)
    {
        m_settings.SetBackground(kind);
        m_builder = std::make_unique<CBuildImageBase>(zoom, &m_settings, nullptr, "", nullptr, false);
        m_builder->SetRenderer(&m_renderer);
        const POINT pixel = m_builder->GetProjection()->PointToPixel(centre);
        m_builder->SetViewParams({0, 0, 300, 200}, pixel.x, pixel.y, 0);
        m_builder->SetCenterPoint(centre);
        m_builder->Build();
        CTextureTileList& tiles = m_renderer.GetChartTiles();
        tiles.RemoveUnused();
        std::set<CTextureTile*> made;
        for (int i = 0; i < tiles.GetSize(); ++i)
            made.insert(tiles.TileAt(i));
        return made;
    }

    CRasterChart* ChartNamed(const std::string& name) const
    {
        for (int i = 0; i < m_charts.GetSize(); ++i)
            if (m_charts.GetAt(i).GetChart()->GetPath(false) == name + ".SED")
                return m_charts.GetAt(i).GetChart();
        return nullptr;
    }

    CRasterList m_charts;
    CDisplayMapPrefs m_settings{nullptr};
    CFinalDraw m_renderer;
    std::unique_ptr<CBuildImageBase> m_builder;
};

} // namespace

TEST(OGLRasterKinds, ChartTypeAndZoomIndexByKindScaleAndZoom)
{
    const std::pair<int, int> types[] = {{8, 0}, {9, 1}, {10, 4}, {11, 2}, {12, 3}, {13, -1}, {14, -1}, {5, -1}};
    for (const auto& [kind, type] : types)
        EXPECT_EQ(COGLBackgroundLayer::RasterChartType(kind), type) << kind;
    for (int kind = 0; kind <= 15; ++kind)
        EXPECT_EQ(COGLBackgroundLayer::IsRasterKind(kind), (kind >= 8 && kind <= 12) || kind > 13) << kind;

    const struct {
        double pixelsPerNm;
        int zoom;
        int index;
    } cases[] = {
        {1.5, 3, 0},  {1.5, 2, 1},  {1.5, 1, 2},  {1.5, 0, 3},  {1.5, -4, 3}, {2, 6, 0},   {5, 5, 1},
        {5, 4, 1},    {9.9, 3, 2},  {2, 2, 3},    {2, 1, 4},    {10, 5, 0},   {16, 4, 1},  {19.9, 3, 2},
        {10, 2, 3},   {10, 1, 4},   {20, 6, 0},   {39.9, 5, 1}, {20, 4, 2},   {20, 3, 3},  {30, 2, 4},
        {40, 7, 0},   {45, 6, 1},   {45, 5, 2},   {400, 4, 3},  {40, 3, 4},   {45, 12, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COGLBackgroundLayer::RasterZoomIndex(c.pixelsPerNm, c.zoom), c.index)
            << c.pixelsPerNm << " px/nm at zoom " << c.zoom;
}

TEST_F(OGLRaster, SectionalKindMakesTheTilesUnderTheViewOnceAndFindsThemAgain)
{
    const CChartPoint centre(47.5, -122.5);
    const std::set<CTextureTile*> first = BuildAt(kSectionalKind, 7, centre);
    ASSERT_FALSE(first.empty());
    const CRasterChart* chart = ChartNamed("Seattle");
    ASSERT_NE(chart, nullptr);
    // Exactly the cells of the full-size scan that the view's area touches.
    const CChartRect view = m_builder->GetViewChartRect();
    const SImagePoint northWest = chart->PointToPixel(CChartPoint(view.GetNorth(), view.GetWest()), 0);
    const SImagePoint southEast = chart->PointToPixel(CChartPoint(view.GetSouth(), view.GetEast()), 0);
    std::set<std::pair<int, int>> expected;
    for (int row = northWest.y / 100; row <= southEast.y / 100; ++row)
        for (int column = northWest.x / 100; column <= southEast.x / 100; ++column)
            expected.insert({column, row});
    std::set<std::pair<int, int>> cells;
    for (const CTextureTile* tile : first) {
        EXPECT_EQ(tile->GetSource(), chart);
        EXPECT_EQ(tile->GetLevel(), 0);
        EXPECT_EQ(tile->GetKind(), 0);
        EXPECT_DOUBLE_EQ(tile->GetSortValue(), 1.0);
        cells.insert({tile->GetColumn(), tile->GetRow()});
    }
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(cells.size(), first.size());

    // The same view again decodes nothing: every tile is the one already made.
    EXPECT_EQ(BuildAt(kSectionalKind, 7, centre), first);
    // Zoomed out, the chart's smaller picture replaces them.
    for (const CTextureTile* tile : BuildAt(kSectionalKind, 5, centre))
        EXPECT_EQ(tile->GetLevel(), 1);
    // Another chart type, and the kinds above the satellite one, have no charts here.
    EXPECT_TRUE(BuildAt(9, 7, centre).empty());
    EXPECT_TRUE(BuildAt(14, 7, centre).empty());
}

TEST_F(OGLRaster, AChartOutsideTheUSFolderLiesUnderAUSChartOfTheSameArea)
{
    WriteChart(At("Canada/Sectionals"), "Vancouver");
    m_charts = CRasterList();
    m_charts.LoadCharts(FolderAt(""));
    const CRasterChart* us = ChartNamed("Seattle");
    const CRasterChart* canada = ChartNamed("Vancouver");
    ASSERT_NE(us, nullptr);
    ASSERT_NE(canada, nullptr);
    EXPECT_DOUBLE_EQ(COGLBackgroundLayer::RasterSortValue(*canada), 2 * COGLBackgroundLayer::RasterSortValue(*us));

    BuildAt(kSectionalKind, 7, CChartPoint(47.5, -122.5));
    const CTextureTileList& tiles = m_renderer.GetChartTiles();
    ASSERT_GT(tiles.GetSize(), 1);
    // Drawn in list order: the Canadian tiles first, the US ones over them.
    int lastCanadian = -1;
    int firstUS = tiles.GetSize();
    for (int i = 0; i < tiles.GetSize(); ++i) {
        if (tiles.TileAt(i)->GetSource() == canada)
            lastCanadian = i;
        else if (tiles.TileAt(i)->GetSource() == us && firstUS == tiles.GetSize())
            firstUS = i;
    }
    EXPECT_GE(lastCanadian, 0);
    EXPECT_LT(lastCanadian, firstUS);
    EXPECT_LT(firstUS, tiles.GetSize());
}

TEST_F(OGLRaster, NoChartListOrNoRendererBuildsNothing)
{
    BuildAt(kSectionalKind, 7, CChartPoint(47.5, -122.5));
    ASSERT_GT(m_renderer.GetChartTiles().GetSize(), 0);
    theRasterList = nullptr;
    EXPECT_TRUE(BuildAt(kSectionalKind, 7, CChartPoint(47.5, -122.5)).empty());

    theRasterList = &m_charts;
    CBuildImageBase pictureMode(7, &m_settings, nullptr, "", nullptr, false);
    COGLBackgroundLayer().BuildRasterTiles(pictureMode);
    EXPECT_EQ(m_renderer.GetChartTiles().GetSize(), 0);
}

// The outline lies a tenth of a degree inside the grid: 40 full-size pixels.
TEST_F(OGLRaster, TilesAreTransparentOutsideTheChartsOutline)
{
    CRasterChart* chart = ChartNamed("Seattle");
    ASSERT_NE(chart, nullptr);
    const struct {
        int index;
        SImagePoint outside;
        SImagePoint inside;
    } cases[] = {{0, {10, 10}, {60, 60}}, {0, {60, 30}, {50, 50}}, {1, {10, 15}, {30, 30}}, {2, {5, 9}, {15, 15}}};
    CRasterTileMask mask;
    for (const auto& c : cases) {
        chart->GetTileFile(c.index);
        const std::unique_ptr<COGLImage> tile(chart->GetTile(0, 0, c.index));
        ASSERT_NE(tile, nullptr);
        mask.Apply(*tile, *chart, c.index, {0, 0});
        // Rows of the GL picture run bottom-up.
        const auto word = [&](SImagePoint p) {
            return static_cast<std::uint32_t>(tile->GetPixel(p.x, tile->GetHeight() - 1 - p.y));
        };
        const std::uint32_t outside = word(c.outside);
        const std::uint32_t inside = word(c.inside);
        EXPECT_EQ(outside >> 24, 0u) << "index " << c.index;
        EXPECT_EQ(inside >> 24, 0xFFu) << "index " << c.index;
        EXPECT_NE(inside & 0xFFFFFF, 0u) << "index " << c.index;
    }
}

namespace {

using OGLRasterFrame = GLTest;

} // namespace

// The sample data set's sectional, drawn by the compositor over a black
// background: the chart's land, not black, at the centre of the frame.
TEST_F(OGLRasterFrame, SectionalBackgroundShowsTheSampleChart)
{
    CRasterList charts;
    charts.LoadCharts(std::string(qz::SourceDir()) + "/data/US/");
    ASSERT_TRUE(charts.HasSectionals());
    theRasterList = &charts;
    {
        const CChartPoint seattle(47.6, -122.35);
        CFinalDraw renderer;
        renderer.CreateContext(200, 100, true);
        CDisplayMapPrefs settings(nullptr);
        settings.SetBackground(kSectionalKind);
        CBuildImageBase builder(7, &settings, nullptr, "", nullptr, false);
        const POINT centre = builder.GetProjection()->PointToPixel(seattle);
        builder.SetViewParams({0, 0, 200, 100}, centre.x, centre.y, 0);
        builder.SetCenterPoint(seattle);
        builder.SetRenderer(&renderer);
        builder.Build();
        EXPECT_GT(renderer.GetChartTiles().GetSize(), 0);
        renderer.DrawView(builder, settings, {200, 100}, seattle, nullptr, true);
        ASSERT_NE(settings.GetMapSnapshot(), nullptr);
        int lit = 0;
        for (int y = 10; y < 100; y += 20)
            for (int x = 10; x < 200; x += 20)
                lit += NearRgb(Pixel(*settings.GetMapSnapshot(), x, y), 0, 24) ? 0 : 1;
        EXPECT_GT(lit, 40);
    }
    theRasterList = nullptr;
}

namespace {

// A receiver's map over one sectional chart of the writer's in the data
// folder.
class OGLRasterChartTest : public ActiveReceiverTest {
protected:
    using ChartWriter = void (*)(const std::string& folder, const std::string& name);
    OGLRasterChartTest(ChartWriter write, const char* name) : m_write(write), m_name(name) {}

    void SetUp() override
    {
        ActiveReceiverTest::SetUp();
        m_write((Folder() / "US" / "Sectionals").string(), m_name);
        m_charts.LoadCharts(Folder().string() + "/");
        theRasterList = &m_charts;
    }
    void TearDown() override
    {
        theRasterList = nullptr;
        ActiveReceiverTest::TearDown();
    }

    ChartWriter m_write;
    std::string m_name;
    CRasterList m_charts;
};

// The test's chart in a map window of 200 x 100 at zoom 7 (960 pixels a
// degree of longitude, 1440 of latitude), built with margins of 100 pixels
// as the map window builds, the receiver's preferences turning the map.
class OGLRasterCover : public OGLRasterChartTest {
protected:
    OGLRasterCover() : OGLRasterChartTest(WriteChart, "Seattle") {}
};

} // namespace

// Beyond the charts' outlines the map's bare paper shows, which would pass for
// a chart with nothing on it: the frame says no chart covers the window, or
// part of it. Judged at the window's own places, as the frame shows them:
// never in the build's margins, the window turned with the map and moved on
// past its build.
TEST_F(OGLRasterCover, WhereNoChartCoversTheWindowTheFrameSaysSo)
{
    constexpr SIZE kWindow{200, 100};
    constexpr int kMargin = 100;
    const CChartPoint onChart(47.5, -122.5);
    // The outline's edges, a tenth of a degree inside the grid.
    const CChartPoint westEdge(47.5, -122.9);
    const CChartPoint northEdge(47.9, -122.5);
    const CChartPoint southEastCorner(47.1, -122.1);
    // A planner map's scroll bars over its right and bottom edges.
    constexpr SIZE kScrollBars{16, 16};
    const std::string part = "NO SECTIONAL CHART COVERS PART OF THIS VIEW";
    const struct {
        const char* what;
        int kind;
        CChartPoint from;
        // The window's middle so many pixels east and south of it; shown
        // so many more pixels east of the build's.
        int east, south, shownEast;
        double turnDeg;
        std::string notice;
        SIZE covered = {0, 0};
    } cases[] = {
        {"on the chart", kSectionalKind, onChart, 0, 0, 0, 0, ""},
        {"on the chart, the build's margins beyond it", kSectionalKind, westEdge, 110, 0, 0, 0, ""},
        {"half on it", kSectionalKind, westEdge, 0, 0, 0, 0, part},
        {"moved past the build to half on it", kSectionalKind, westEdge, 110, 0, -110, 0, part},
        {"turned, its corners beyond", kSectionalKind, westEdge, 105, 0, 0, 30, part},
        {"turned, on it though the square about it is not", kSectionalKind, northEdge, 0, 106, 0, 90, ""},
        {"beyond it only under the scroll bars", kSectionalKind, southEastCorner, -90, -40, 0, 0, "", kScrollBars},
        {"beyond it just clear of the scroll bars", kSectionalKind, southEastCorner, -80, -40, 0, 0, part, kScrollBars},
        {"far from it", kSectionalKind, CChartPoint(40, -100), 0, 0, 0, 0, "NO SECTIONAL CHART COVERS THIS VIEW"},
        {"no world chart", 9, onChart, 0, 0, 0, 0, "NO WAC CHART COVERS THIS VIEW"},
        {"no terminal area chart", 10, onChart, 0, 0, 0, 0, "NO TERMINAL AREA CHART COVERS THIS VIEW"},
        {"no low enroute chart", 11, onChart, 0, 0, 0, 0, "NO LOW ENROUTE CHART COVERS THIS VIEW"},
        {"a kind of no chart type", 14, onChart, 0, 0, 0, 0, ""},
    };
    const STextCache cache;
    Prefs().SetOrientation(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().SetCourse(c.turnDeg);
        const auto [frame, notices] = CoverageFrame(c.kind, 7, nullptr, "", kWindow, kMargin, c.turnDeg != 0, c.from,
                                                    {c.east, c.south}, c.shownEast, c.covered);
        ASSERT_TRUE(frame && frame->GetWidth() == kWindow.cx);
        EXPECT_EQ(notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
        EXPECT_EQ(NoticeRedPixels(*frame, 1) > 20, !c.notice.empty()) << NoticeRedPixels(*frame, 1);
        // Without a background the ground no chart covers shows black.
        if (COGLBackgroundLayer::RasterChartType(c.kind) >= 0) {
            const int black = BlackPixelsBesideNotices(*frame, 1, c.covered);
            EXPECT_EQ(black > 0, !c.notice.empty()) << black;
        }
    }
}

// A frame judges its coverage only when what it rests on has changed: a
// frame of an unchanged view keeps the verdict and its notice, while a view
// panned, turned, or with other edges covered is judged again.
TEST_F(OGLRasterCover, AFrameJudgesAgainOnlyWhenTheViewChanges)
{
    constexpr SIZE kWindow{200, 100};
    const std::string part = "NO SECTIONAL CHART COVERS PART OF THIS VIEW";
    CFinalDraw renderer;
    CDisplayMapPrefs settings(nullptr);
    settings.SetBackground(kSectionalKind);
    CBuildImageBase builder(7, &settings, nullptr, "", nullptr, false);
    const CChartPoint westEdge(47.5, -122.9);
    Prefs().SetOrientation(1);
    Prefs().SetCourse(0);
    BuildWindowWithMargins(renderer, builder, kWindow, 100, true, westEdge);
    const struct {
        const char* what;
        int shownEast;
        double turnDeg;
        SIZE covered;
        int judgements;
        std::string notice;
    } steps[] = {
        {"the first frame", 0, 0, {0, 0}, 1, part},
        {"the same view again", 0, 0, {0, 0}, 1, part},
        {"panned onto the chart", 150, 0, {0, 0}, 2, ""},
        {"panned back", 0, 0, {0, 0}, 3, part},
        {"turned", 0, 30, {0, 0}, 4, part},
        {"turned, again", 0, 30, {0, 0}, 4, part},
        {"with its edges covered", 0, 30, {16, 16}, 5, part},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        Prefs().SetCourse(step.turnDeg);
        renderer.SetCoveredEdges(step.covered.cx, step.covered.cy);
        FrameCopy(renderer, builder, settings, kWindow, PixelsFrom(builder, westEdge, step.shownEast, 0));
        EXPECT_EQ(renderer.GetCoverageJudgements(), step.judgements);
        EXPECT_EQ(renderer.GetCoverNotices(),
                  step.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{step.notice});
    }
}

namespace {

// The wide chart over the sample region's paper, in a map window of 400 x
// 300 built with margins of 100 pixels as the map window builds.
class OGLRasterPaper : public OGLRasterChartTest {
protected:
    OGLRasterPaper() : OGLRasterChartTest(WriteWideChart, "Wide") {}

    SSampleMapFiles m_files;
};

} // namespace

// The paper wholly under the chart's opaque tiles is never read; wherever the
// chart leaves it to show (beyond the outline, through its black, in a place
// a pan uncovers) it is, and every frame is the one with the paper everywhere.
TEST_F(OGLRasterPaper, PaperUnderOpaqueChartTilesIsNotReadAndTheFrameIsTheSame)
{
    constexpr SIZE kWindow{400, 300};
    const CChartPoint onChart(47, -122);
    const CChartPoint eastEdge(47, -118.2);
    const CChartPoint onBlack(47, -120.5);
    // At zoom 6 the paper's tiles are about half a degree wide, at zoom 5
    // about one: the chart's tiles of the view reach past some of them.
    const struct {
        const char* what;
        int zoom;
        // Built in turn in one window, the last one shown.
        std::vector<CChartPoint> centres;
        double turnDeg;
        bool someRead, someHidden;
        // Where not 0, the first build's zoom: the next ones change zoom as
        // the map window does, the tiles kept marked and the others gone first.
        int firstZoom = 0;
    } cases[] = {
        {"on the chart", 6, {onChart}, 0, false, true},
        {"on the chart, turned", 6, {onChart}, 30, false, true},
        {"on the chart, zoomed out", 5, {onChart}, 0, true, true},
        {"at its edge", 6, {eastEdge}, 0, true, false},
        {"at its edge, turned", 6, {eastEdge}, 90, true, false},
        {"on its black", 6, {onBlack}, 0, true, true},
        {"panned from on it to its edge", 6, {onChart, eastEdge}, 0, true, false},
        {"zoomed in onto it, turned at an odd angle", 6, {onChart, onChart}, 217, false, true, 5},
        {"zoomed out at its edge, turned at an odd angle", 5, {eastEdge, eastEdge}, 143, true, false, 6},
    };
    Prefs().SetOrientation(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().SetCourse(c.turnDeg);
        CFinalDraw renderer;
        CDisplayMapPrefs settings(nullptr);
        settings.SetBackground(kSectionalKind);
        std::unique_ptr<CBuildImageBase> builder;
        std::unique_ptr<CGDImage> frame;
        for (const CChartPoint& centre : c.centres) {
            const bool first = !builder;
            builder = std::make_unique<CBuildImageBase>(first && c.firstZoom ? c.firstZoom : c.zoom, &settings,
                                                        &m_files.store, qz::TerrainDataDir(), nullptr, false);
            if (!first && c.firstZoom)
                builder->LetUnkeptTilesGoFirst();
            BuildWindowWithMargins(renderer, *builder, kWindow, 100, c.turnDeg != 0, centre);
            frame = FrameCopy(renderer, *builder, settings, kWindow, centre);
        }
        const int read = renderer.GetBackgroundTiles().GetSize();
        // The paper of the whole view, as every build read it before.
        COGLBackgroundLayer().BuildBackgroundTiles(*builder);
        const int everywhere = renderer.GetBackgroundTiles().GetSize();
        const std::unique_ptr<CGDImage> paperEverywhere =
            FrameCopy(renderer, *builder, settings, kWindow, c.centres.back());
        EXPECT_EQ(read > 0, c.someRead) << read << " of " << everywhere;
        EXPECT_EQ(everywhere > read, c.someHidden) << read << " of " << everywhere;
        ASSERT_GT(frame->GetWidth(), 0);
        EXPECT_EQ(DifferentPixels(*frame, *paperEverywhere), 0);
    }
}
