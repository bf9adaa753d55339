// The chart chooser page: its tabs per installed chart kind, the background
// they put under the map, its zoom menu and layout; and the tab strip's look.

#include "BlockPrefsChartSelect.h"
#include "BlockPrefsList.h"
#include "ButtonEx.h"
#include "ChartGlobals.h"
#include "CockpitWindowFixture.h"
#include "DisplayMapPrefs.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "InflightRasterMenu.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "PageChartSelectWnd.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "TabCtrlEx.h"
#include "TilePageWnd.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kSampleChartFolder = std::string(qz::SourceDir()) + "/data/US/Sectionals/Pacific";

void TapMiddle(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
}

// The application's notifications are kept (CockpitWindowTest's receiver).
class ChartSelectPage : public CockpitWindowTest {
protected:
    void TearDown() override
    {
        theRasterList = nullptr;
        CockpitWindowTest::TearDown();
    }

    // The sample Seattle chart installed once under each kind's folder
    // ("Tacs", "LowEnroutes"...), made the program's chart list.
    void InstallCharts(const std::vector<std::string>& kindFolders)
    {
        for (const std::string& kind : kindFolders) {
            const std::string folder = At(kind + "/Pacific");
            std::filesystem::create_directories(folder);
            for (const auto& file : std::filesystem::directory_iterator(kSampleChartFolder))
                std::filesystem::copy(file.path(), folder + "/" + file.path().filename().string());
        }
        charts.LoadCharts(FolderAt(""));
        theRasterList = &charts;
    }

    std::unique_ptr<CPageChartSelectWnd> MakePage(int background)
    {
        settings.GetDisplayMapPrefs()->SetBackground(background);
        return std::make_unique<CPageChartSelectWnd>(nullptr, settings.GetDisplayMapPrefs());
    }

    static std::vector<std::string> TabTexts(const CPageChartSelectWnd& page)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < page.GetTabs()->GetTabCount(); ++i)
            texts.push_back(page.GetTabs()->GetTabButton(i)->objectName().toStdString());
        return texts;
    }

    int Background() const { return settings.GetDisplayMapPrefs()->GetBackground(); }

    CBlockPrefsChartSelect settings{37};
    CRasterList charts;
};

}  // namespace

// Only the kinds with charts installed get a tab; the page starts on its
// settings' chart when it is a scanned one, else on the first tab, and
// without a tab for that chart it marks none and keeps it.
TEST_F(ChartSelectPage, TabsOfferTheInstalledKindsOnly)
{
    InstallCharts({"Tacs", "LowEnroutes"});
    struct SCase {
        int background;
        int kind;
        int currentTab;
        int shownBackground;
    };
    for (const SCase& c : {SCase{0, 5303, 0, 10}, SCase{11, 5304, 1, 11}, SCase{8, 5301, -1, 8}}) {
        const auto page = MakePage(c.background);
        EXPECT_EQ(TabTexts(*page), (std::vector<std::string>{"TAC", "L Enr"}));
        EXPECT_EQ(page->GetSelectedKind(), c.kind) << c.background;
        EXPECT_EQ(page->GetTabs()->GetCurSel(), c.currentTab) << c.background;
        EXPECT_EQ(Background(), c.shownBackground) << c.background;
    }
}

// Without installed charts there is no tab: a scanned chart of the settings
// stays, any other background becomes none.
TEST_F(ChartSelectPage, WithoutChartsThereAreNoTabs)
{
    for (const auto& [background, shown] : {std::pair{9, 9}, std::pair{1, 0}, std::pair{0, 0}}) {
        const auto page = MakePage(background);
        EXPECT_EQ(page->GetTabs()->GetTabCount(), 0);
        EXPECT_EQ(Background(), shown) << background;
    }
    InstallCharts({});
    EXPECT_EQ(MakePage(0)->GetTabs()->GetTabCount(), 0) << "a chart list without charts";
}

// The chart tile shows the chooser on the map settings of its block.
TEST_F(ChartSelectPage, TheChartTileMakesTheChooserOnItsBlockSettings)
{
    InstallCharts({"Wacs"});
    CBlockPrefsList prefs;
    {
        CTilePageWnd tile(nullptr);
        tile.resize(400, 300);
        tile.SetTile(30, 0, &prefs);
        ASSERT_EQ(tile.GetBlockCount(), 1);
        const auto* page = dynamic_cast<CPageChartSelectWnd*>(tile.GetBlockWindow(0));
        ASSERT_TRUE(page);
        const auto* block = dynamic_cast<CBlockPrefsChartSelect*>(prefs.FindOrAddBlock(37));
        ASSERT_TRUE(block);
        EXPECT_EQ(page->GetMap()->GetDisplayPrefs(), block->GetDisplayMapPrefs());
        EXPECT_EQ(block->GetDisplayMapPrefs()->GetBackground(), 9) << "the one kind installed";
    }
    // The list does not own its blocks: the windows that read them are gone.
    prefs.DeleteAll();
}

// A page made before the charts were loaded gets its tabs when they are, and
// only once.
TEST_F(ChartSelectPage, ChartsLoadedLaterBringTheTabs)
{
    const auto page = MakePage(0);
    InstallCharts({"Sectionals", "WACs", "HighEnroutes"});
    page->OnAppNotify(NOTIFY_RASTER_CHARTS_LOADED, nullptr);
    page->OnAppNotify(NOTIFY_RASTER_CHARTS_LOADED, nullptr);
    EXPECT_EQ(TabTexts(*page), (std::vector<std::string>{"Sect", "WAC", "H Enr"}));
    EXPECT_EQ(page->GetSelectedKind(), 5301);
    EXPECT_EQ(Background(), 8);
}

// A tapped tab puts its chart under the map; choosing the page again steps to
// the next tab, wrapping to the first.
TEST_F(ChartSelectPage, TabsAndChoosingAgainChangeTheChart)
{
    InstallCharts({"Sectionals", "Tacs", "LowEnroutes"});
    const auto page = MakePage(0);
    ShowAt(*page, 600, 400);
    TapMiddle(page->GetTabs()->GetTabButton(1));
    EXPECT_EQ(page->GetSelectedKind(), 5303);
    EXPECT_EQ(Background(), 10);
    EXPECT_EQ(page->GetTabs()->GetCurSel(), 1);

    for (const auto& [kind, background] : {std::pair{5304, 11}, std::pair{5301, 8}}) {
        page->OnAppNotify(inflight::kChartSelectAgain, nullptr);
        EXPECT_EQ(page->GetSelectedKind(), kind);
        EXPECT_EQ(Background(), background);
    }
}

// The tabs run along the top over the map; the Menu key lays the zoom menu
// and its Close button over the map's right edge; a level row zooms the map
// and takes the check; Close asks every menu to close.
TEST_F(ChartSelectPage, ZoomMenuOverTheMapBelowTheTabs)
{
    InstallCharts({"Sectionals"});
    const auto page = MakePage(0);
    ShowAt(*page, 600, 400);
    EXPECT_EQ(page->GetTabs()->geometry(), QRect(0, 0, 600, 40));
    EXPECT_EQ(page->GetMap()->geometry(), QRect(0, 40, 600, 360));
    CInflightRasterMenu* menu = page->GetMenu();
    EXPECT_FALSE(menu->isVisibleTo(page.get()));

    CInflightButtonStatus keys;
    page->OnAppNotify(inflight::kSoftKeyQuery, &keys);
    EXPECT_EQ(keys.m_tileHasMenu, 1) << "the page has a menu of its own";
    page->OnAppNotify(inflight::kToggleTileMenu, nullptr);
    ASSERT_TRUE(menu->isVisibleTo(page.get()));
    EXPECT_EQ(menu->geometry(), QRect(420, 40, 180, 320));
    EXPECT_EQ(page->GetCloseButton()->geometry(), QRect(420, 360, 180, 40));

    ASSERT_EQ(menu->GetItemCount(), CDisplayMapPrefs::kZoomLevels);
    const CInflightListItem* level3 = menu->GetItem(menu->FindItemByData(32));
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(90, level3->m_top + level3->m_height / 2));
    EXPECT_EQ(page->GetMap()->GetZoomLevel(), 3);
    EXPECT_TRUE(level3->m_checkMark);

    receiver.codes.clear();
    TapMiddle(page->GetCloseButton());
    EXPECT_EQ(receiver.codes, std::vector<int>{inflight::kCloseMenus});
    page->OnAppNotify(inflight::kCloseTileMenu, nullptr);
    EXPECT_FALSE(menu->isVisibleTo(page.get()));
}

// The marked tab is drawn like the others; the strip's colour shows in the
// one-pixel gaps after each tab and at the right.
TEST_F(ChartSelectPage, TheSelectedTabLooksLikeTheOthers)
{
    CTabCtrlEx tabs(nullptr);
    for (int i = 0; i < 3; ++i)
        tabs.AddTab("Tab", 5101 + i);
    ShowAt(tabs, 400, 45);
    tabs.SelectTab(1);
    ASSERT_EQ(tabs.GetCurSel(), 1);
    const QImage shot = tabs.grab().toImage();
    const QImage first = shot.copy(tabs.GetTabButton(0)->geometry());
    EXPECT_EQ(shot.copy(tabs.GetTabButton(1)->geometry()), first) << "the selected tab";
    EXPECT_EQ(shot.copy(tabs.GetTabButton(2)->geometry()), first);
    for (const int x : {132, 265, 398, 399})
        EXPECT_EQ(QColor(shot.pixel(x, 20)), QColor(99, 102, 136)) << x;
}
