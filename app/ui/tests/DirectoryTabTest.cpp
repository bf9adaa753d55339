// The airport directory as a pilot reaches it: the directory tab of the main
// window over the sample data set.

#include "AppGlobals.h"
#include "BaseZuriraZaruvWnd.h"
#include "BrowserWnd.h"
#include "FGSearchDlg.h"
#include "FGSearchResultsDlg.h"
#include "HTMLBlockList.h"
#include "MainFrame.h"
#include "PixelCount.h"
#include "QzEngineView.h"
#include "SearchResultsList.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "TabBarWnd.h"
#include "TabConfigBaseObject.h"
#include "TabConfigList.h"
#include "WinApp.h"
#include "ZuriraZaruvLeftWnd.h"
#include "ZuriraZaruvStateList.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

const std::string kData = std::string(QZ_SOURCE_DIR) + "/data/";

class DirectoryTabTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        g_pHTMLBlocks = new CHTMLBlockList;
        g_pHTMLBlocks->Load(kData + "Services/ZuriraZaruv/");
        g_pZuriraZaruvData = new CZuriraZaruvStateList;
        g_pZuriraZaruvData->LoadAllStates(kData + "US/US/FG/");
    }
    void TearDown() override
    {
        DeleteZuriraZaruvData();
        g_pHTMLBlocks->DeleteAll();
        delete g_pHTMLBlocks;
        g_pHTMLBlocks = nullptr;
        ShellFixture::TearDown();
    }

    CWinApp app;
};

} // namespace

TEST_F(DirectoryTabTest, TabOpensTheDirectoryOverTheSampleData)
{
    CMainFrame frame;
    frame.resize(1200, 800);
    frame.InitialUpdateFrame();
    frame.show();
    CQzEngineView* view = frame.GetView();
    CTabBarWnd* strip = view->GetTabBar();
    int tab = -1;
    for (int i = 0; i < view->GetTabList()->GetSize(); ++i)
        if (view->GetTabList()->GetTab(i)->GetCaption() == "Apt Info")
            tab = i;
    ASSERT_GE(tab, 0);
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab).center());

    CSplitWnd* panel = view->GetTabList()->GetTab(tab)->GetSplitWnd();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
    auto* tree = dynamic_cast<CZuriraZaruvLeftWnd*>(panel->GetFirstPane());
    auto* pages = dynamic_cast<CBaseZuriraZaruvWnd*>(panel->GetSecondPane());
    ASSERT_TRUE(tree && pages);
    ASSERT_EQ(tree->GetTree()->topLevelItemCount(), 1);
    EXPECT_EQ(tree->GetTree()->topLevelItem(0)->text(0).toStdString(), "Washington");
    EXPECT_GT(tree->GetTree()->topLevelItem(0)->childCount(), 100);

    // The search page shows its blue menu bar and its form.
    CBrowserWnd* search = pages->GetSearchPage();
    ASSERT_TRUE(search->isVisible());
    // The engine paints on its own time: look twice a second.
    QImage shot;
    for (int look = 0; look < 60 && CountOf(shot, qRgb(0, 0, 255)) <= 5000; ++look) {
        QTest::qWait(500);
        shot = search->GetView()->grab().toImage();
    }
    ASSERT_GT(CountOf(shot, qRgb(0, 0, 255)), 5000) << "the menu bar";
    EXPECT_GT(CountOf(shot, qRgb(0xF9, 0xE1, 0xBB)), 5000) << "the form's frame";
}

TEST_F(DirectoryTabTest, IdentifierWithoutAHitLeavesNoRowsOfTheSearchBefore)
{
    CBaseZuriraZaruvWnd pages;
    pages.SearchText("SEATTLE");
    EXPECT_EQ(pages.GetPageState(), CBaseZuriraZaruvWnd::ResultsPage);
    ASSERT_GT(pages.GetResults()->GetSize(), 1);
    EXPECT_NE(pages.GetResultsPage()->GetElementHtml("searchresults").find("APTNUM=1 "), std::string::npos);

    pages.ShowAirport("NOSUCH");
    EXPECT_EQ(pages.GetPageState(), CBaseZuriraZaruvWnd::ResultsPage);
    EXPECT_EQ(pages.GetResults()->GetSize(), 0);
    EXPECT_EQ(pages.GetResultsPage()->GetElementHtml("searchresults").find("APTNUM="), std::string::npos);

    pages.ShowAirport("KPAE");
    EXPECT_EQ(pages.GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
}
