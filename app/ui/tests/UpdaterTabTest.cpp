// The Updater and Web Info tabs as a pilot reaches them: opened from the tab
// strip of the real main window, over a download manager with a few items.

#include "AppGlobals.h"
#include "DownloadServer.h"
#include "ExpiredDataDlg.h"
#include "IconList.h"
#include "ItemStatus.h"
#include "MainFrame.h"
#include "NotifyCodes.h"
#include "PageTabOpener.h"
#include "PixelCount.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "ServerBase.h"
#include "ShellFixture.h"
#include "ShellGlobals.h"
#include "SplitWnd.h"
#include "SubscriptionItem.h"
#include "SubscriptionItemsView.h"
#include "SubscriptionMngr.h"
#include "SubscriptionProductsView.h"
#include "SubscriptionStatusView.h"
#include "TestHttpServer.h"
#include "TabBrowserLeftPane.h"
#include "TabBrowserRightPane.h"
#include "TabUpdaterPane.h"
#include "ToolBarWnd.h"
#include "TopSubscriptionView.h"
#include "UpdaterGrid.h"
#include "UpdatesGlobals.h"
#include "WebSiteTree.h"
#include "WebPageText.h"
#include "WinApp.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ItemStatus;

// The three items cover an offered, a ready and a failed download, so the tests can tell the rows
// apart by status. The manager is built and published through g_pSubscriptions in SetUp, while the
// window is left to the tests, so that a test can change items or globals before any pane reads
// them.
class UpdaterTabTest : public ShellFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the manager's data path lies in its scratch folder.
        ShellFixture::SetUp();
        manager = std::make_unique<CSubscriptionMngr>(folder.string() + "/data/", nullptr);
        // The lock is held to the end of SetUp, so the server list and all three items are filled
        // in under it.
        const CSingleLock lock = manager->ScopedLock();
        // Downloads ask the loopback server, which has none of the parts.
        std::string base = server.BaseUrl();
        // BaseUrl ends in a slash, as the addresses built from it below show; the download server
        // gets the same address without it.
        base.pop_back();
        manager->GetServers().AddServer(new CDownloadServer(base));
        AddItem(1, "Sectional Charts", kCurrent, 1);
        AddItem(2, "Airport Diagrams", kUpdateReady, 0);
        AddItem(3, "Terrain", kDownloadError, 0);
        // CMainFrame takes no manager as an argument, so the global has to be set before ShowFrame
        // builds the window.
        g_pSubscriptions = manager.get();
    }
    void TearDown() override
    {
        // The window goes first, while the manager its panes show still exists. The global is
        // cleared before the manager is destroyed, so it never points at a dead object.
        frame.reset();
        g_pSubscriptions = nullptr;
        manager.reset();
        ShellFixture::TearDown();
    }
    void AddItem(int id, const char* name, int status, int offered)
    {
        auto* item = new CSubscriptionItem;
        item->m_nID = id;
        item->m_strName = name;
        // The path names no region below "Charts"; the region test gives item 1 a longer path to
        // set it apart.
        item->m_strInstallPath = "Charts";
        item->SetStatus(status);
        item->m_nUpdateAvailable = offered;
        // 3 * 1024 * 1024 is 3145728 bytes, which the grid must show as "3.00 MB".
        item->m_nFileSize = 3 * 1024 * 1024;
        manager->GetItems().AddOrMerge(item);
    }

    void ShowFrame()
    {
        frame = std::make_unique<CMainFrame>();
        frame->resize(1200, 800);
        frame->InitialUpdateFrame();
        frame->show();
    }
    // The main window up, then the tab opened from its strip.
    CSplitWnd* OpenTab(const std::string& caption)
    {
        // The tab strip belongs to the window, so the frame must be up before the tab is looked
        // for. Callers assert on the result before they use it.
        ShowFrame();
        return OpenPageTab(*frame, caption);
    }

    // Declared first, the application object is destroyed last, after the window, the server and
    // the manager.
    CWinApp app;
    std::unique_ptr<CMainFrame> frame;
    CTestHttpServer server;
    std::unique_ptr<CSubscriptionMngr> manager;
};

} // namespace

TEST_F(UpdaterTabTest, TabShowsTheManagersItemsInTheirColoursAndDownloadsTheChecked)
{
    CSplitWnd* panel = OpenTab("Updater");
    ASSERT_NE(panel, nullptr);
    auto* pane = dynamic_cast<CTabUpdaterPane*>(panel->GetFirstPane());
    ASSERT_NE(pane, nullptr);
    // The pane gets its real size only as events are processed. Measuring or grabbing it earlier
    // would test a layout that has not settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->width() > 400; }, 5000));
    EXPECT_EQ(pane->GetStatusView()->height(), 120);

    CSubscriptionItemsView* items = pane->GetTopView()->GetItemsView();
    // The tick is sent by hand because no download is running yet to cause one; the grid is read
    // after it.
    frame->GetView()->OnAppNotify(NOTIFY_DOWNLOAD_TICK, nullptr);
    const CUpdaterGrid& grid = *items->GetGrid();
    ASSERT_EQ(grid.GetItemRowCount(), 3);
    // GetText and IsChecked count item rows from 1, while item() counts from 0: row 1 here is the
    // row clicked below through item(0, 1).
    EXPECT_EQ(grid.GetText(1, 1), "Sectional Charts");
    EXPECT_EQ(grid.GetText(1, 3), "3.00 MB");
    EXPECT_EQ(grid.GetText(3, 4), "Download Error");

    // Gives the event loop time to paint before the picture is taken.
    QTest::qWait(100);
    const QImage shot = pane->grab().toImage();
    shot.save(QString::fromStdString(folder.string() + "/updater.png"));
    // The scratch folder is the test's own, so a path in this variable gets a second copy of the
    // picture to look at afterwards.
    if (const char* keep = std::getenv("QZ_KEEP_SCREENSHOT"))
        shot.save(keep);
    // Pixels of exactly this colour are counted. In a pane 400 wide, a little over five full lines
    // of row background pass 2000, which leaves room for text and grid lines drawn over it.
    EXPECT_GT(CountOf(shot, qRgb(240, 240, 80)), 2000) << "the offered item's row";
    EXPECT_GT(CountOf(shot, qRgb(120, 240, 120)), 2000) << "the ready item's row";
    EXPECT_GT(CountOf(shot, qRgb(240, 80, 80)), 2000) << "the failed item's row";

    // Check the offered item and download it: the manager queues it.
    QTest::mouseClick(const_cast<CUpdaterGrid&>(grid).viewport(), Qt::LeftButton, {},
                      grid.visualItemRect(grid.item(0, 1)).center());
    EXPECT_TRUE(grid.IsChecked(1));
    QPushButton* checked = items->GetButton(CSubscriptionItemsView::kCheckedId);
    // A click on a disabled button does nothing, so without this check a failure would show up
    // only as a timeout further down.
    ASSERT_TRUE(checked->isEnabled());
    QTest::mouseClick(checked, Qt::LeftButton);
    // Any status other than kCurrent will do: the server has none of the parts, so the download
    // may have gone from queued to failed by the time it is looked at.
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->GetItems().FindById(1)->GetStatus() != kCurrent; }, 5000));
    // Asks the download to stop before TearDown takes the window and the manager apart.
    items->GetButton(CSubscriptionItemsView::kStopId)->click();
}

// No download runs, so no tick comes: the items follow the region chosen at once.
TEST_F(UpdaterTabTest, ARegionChosenInTheTabFiltersTheItemsAtOnce)
{
    // The "AK" part is what puts this item in Alaska; the other two keep plain "Charts" and must
    // drop out of the filtered list. It is set before the tab opens.
    manager->GetItems().FindById(1)->m_strInstallPath = "Charts\\AK\\Sectionals";
    CSplitWnd* panel = OpenTab("Updater");
    ASSERT_NE(panel, nullptr);
    auto* pane = dynamic_cast<CTabUpdaterPane*>(panel->GetFirstPane());
    ASSERT_NE(pane, nullptr);
    const CUpdaterGrid& grid = *pane->GetTopView()->GetItemsView()->GetGrid();
    // This tick fills the grid with all three items. None is sent after it, so later changes in
    // the row count come from the region list alone.
    frame->GetView()->OnAppNotify(NOTIFY_DOWNLOAD_TICK, nullptr);
    ASSERT_EQ(grid.GetItemRowCount(), 3);

    pane->GetTopView()->GetProductsView()->GetRegionList()->setCurrentText("US-Alaska");
    // The row must exist before its text is read on the next line.
    ASSERT_EQ(grid.GetItemRowCount(), 1);
    EXPECT_EQ(grid.GetText(1, 1), "Sectional Charts");
    // Going back to all regions shows that the filter hides items and does not drop them: the
    // count goes 3, 1, 3.
    pane->GetTopView()->GetProductsView()->GetRegionList()->setCurrentText("- All Regions -");
    EXPECT_EQ(grid.GetItemRowCount(), 3);
}

// On a low screen the subscriptions' bottom row shows whole, from "Show
// Subscriptions:" to "View Info.", and the items keep their buttons apart.
TEST_F(UpdaterTabTest, TheSubscriptionsBottomRowShowsWholeOnALowScreen)
{
    CSplitWnd* panel = OpenTab("Updater");
    ASSERT_NE(panel, nullptr);
    auto* pane = dynamic_cast<CTabUpdaterPane*>(panel->GetFirstPane());
    ASSERT_NE(pane, nullptr);
    const CSubscriptionProductsView& products = *pane->GetTopView()->GetProductsView();
    const CSubscriptionItemsView& items = *pane->GetTopView()->GetItemsView();
    // The sizes first shrink and then grow the window, so the layout is tried in both directions
    // on the same panes.
    for (const QSize size : {QSize(1280, 720), QSize(1024, 600), QSize(1600, 1000)}) {
        frame->resize(size);
        // Lets the pending resize and layout events run; otherwise the geometries read below would
        // be those of the previous size.
        QApplication::processEvents();
        EXPECT_GE(products.GetShowLabelLeft(), 5) << size.width() << ": within the view's margin";
        EXPECT_LE(products.GetButton(CSubscriptionProductsView::kViewInfoId)->geometry().right(), products.width())
            << size.width();
        // The rectangles are compared as they stand, which means something only while these
        // buttons and the grid share one parent.
        const QRect disk = items.GetButton(CSubscriptionItemsView::kFromDiskId)->geometry();
        for (const int id : {CSubscriptionItemsView::kUncheckAllId, CSubscriptionItemsView::kCheckedId})
            EXPECT_FALSE(disk.intersects(items.GetButton(id)->geometry())) << size.width();
        EXPECT_FALSE(disk.intersects(items.GetGrid()->geometry())) << size.width();
        EXPECT_LE(disk.right(), items.width()) << size.width();
    }
}

TEST_F(UpdaterTabTest, WebInfoTabShowsAListedSiteAndListsAnAirportAskedForFromTheMap)
{
    server.SetResponse("/field.html", 200, "<html><head><title>Field Notes</title></head><body>KPAE</body></html>");
    // The program folder and its site list must be in place before the window is built, since the
    // tree is filled from them. A line of the list is a name, a tab and an address.
    ShellGlobals().programFolder = folder.string() + "/program/";
    WriteWholeFile(folder / "program/Services/Quazel/websites.dat", "Field Notes\t" + server.BaseUrl() + "field.html\r\n");
    // The toolbar's pictures come from the data set's icon package.
    CIconList icons{std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat"};
    // The global points at a local object, so it is set just for the time the tab is built and
    // cleared before the test goes on.
    g_pIcons = &icons;
    CSplitWnd* panel = OpenTab("WebInfo");
    g_pIcons = nullptr;
    icons.DeleteAll();   // the toolbar keeps copies of its pictures
    ASSERT_NE(panel, nullptr);
    auto* left = dynamic_cast<CTabBrowserLeftPane*>(panel->GetFirstPane());
    auto* right = dynamic_cast<CTabBrowserRightPane*>(panel->GetSecondPane());
    ASSERT_TRUE(left && right);
    // (-1, -1) is taken as the answer for an id that has no button on the toolbar.
    for (const int id : {CTabBrowserRightPane::kBackId, CTabBrowserRightPane::kForwardId,
                         CTabBrowserRightPane::kRefreshId, CTabBrowserRightPane::kHomeId})
        EXPECT_NE(right->GetToolBar()->GetButtonCentre(id), QPoint(-1, -1)) << "toolbar button " << id;
    CWebSiteTree* tree = left->GetTree();
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "Web Sites");
    EXPECT_EQ(tree->topLevelItem(1)->text(0).toStdString(), "Quazel Info");
    // One line in the site list gives one child, and the next step selects it.
    ASSERT_EQ(tree->GetSitesRoot()->childCount(), 1);
    tree->setCurrentItem(tree->GetSitesRoot()->child(0));
    // The title comes from the loaded page itself, so it proves that selecting the site fetched
    // it. The load is asynchronous, hence the wait of up to 20 seconds.
    EXPECT_TRUE(QWaitForPaced([&] { return right->GetBrowser()->title() == "Field Notes"; }, 20000, 10));
    EXPECT_EQ(right->GetHomeAddress(), server.BaseUrl() + "field.html");

    tree->ShowInfoFor(CWebSiteTree::kAirportKind, "KDFW", "Dallas Fort Worth");
    tree->ShowInfoFor(CWebSiteTree::kAirportKind, "KDFW", "Dallas Fort Worth");
    EXPECT_EQ(tree->GetInfoRoot()->childCount(), 2);
    EXPECT_EQ(tree->GetInfoRoot()->child(1)->text(0).toStdString(), "Dallas Fort Worth (KDFW)");
    // Only the tail of the address is compared, so the test does not depend on the server base in
    // front of it.
    EXPECT_NE(right->GetHomeAddress().find("aptinfo.php?aptident=KDFW"), std::string::npos);
}

// A page the tab will not or cannot show says why instead of staying blank:
// the maker's pages while no server address is set, addresses that are no
// web pages, and a choice that has no page.
TEST_F(UpdaterTabTest, WebInfoTabSaysWhyAPageIsNotShown)
{
    // With a server address set, the first case and the home page would have no such reason to
    // show.
    ASSERT_FALSE(IsServerBaseSet());
    CSplitWnd* panel = OpenTab("WebInfo");
    ASSERT_NE(panel, nullptr);
    auto* right = dynamic_cast<CTabBrowserRightPane*>(panel->GetSecondPane());
    ASSERT_NE(right, nullptr);
    const struct {
        std::string address;
        const char* reason;
    } cases[] = {{theServerBase + "lookup.php", "no server address is set"},
                 {"file:///etc/passwd", "file:///etc/passwd is not a web page"},
                 {"javascript:alert(1)", "javascript:alert(1) is not a web page"},
                 {"", "There is no web page for this choice"}};
    QWebEngineView* browser = right->GetBrowser();
    // Gives an empty string on success and the page's actual text on a timeout, so that a failed
    // comparison with "" prints what the page showed instead.
    const auto shows = [browser](const char* reason) {
        QString text;
        return WaitForPageText(*browser, QString::fromLatin1(reason), 30000, &text) ? std::string()
                                                                                    : text.toStdString();
    };
    // The tab opens on its home page, the maker's.
    EXPECT_EQ(shows("no server address is set"), "") << "first shown";
    for (const auto& c : cases) {
        // The cases are const and NotifyPanes is given a pointer to a string that is not, so each
        // turn passes its own copy.
        std::string address = c.address;
        // The spy is set up before the address is sent, so a load that ends at once is still
        // counted. A new one per case starts again from zero.
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        panel->NotifyPanes(NOTIFY_WEB_ADDRESS, &address);
        // The home page already shows the first case's reason. Without waiting for this load, the
        // old text would satisfy the check and nothing would be tested.
        EXPECT_TRUE(QWaitForPaced([&] { return loaded.count() > 0; }, 30000, 10)) << c.address;
        EXPECT_EQ(shows(c.reason), "") << c.address;
    }
}

// Expired data over the running main window: "Update from Internet" checks
// the server, queues what the manager offers and closes as "Use Expired Data".
TEST_F(UpdaterTabTest, ExpiredDataDialogQueuesTheOfferedDownloads)
{
    ShowFrame();
    server.SetResponse("/getok.php", 200, "OK\n");
    const std::string oldBase = theServerBase;
    // The base is a global shared with the rest of the program; it is put back as soon as the
    // dialog has closed.
    theServerBase = server.BaseUrl();
    CExpiredDataDlg dialog(manager.get(), frame.get());
    QImage shot;
    // DoModal blocks until the dialog closes, so the click is scheduled beforehand and runs inside
    // the dialog's own event loop. The picture is taken before the click, because the click ends
    // the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::qWait(100);
        shot = dialog.grab().toImage();
        shot.save(QString::fromStdString(folder.string() + "/expired.png"));
        qobject_cast<QPushButton*>(dialog.GetDlgItem(CExpiredDataDlg::kUpdateButtonId))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    theServerBase = oldBase;

    // 40000 pixels are a white area of 200 by 200, which a blank or missing page would not reach.
    EXPECT_GT(CountOf(shot, qRgb(255, 255, 255)), 40000) << "the explanation's page";
    EXPECT_GT(CountOf(shot, qRgb(0, 0, 0)), 300) << "its text";
    EXPECT_EQ(server.RequestCount("/getok.php"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->GetItems().FindById(1)->GetStatus() != kCurrent; }, 5000));
    // The download started by the dialog may still be under way; it is stopped before TearDown
    // destroys the manager.
    manager->StopDownloads();
}
