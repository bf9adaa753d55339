// The airport directory as a pilot reaches it: the directory tab of the main
// window over the sample data set.

#include "AFDBookList.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "BaseZuriraZaruvWnd.h"
#include "BrowserWnd.h"
#include "ChartGlobals.h"
#include "FakeMessageBox.h"
#include "GDImage.h"
#include "GDImageWnd.h"
#include "InfoAFDWnd.h"
#include "InfoDlg.h"
#include "FGSearchDlg.h"
#include "FGSearchResultsDlg.h"
#include "HTMLBlockList.h"
#include "MainFrame.h"
#include "ModalAnswer.h"
#include "PixelCount.h"
#include "QzEngineView.h"
#include "QzPaths.h"
#include "SearchResultsList.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "TabBarWnd.h"
#include "TabConfigBaseObject.h"
#include "TabConfigList.h"
#include "TabGuideLeftWnd.h"
#include "TabGuideRightWnd.h"
#include "Waypoint.h"
#include "ToolBarWnd.h"
#include "WinApp.h"
#include "ZuriraZaruvBaseDlg.h"
#include "ZuriraZaruvStateList.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::string kData = std::string(qz::SourceDir()) + "/data/";

class DirectoryTabTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The pages write the pictures they show into the program's local
        // folder: the scratch folder's, rather than the system's temporary
        // folder that every test program shares.
        SAppFolderSources sources;
        sources.workingDirectory = (folder / "program").string();
        sources.userDataFolder = (folder / "user").string();
        sources.userDocumentsFolder = (folder / "documents").string();
        sources.dataRoot = kData;
        folders = std::make_unique<CAppDataPaths>("QzEngine", sources);
        g_pAppPaths = folders.get();
        std::filesystem::create_directories(CZuriraZaruvBaseDlg::LocalFolder());
        g_pHTMLBlocks = new CHTMLBlockList;
        g_pHTMLBlocks->Load(kData + "Services/ZuriraZaruv/");
        g_pZuriraZaruvData = new CZuriraZaruvStateList;
        g_pZuriraZaruvData->LoadAllStates(kData + "US/US/FG/");
    }
    void TearDown() override
    {
        theAFDBookList = nullptr;
        DeleteZuriraZaruvData();
        g_pHTMLBlocks->DeleteAll();
        delete g_pHTMLBlocks;
        g_pHTMLBlocks = nullptr;
        g_pAppPaths = nullptr;
        ShellFixture::TearDown();
    }

    // The main window with its Apt Info tab clicked; the tab's panel.
    CSplitWnd* OpenAptInfo(CMainFrame& frame)
    {
        frame.resize(1200, 800);
        frame.InitialUpdateFrame();
        frame.show();
        CQzEngineView* view = frame.GetView();
        CTabBarWnd* strip = view->GetTabBar();
        int tab = -1;
        for (int i = 0; i < view->GetTabList()->GetSize(); ++i)
            if (view->GetTabList()->GetTab(i)->GetCaption() == "Apt Info")
                tab = i;
        EXPECT_GE(tab, 0);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab).center());
        CSplitWnd* panel = view->GetTabList()->GetTab(tab)->GetSplitWnd();
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel && panel->isVisible(); }, 5000));
        return panel;
    }

    // The tab's two panes, the Apt Info tab clicked.
    std::pair<CTabGuideLeftWnd*, CTabGuideRightWnd*> OpenAptInfoPanes(CMainFrame& frame)
    {
        CSplitWnd* panel = OpenAptInfo(frame);
        if (!panel)
            return {};
        return {dynamic_cast<CTabGuideLeftWnd*>(panel->GetFirstPane()),
                dynamic_cast<CTabGuideRightWnd*>(panel->GetSecondPane())};
    }

    // The sample data's one A/FD book, installed as the program's books.
    bool InstallSampleBooks()
    {
        books.LoadBooks(kData);
        theAFDBookList = &books;
        return books.GetSize() == 1;
    }

    CWinApp app;
    CAFDBookList books;
    std::unique_ptr<CAppDataPaths> folders;
};

} // namespace

TEST_F(DirectoryTabTest, TabOpensTheDirectoryOverTheSampleData)
{
    CMainFrame frame;
    auto [left, right] = OpenAptInfoPanes(frame);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->GetTabs()->currentIndex(), CTabGuideLeftWnd::kDirectoryTab) << "no A/FD books installed";
    QTreeWidget* tree = left->GetDirectoryTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "Washington");
    EXPECT_GT(tree->topLevelItem(0)->childCount(), 100);
    EXPECT_FALSE(right->GetViewer()->isVisible());

    // The search page shows its blue menu bar and its form.
    CBrowserWnd* search = right->GetDirectoryPages()->GetSearchPage();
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

// With the sample A/FD book installed the tab opens on it: Find in lower case
// picks the entry and the viewer shows its scanned page; an airport of the
// Vidavu Verev tree then shows the directory's airport page instead.
TEST_F(DirectoryTabTest, AfdBookPagesShowFromTheTreeAndFind)
{
    ASSERT_TRUE(InstallSampleBooks());
    CMainFrame frame;
    auto [left, right] = OpenAptInfoPanes(frame);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->GetTabs()->currentIndex(), CTabGuideLeftWnd::kAfdTab);
    ASSERT_TRUE(left->GetAfdTree()->isVisible());
    ASSERT_EQ(left->GetAfdTree()->topLevelItemCount(), 1);
    const CAFDBook& book = books.GetBook(0);
    ASSERT_GT(book.GetAirportCount(), 2);

    const std::string name = book.GetAirportName(2);
    QTest::keyClicks(left->GetSearchBox(), QString::fromStdString(name).toLower());
    QTest::mouseClick(left->GetFindButton(), Qt::LeftButton);
    QTreeWidgetItem* chosen = left->GetAfdTree()->currentItem();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->text(0).toStdString(), name + " (" + book.GetAirportIdent(2) + ")");
    EXPECT_TRUE(right->IsAfdMode());
    CInfoAFDWnd* viewer = right->GetViewer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->isVisible(); }, 2000));
    EXPECT_EQ(viewer->GetBook(), 0);
    EXPECT_EQ(viewer->GetPage(), books.FindAirportInBook(0, book.GetAirportIdent(2)));
    EXPECT_FALSE(right->GetDirectoryPages()->isVisible());

    // The scanned page: white paper with dark lines of text under the toolbar.
    const QImage shot = frame.grab().toImage();
    shot.save(QString::fromStdString((folder / "apt-info-afd.png").string()));
    const QImage page = shot.copy(QRect(viewer->GetImageWnd()->mapTo(&frame, QPoint(0, 0)),
                                        viewer->GetImageWnd()->GetClientSize()));
    EXPECT_GT(CountOf(page, qRgb(0xFF, 0xFF, 0xFF)), 50000) << "the paper";
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 96;
    EXPECT_GT(ink, 200) << "the lines of text";
    EXPECT_EQ(viewer->GetToolBar()->geometry(), QRect(0, 0, viewer->width(), CInfoAFDWnd::kToolBarHeight));

    // Go Forward turns the page.
    const int before = viewer->GetPage();
    viewer->OnToolBarButton(CInfoAFDWnd::kGoForward);
    EXPECT_EQ(viewer->GetPage(), std::min(before + 1, books.GetPageCount(0) - 1));

    // A Vidavu Verev airport leaves the books for the directory's pages.
    left->GetTabs()->setCurrentIndex(CTabGuideLeftWnd::kDirectoryTab);
    ASSERT_TRUE(left->GetDirectoryTree()->isVisible());
    QTreeWidgetItem* airport = left->GetDirectoryTree()->topLevelItem(0)->child(0);
    left->GetDirectoryTree()->setCurrentItem(airport);
    EXPECT_FALSE(right->IsAfdMode());
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(right->GetDirectoryPages()->GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
    EXPECT_EQ(left->GetDirectoryTree()->currentItem(), airport) << "the shown airport keeps its selection";
}

// Apt Info brought forward on an airport (the map's or the route list's
// "Airport Info") shows the directory's page of it: the left pane turns from
// the books to the directory's tree, which shows the airport, and Find then
// searches the directory.
TEST_F(DirectoryTabTest, AirportShownFromElsewhereTurnsTheLeftPaneToTheDirectory)
{
    ASSERT_TRUE(InstallSampleBooks());
    CMainFrame frame;
    auto [left, right] = OpenAptInfoPanes(frame);
    ASSERT_TRUE(left && right);
    ASSERT_EQ(left->GetTabs()->currentIndex(), CTabGuideLeftWnd::kAfdTab);

    const std::string ident = "KBLI";
    app.Notify(NOTIFY_DIRECTORY_SHOW_AIRPORT, const_cast<std::string*>(&ident));
    EXPECT_EQ(right->GetDirectoryPages()->GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
    EXPECT_FALSE(right->IsAfdMode());
    EXPECT_EQ(left->GetTabs()->currentIndex(), CTabGuideLeftWnd::kDirectoryTab);
    EXPECT_TRUE(left->GetDirectoryTree()->isVisible());
    EXPECT_FALSE(left->GetAfdTree()->isVisible());
}

// A Find that matches no entry of the books says so: the page shown is
// another airport's.
TEST_F(DirectoryTabTest, AnAfdFindThatMatchesNothingSaysSo)
{
    ASSERT_TRUE(InstallSampleBooks());
    auto box = std::make_unique<CFakeMessageBox>();
    CFakeMessageBox* boxes = box.get();
    app.SetMessageBox(std::move(box));
    CMainFrame frame;
    CSplitWnd* panel = OpenAptInfo(frame);
    auto* left = dynamic_cast<CTabGuideLeftWnd*>(panel->GetFirstPane());
    ASSERT_NE(left, nullptr);
    QTest::keyClicks(left->GetSearchBox(), "kgeg");
    QTest::mouseClick(left->GetFindButton(), Qt::LeftButton);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "No airport of the A/FD matches \"KGEG\".");
}

// Waypoint Information on an airport of the books: its AFD tab, after the
// facts, turns to the airport's scanned page.
TEST_F(DirectoryTabTest, WaypointInformationShowsTheAirportsDirectoryPage)
{
    ASSERT_TRUE(InstallSampleBooks());
    CMainFrame frame;
    frame.InitialUpdateFrame();
    const CAFDBook& book = books.GetBook(0);
    const int last = book.GetAirportCount() - 1;
    const CWaypoint airport(book.GetAirportIdent(last), book.GetAirportName(last), CChartPoint(47.9, -122.28),
                            CWaypoint::kAirport, 16, 1, -1);
    CInfoDlg dialog(nullptr);
    dialog.SetWaypoint(&airport);
    AnswerNextModal([&](QWidget*) {
        QStringList tabs;
        for (int i = 0; i < dialog.GetTabs()->count(); ++i)
            tabs << dialog.GetTabs()->tabText(i);
        EXPECT_EQ(tabs.join(",").toStdString(), "Local,AFD,Quazel,Vidavu Verev");
        dialog.GetTabs()->setCurrentIndex(1);
        auto* viewer = dynamic_cast<CInfoAFDWnd*>(dialog.GetPage(CInfoDlg::AfdTab));
        if (!viewer) {
            ADD_FAILURE() << "no directory page viewer on the AFD tab";
        } else {
            EXPECT_TRUE(viewer->isVisible());
            EXPECT_EQ(viewer->GetBook(), 0);
            EXPECT_EQ(viewer->GetPage(), books.FindAirportInBook(0, airport.GetIdent()));
            EXPECT_GT(viewer->GetPageImage()->GetHeight(), 50) << "the scanned page, not the no-data notice";
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(IDOK)), Qt::LeftButton);
    });
    dialog.DoModal();
}

// Blanks typed around an identifier or a name are no part of it.
TEST_F(DirectoryTabTest, TheFindBoxTakesTheTextWithoutTheBlanksAroundIt)
{
    CBaseZuriraZaruvWnd pages;
    for (const char* typed : {"KPAE", "KPAE ", " KPAE", "\tkpae  "}) {
        pages.SearchText(typed);
        ASSERT_NE(pages.GetResults(), nullptr) << '"' << typed << '"';
        EXPECT_GE(pages.GetResults()->GetSize(), 1) << '"' << typed << '"';
    }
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
