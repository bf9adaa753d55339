// The chart chooser in the running cockpit, over the sample data's charts.

#include "ButtonEx.h"
#include "ChartGlobals.h"
#include "CockpitWindowFixture.h"
#include "DisplayMapPrefs.h"
#include "InFlightButtonWnd.h"
#include "InflightCodes.h"
#include "InflightStatus.h"
#include "MapWnd.h"
#include "PageChartSelectWnd.h"
#include "RasterList.h"
#include "ShotColours.h"
#include "TabCtrlEx.h"
#include "TileList.h"
#include "Waypoint.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The sample data set's scanned charts as the program's, for the life of the object.
struct SSampleRasterCharts {
    SSampleRasterCharts()
    {
        charts.LoadCharts(std::string(QZ_SOURCE_DIR) + "/data/US/");
        theRasterList = &charts;
    }
    ~SSampleRasterCharts() { theRasterList = nullptr; }
    CRasterList charts;
};

}  // namespace

// The Charts key turns to the chart chooser: a tab for the sample sectional
// across the top, the map under it on that chart, centred where the page
// was asked to show.
TEST_F(CockpitWindowTest, ChartsKeyTurnsToTheChartChooser)
{
    const SSampleRasterCharts sample;
    auto window = Open(1024, 768);
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kCharts);
    EXPECT_EQ(window->GetPages().GetCurrentPage(), CTileList::kChartSelectPage);
    CPageChartSelectWnd* page = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<CPageChartSelectWnd*>(child); found && found->isVisible())
            page = found;
    }
    ASSERT_TRUE(page);
    CTabCtrlEx* tabs = page->GetTabs();
    ASSERT_EQ(tabs->GetTabCount(), 1);
    EXPECT_EQ(tabs->GetTabButton(0)->objectName(), "Sect");
    EXPECT_EQ(page->GetSelectedKind(), 5301);
    CMapWnd* map = page->GetMap();
    EXPECT_EQ(map->GetDisplayPrefs()->GetBackground(), 8);

    const CChartPoint seattle(47.45, -122.31);
    CInflightStatus status;
    const CWaypoint point("KSEA", "", seattle, CWaypoint::kAirport, 0, 0, 0);
    status.SetWaypoint(&point);
    page->OnAppNotify(inflight::kPageShown, &status);
    EXPECT_NEAR(map->GetCenter().GetLatitude(), seattle.GetLatitude(), 1e-6);
    EXPECT_NEAR(map->GetCenter().GetLongitude(), seattle.GetLongitude(), 1e-6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return map->GetShownBuilder() && !map->IsBuildPending(); }, 20000));
    page->repaint();

    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString(At("chart-select.png")));
    const auto inWindow = [&](QWidget* child) { return QRect(child->mapTo(window.get(), QPoint(0, 0)), child->size()); };
    const QRect strip = inWindow(tabs);
    EXPECT_EQ(strip.topLeft(), inWindow(page).topLeft()) << "the tabs along the page's top";
    EXPECT_EQ(strip.height(), CPageChartSelectWnd::kTabHeight);
    EXPECT_EQ(CountColour(shot, QRect(strip.right(), strip.top(), 1, strip.height()), qRgb(99, 102, 136)),
              strip.height()) << "the strip shows right of its one tab";
    const QRect tab = inWindow(tabs->GetTabButton(0));
    EXPECT_NE(shot.pixel(tab.center()) & 0xFFFFFF, qRgb(99, 102, 136) & 0xFFFFFF) << "the tab drawn over the strip";
    EXPECT_EQ(inWindow(map).top(), strip.bottom() + 1) << "the map right under the tabs";
}
