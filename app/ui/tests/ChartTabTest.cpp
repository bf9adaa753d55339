// The main window's chart tab shows the vector map over the sample data set.

#include "AirportList.h"
#include "BuildImageBase.h"
#include "DataFileAccess.h"
#include "DisplayMapPrefs.h"
#include "GDImage.h"
#include "MainFrame.h"
#include "MapWnd.h"
#include "NavListGlobals.h"
#include "QzEngineView.h"
#include "RendererGlobals.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "TabChartRightPane.h"
#include "TabChartTopPane.h"
#include "VORList.h"
#include "WinApp.h"

#include <QApplication>
#include <QTest>

#include <map>

namespace {

const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

// The sample data set carries no icon store; every symbol is a yellow square.
CGDImage* FakeIcon(const std::string&)
{
    static CGDImage icon(8, 8);
    icon.FillAll(0xFFFF00);
    return &icon;
}

class ChartTabTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        theAirportList = &airports;
        theVORList = &vors;
        g_pFindIcon = &FakeIcon;
    }
    void TearDown() override
    {
        theAirportList = nullptr;
        theVORList = nullptr;
        g_pMasterGLContext = nullptr;
        g_pFindIcon = nullptr;
        ShellFixture::TearDown();
    }

    CWinApp app;
    CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
    CVORList vors{kSampleRoot, &access};
};

// Pixels of the area that differ from its most common colour.
int InkedPixels(const QImage& shot, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    int most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    return area.width() * area.height() - most;
}

TEST_F(ChartTabTest, ChartPaneShowsTheSampleRegionsMap)
{
    ASSERT_GT(airports.GetRecordCount(), 0);
    CMainFrame frame;
    g_pMasterGLContext = frame.GetSharedGLContext();
    ASSERT_NE(g_pMasterGLContext, nullptr);
    frame.resize(1100, 900);
    frame.InitialUpdateFrame();
    frame.show();
    QApplication::processEvents();

    // The first tab is the chart; its right pane holds the map in the upper
    // half of its inner split.
    auto* panel = frame.GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    auto* right = dynamic_cast<CTabChartRightPane*>(panel->GetSecondPane());
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->isVisible());
    EXPECT_EQ(right->GetInnerSplit()->GetFirstPane(), right->GetMapPane());
    CMapWnd* map = right->GetMapPane()->GetMapWnd();
    EXPECT_EQ(map->size(), right->GetMapPane()->size()) << "the map fills its pane";
    EXPECT_EQ(map->height(), right->height() - CTabChartRightPane::kControlStripPx -
                                 CTabChartRightPane::kProfileHeightPx - 5);

    const CChartPoint seattle(47.5, -122.3);
    map->GetDisplayPrefs()->SetZoomLevel(6);
    map->CenterOn(seattle);
    map->repaint();
    ASSERT_TRUE(QTest::qWaitFor([map] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 20000));
    const CChartRect visible = map->GetVisibleChartRect();
    EXPECT_TRUE(visible.GetWest() < -122.3 && visible.GetEast() > -122.3 && visible.GetSouth() < 47.5 &&
                visible.GetNorth() > 47.5);

    const QImage shot = frame.grab().toImage();
    const QRect mapArea(map->mapTo(&frame, QPoint(0, 0)),
                        QSize(map->width() - CMapBaseWnd::kScrollBarPx, map->height() - CMapBaseWnd::kScrollBarPx));
    ASSERT_TRUE(shot.rect().contains(mapArea));
    EXPECT_GT(InkedPixels(shot, mapArea), 500) << "the airports and navaids of the region are drawn";

    // Without navigation data the same view is the bare background.
    theAirportList = nullptr;
    theVORList = nullptr;
    map->OnAppNotify(215, nullptr);
    map->repaint();
    ASSERT_TRUE(QTest::qWaitFor([map] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 20000));
    QApplication::processEvents();
    EXPECT_LT(InkedPixels(frame.grab().toImage(), mapArea), InkedPixels(shot, mapArea));
}

} // namespace
