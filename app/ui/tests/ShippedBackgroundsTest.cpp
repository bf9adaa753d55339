// Every background the map offers, in the planner's chart-type choice and on
// the cockpit's vector chart menu, at every level, north up and turned, over
// the sample region, from the data root the program is started on
// (scripts/data-root.sh, as scripts/run.sh makes it): the region shows a
// picture under every place of the view, and no notice says the background
// is unavailable; each scanned chart kind shows its sample chart. Satellite
// imagery is the one background the data set cannot hold, and says so.
// Where the window reaches past the sample chart or the region's pictures
// the frame says so, and only there.

#include "BackgroundKinds.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "DataFileAccess.h"
#include "DataFileFolders.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "InstalledCharts.h"
#include "MapBackgrounds.h"
#include "MapTilesList.h"
#include "MapWnd.h"
#include "OGLBackgroundLayer.h"
#include "OGLImage.h"
#include "QzPaths.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "ScratchFolder.h"
#include "TerrainTilesList.h"
#include "TextureTile.h"
#include "VectorMenuRows.h"
#include "ViewCoverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kNoBackground = BackgroundKind::kNone;
constexpr int kFirstChartKind = BackgroundKind::kFirstChart;
constexpr int kLastChartKind = BackgroundKind::kLastChart;
constexpr int kSatelliteKind = BackgroundKind::kSatellite;
constexpr int kTawsKind = BackgroundKind::kTaws;
constexpr int kLastKind = BackgroundKind::kSatellite;

// The sample region, less a margin of a coarse level's pixel or two, where a
// picture's edge pixel may already lie beyond it.
constexpr double kWest = -125.3;
constexpr double kEast = -116.4;
constexpr double kNorth = 49.3;
constexpr double kSouth = 45.2;

// The backgrounds on offer, each with where it is offered.
std::map<int, std::string> OfferedBackgrounds()
{
    std::map<int, std::string> offered;
    for (const SMapBackground& background : MapBackgrounds())
        offered[background.code] += std::string("planner ") + background.name + " ";
    int heading = -1;
    const std::vector<SVectorMenuRow> rows = vectormenu::Rows(1, false);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].heading && rows[i].text == "Background")
            heading = static_cast<int>(i);
        if (heading < 0 || rows[i].parent != heading)
            continue;
        SVectorMenuState state;
        for (state.background = 0; state.background <= kLastKind; ++state.background)
            if (vectormenu::IsChecked(rows[i].data, state))
                offered[state.background] += "cockpit " + rows[i].text + " ";
    }
    return offered;
}

// The colour of a tile's picture at a place it covers; -1 when it covers
// none there.
int TileColourAt(const CTextureTile& tile, const CChartPoint& place)
{
    const COGLImage* picture = tile.GetGLImage();
    const double west = tile.GetNorthWest().GetLongitude();
    const double east = tile.GetNorthEast().GetLongitude();
    const double north = tile.GetNorthWest().GetLatitude();
    const double south = tile.GetSouthWest().GetLatitude();
    if (!picture || place.GetLongitude() < west || place.GetLongitude() >= east || place.GetLatitude() > north
        || place.GetLatitude() <= south)
        return -1;
    const int x = static_cast<int>((place.GetLongitude() - west) / (east - west) * picture->GetWidth());
    const int y = static_cast<int>((north - place.GetLatitude()) / (north - south) * picture->GetHeight());
    // A picture in GL form lies bottom row first.
    return picture->GetPixel(x, picture->GetHeight() - 1 - y) & 0xFFFFFF;
}

// True when a tile of the list shows more than black at the place.
bool Shown(CTextureTileList& tiles, const CChartPoint& place)
{
    for (int i = 0; i < tiles.GetSize(); ++i)
        if (TileColourAt(*tiles.TileAt(i), place) > 0)
            return true;
    return false;
}

class ShippedBackgrounds : public testing::Test {
protected:
    // Places of a window without a chart tile showing, and without that
    // or a background picture showing more than black.
    struct SUncovered {
        int uncharted = 0;
        int black = 0;
    };
    SUncovered Uncovered(const std::vector<CChartPoint>& places)
    {
        SUncovered uncovered;
        for (const CChartPoint& at : places) {
            const bool charted = Shown(m_renderer.GetChartTiles(), at);
            uncovered.uncharted += charted ? 0 : 1;
            uncovered.black += charted || Shown(m_renderer.GetBackgroundTiles(), at) ? 0 : 1;
        }
        return uncovered;
    }

    void SetUp() override
    {
        const std::string script = std::string(qz::SourceDir()) + "/scripts/data-root.sh";
        const std::string command = "bash '" + script + "' '" + qz::TerrainDataDir() + "' '" + m_root.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        m_access = std::make_unique<CDataFileAccess>(m_root.string() + "/");
        theDataFileAccess = m_access.get();
        m_store = std::make_unique<CMapTilesList>("TB", m_root.string() + "/", m_folders);
        m_terrain = std::make_unique<CTerrainTilesList>(m_root.string() + "/", m_folders);
        g_pTerrainTiles = m_terrain.get();
        m_charts.Load(m_root.string() + "/", m_access.get());
        m_charts.Publish();
    }
    void TearDown() override
    {
        for (CTextureTileList* list : TileLists())
            list->DeleteAll();
        g_pTerrainTiles = nullptr;
        theDataFileAccess = nullptr;
        RemoveScratchFolder(m_root);
    }

    std::vector<CTextureTileList*> TileLists()
    {
        return {&m_renderer.GetBackgroundTiles(), &m_renderer.GetChartTiles(), &m_renderer.GetOverlayTiles(),
                &m_renderer.GetTawsTiles()};
    }

    // One build of the kind at the zoom level around the place for a map
    // window of that client size, as the window builds it (its client with
    // the window's margins), then the sweep of the tiles it left. The places
    // of the client turned by the angle (a track-up frame turns the picture
    // under the window) on a grid across it, its corners among them; the
    // same of the client shrunk and grown by kEdgePx on every side; and what
    // a frame of it says the background leaves uncovered.
    static constexpr int kEdgePx = 2;
    struct SSeen {
        std::vector<CChartPoint> places;
        std::vector<CChartPoint> inner;
        std::vector<CChartPoint> outer;
        SViewCoverage coverage;
    };
    SSeen BuildAt(int kind, int zoom, const CChartPoint& centre, SIZE client, double turnDeg)
    {
        m_settings.SetBackground(kind);
        CBuildImageBase builder(zoom, &m_settings, m_store.get(), m_root.string() + "/", nullptr, false);
        builder.SetRenderer(&m_renderer);
        const POINT pixel = builder.GetProjection()->PointToPixel(centre);
        const RECT shown = CMapWnd::ShownArea({0, 0, client.cx, client.cy}, turnDeg != 0);
        builder.SetViewParams({shown.left - CMapWnd::kMarginXPx, shown.top - CMapWnd::kMarginYPx,
                               shown.right + CMapWnd::kMarginXPx, shown.bottom + CMapWnd::kMarginYPx},
                              pixel.x, pixel.y, 0);
        builder.Build();
        for (CTextureTileList* list : TileLists())
            list->RemoveUnused();
        const double turn = turnDeg * std::numbers::pi / 180;
        const RECT& picture = builder.GetImageCoords()->GetPixelRect();
        const double middleX = (picture.left + picture.right) / 2.0;
        const double middleY = (picture.top + picture.bottom) / 2.0;
        const auto placesOf = [&](int grownPx) {
            std::vector<CChartPoint> places;
            for (int i = 0; i <= 8; ++i) {
                for (int j = 0; j <= 8; ++j) {
                    const double x = (client.cx + 2 * grownPx) * (j / 8.0 - 0.5);
                    const double y = (client.cy + 2 * grownPx) * (i / 8.0 - 0.5);
                    const POINT at{static_cast<int>(std::lround(middleX + x * std::cos(turn) - y * std::sin(turn))),
                                   static_cast<int>(std::lround(middleY + x * std::sin(turn) + y * std::cos(turn)))};
                    CChartPoint place;
                    builder.GetImageCoords()->PixelToPoint(at, place);
                    places.push_back(place);
                }
            }
            return places;
        };
        return {placesOf(0), placesOf(-kEdgePx), placesOf(kEdgePx),
                m_renderer.FindViewCoverage(builder, client, centre, turnDeg)};
    }

    std::filesystem::path m_root = MakeScratchFolder("shipped-backgrounds");
    std::unique_ptr<CDataFileAccess> m_access;
    CDataFileFolders m_folders;
    std::unique_ptr<CMapTilesList> m_store;
    std::unique_ptr<CTerrainTilesList> m_terrain;
    CInstalledCharts m_charts;
    CDisplayMapPrefs m_settings{nullptr};
    CFinalDraw m_renderer;
};

} // namespace

TEST_F(ShippedBackgrounds, EveryOfferedBackgroundDrawsTheSampleRegionAtEveryLevel)
{
    const std::map<int, std::string> offered = OfferedBackgrounds();
    ASSERT_GE(offered.size(), 11u) << "the planner's ten and the cockpit's TAWS";
    const struct {
        const char* name;
        CChartPoint centre;
        bool sampleCharts;    // under a sample chart of every kind
    } places[] = {{"Seattle", CChartPoint(47.45, -122.3), true}, {"Spokane", CChartPoint(47.62, -117.53), false}};
    // The levels the planner's level choice and the cockpit's menu offer.
    const int levels = m_settings.GetZoomLevelCount();
    ASSERT_GE(levels, 8);
    // The planner's map and the cockpit's vector chart, full screen.
    const struct {
        const char* name;
        SIZE client;
    } windows[] = {{"planner", {1380, 660}}, {"cockpit", {740, 920}}};
    for (const auto& [kind, where] : offered) {
        for (const auto& place : places) {
            for (int zoom = 1; zoom <= levels; ++zoom) {
                for (const auto& window : windows) {
                    for (const double turnDeg : {0.0, 60.0}) {
                        const auto [seenPlaces, inner, outer, coverage] =
                            BuildAt(kind, zoom, place.centre, window.client, turnDeg);
                        const std::string seen = where + "at level " + std::to_string(zoom) + " over " + place.name
                                                 + " in the " + window.name + "'s window"
                                                 + (turnDeg != 0 ? ", turned" : ", north up");
                        EXPECT_FALSE(m_renderer.IsTerrainUnavailable()) << seen;
                        EXPECT_EQ(m_renderer.IsSatelliteUnavailable(), kind == kSatelliteKind) << seen;
                        // The frame says where the tiles leave places of the window without a
                        // chart of the kind, or black, and only there: the window's corners
                        // among the places, a window not wholly on a chart or the pictures
                        // has places off them. An edge within kEdgePx of the window's is not
                        // judged, where the tiles' pixels and the frame's may differ by one.
                        const SUncovered within = Uncovered(inner);
                        const SUncovered around = Uncovered(outer);
                        if (COGLBackgroundLayer::RasterChartType(kind) >= 0) {
                            if (within.uncharted > 0) {
                                EXPECT_TRUE(coverage.chartMissing) << seen;
                            }
                            if (around.uncharted == 0) {
                                EXPECT_FALSE(coverage.chartMissing) << seen;
                            }
                        }
                        const bool blackJudged = kind != kNoBackground && kind != kTawsKind;
                        if (blackJudged && within.black > 0) {
                            EXPECT_TRUE(coverage.black) << seen;
                        }
                        if (!blackJudged || around.black == 0) {
                            EXPECT_FALSE(coverage.black) << seen;
                        }
                        if (kind == kNoBackground)
                            continue;
                        if (kind >= kFirstChartKind && kind <= kLastChartKind && place.sampleCharts) {
                            EXPECT_GT(m_renderer.GetChartTiles().GetSize(), 0) << seen << ": no sample chart of the kind";
                        }
                        int missing = 0;
                        for (const CChartPoint& at : seenPlaces) {
                            if (at.GetLatitude() < kSouth || at.GetLatitude() > kNorth || at.GetLongitude() < kWest
                                || at.GetLongitude() > kEast)
                                continue;
                            if (!Shown(m_renderer.GetBackgroundTiles(), at) && !Shown(m_renderer.GetChartTiles(), at))
                                ++missing;
                        }
                        EXPECT_EQ(missing, 0) << seen << ": places of the region in the window without a picture";
                    }
                }
            }
        }
    }
}
