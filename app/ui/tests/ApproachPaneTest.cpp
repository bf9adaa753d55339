// The Approaches tab: the tree of plate books gathers minimums pages, the
// search finds an airport's first approach, the right pane shows the chosen
// plate, turns it and opens it full screen; in the running main window the
// tab shows the sample plate.

#include "AirportList.h"
#include "AppGlobals.h"
#include "ChartFileWriter.h"
#include "ChartGlobals.h"
#include "DataFileAccess.h"
#include "EventLoopEnds.h"
#include "FakeMessageBox.h"
#include "FullScreenDlg.h"
#include "GDImage.h"
#include "IconList.h"
#include "MainFrame.h"
#include "MainMenu.h"
#include "MapWindowGlobals.h"
#include "ModalAnswer.h"
#include "NavListGlobals.h"
#include "NoChartsWnd.h"
#include "NotifyCodes.h"
#include "QzEngineView.h"
#include "SampleDataRoot.h"
#include "SearchDlg.h"
#include "SplitWnd.h"
#include "TabConfigObject.h"
#include "Plates.h"
#include "Plate.h"
#include "PlateWnd.h"
#include "ShellFixture.h"
#include "TabApproachLeftPane.h"
#include "TabApproachRightPane.h"
#include "TabGuideRightWnd.h"
#include "TabRasterChartRightPane.h"
#include "ToolBarWnd.h"
#include "Track.h"
#include "TrackList.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Hands every notification to the panes, as the tab's split window does.
struct SPaneRelay : CAppNotifyReceiver {
    // The pointers are borrowed, not owned. The list starts empty, so a test that leaves it so has
    // its notifications dropped, and one that wants a pane to hear another must put it here first.
    std::vector<CAppNotifyReceiver*> panes;
    int OnAppNotify(int code, void* data) override
    {
        // The return values of the panes are ignored and the sender gets 0 whatever they answer.
        for (CAppNotifyReceiver* pane : panes)
            pane->OnAppNotify(code, data);
        return 0;
    }
};

// What a test states about one page; Install derives the city, the airport name and the picture
// from it.
struct SPage {
    std::string ident;
    std::string title;
    bool geoReferenced = false;
};

// The panes on their own, without a main window. The receiver set in SetUp stands in for the
// window that would pass a notification from the left pane to the right one.
class ApproachPanes : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        app.SetNotifyReceiver(&relay);
        // Two flat colours and two sizes let a test tell from a pixel or a width which page it is
        // looking at: 0x224466 is read back later as red 0x22, green 0x44, blue 0x66.
        wide.FillAll(0x224466);
        narrow.FillAll(0x884422);
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it is cleared before the member is
        // destroyed.
        thePlates = nullptr;
        app.SetNotifyReceiver(nullptr);
        ShellFixture::TearDown();
    }

    // Books of the pages, in order, under one plates folder, each valid to
    // its date of validTo (the last one given serves for the rest).
    void Install(const std::vector<std::vector<SPage>>& books,
                 const std::vector<std::string>& validTo = {"2099:01:22"})
    {
        // Books are named by position, so the first is NW1 and the second NW2. With no books the
        // loop writes nothing, yet thePlates is still set below: loaded but empty is a different
        // state from a null thePlates.
        for (std::size_t b = 0; b < books.size(); ++b) {
            std::vector<SPlatePage> pages;
            for (const SPage& page : books[b]) {
                SPlatePage plate;
                plate.record.ident = page.ident;
                plate.record.city = page.ident + " CITY";
                plate.record.airportName = page.ident + " FIELD";
                plate.record.title = page.title;
                plate.record.geoReferenced = page.geoReferenced;
                // The title must begin with VOR to get the narrow picture: "VOR RWY 10" is 90 by
                // 150, while "TWO RIVERS VOR" has the word further on and gets the wide one, 120
                // by 200.
                plate.image = page.title.find("VOR") == 0 ? &narrow : &wide;
                pages.push_back(plate);
            }
            // The index into validTo stops at its last entry: with four books and one date, book 3
            // uses entry min(3, 0) = 0. The list must therefore hold at least one date. The page
            // records point at the fixture's own pictures, which outlive this call.
            WritePlateBook((folder / "TPPs").string() + "/", "NW" + std::to_string(b + 1), 5,
                           validTo[std::min(b, validTo.size() - 1)], pages,
                           {});
        }
        plates.LoadBooks(folder.string() + "/", false);
        thePlates = &plates;
    }

    // The tree as indented lines.
    static std::vector<std::string> Lines(const QTreeWidget& tree)
    {
        std::vector<std::string> lines;
        // The walk is a std::function because it calls itself by name. It writes a node before its
        // children and adds two spaces for each level, so a page inside a minimums run stands six
        // spaces in.
        std::function<void(const QTreeWidgetItem*, const std::string&)> walk = [&](const QTreeWidgetItem* item,
                                                                                  const std::string& indent) {
            lines.push_back(indent + item->text(0).toStdString());
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), indent + "  ");
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), "");
        return lines;
    }

    // Gives an empty string when nothing is current, so a test can compare against "" in place of
    // checking for null.
    std::string Selected(const CTabApproachLeftPane& pane) const
    {
        const QTreeWidgetItem* item = pane.GetTree()->currentItem();
        return item ? item->text(0).toStdString() : std::string();
    }

    CWinApp app;
    SPaneRelay relay;
    CPlates plates;
    CGDImage wide{120, 200};
    CGDImage narrow{90, 150};
};

TEST_F(ApproachPanes, MinimumsRunsGatherTheirPages)
{
    // Ten pages make seventeen lines. A run ends at the first page of another kind, so the
    // alternate minimums after VOR RWY 10 start again at Page 1. "TAKE OFF" and "TAKEOFF MINIMUMS"
    // count as one kind, and their node keeps the title of the page that opened it.
    Install({{{"ABC", "ILS RWY 16"},
              {"ABC", "ALTERNATE MINIMUMS"},
              {"ABC", "ALTERNATE MINIMUMS"},
              {"ABC", "ALTERNATE MINIMUMS"},
              {"ABC", "VOR RWY 10"},
              {"ABC", "ALTERNATE MINIMUMS"},
              {"ABC", "TAKE OFF"},
              {"DEF", "TAKEOFF MINIMUMS"},
              {"DEF", "VOR RWY 28"},
              {"ABC", "RNAV RWY 34"}}});
    CTabApproachLeftPane pane(253, nullptr);
    // The date in the book's line is taken from the book itself, so this test checks the shape of
    // the tree and does not depend on how a date is written out.
    const std::vector<std::string> expected = {
        "NW1 (" + plates.GetBook(0).GetValidToText() + ")",
        "  ABC CITY / ABC FIELD",
        "    ILS RWY 16",
        "    ALTERNATE MINIMUMS",
        "      Page 1",
        "      Page 2",
        "      Page 3",
        "    VOR RWY 10",
        "    ALTERNATE MINIMUMS",
        "      Page 1",
        "    TAKE OFF",
        "      Page 1",
        "      Page 2",   // the run goes on into the next airport
        "  DEF CITY / DEF FIELD",
        "    VOR RWY 28",
        "  ABC CITY / ABC FIELD",   // the airport key changed again
        "    RNAV RWY 34",
    };
    EXPECT_EQ(Lines(*pane.GetTree()), expected);
    EXPECT_TRUE(pane.GetSearchBox()->isEnabled());
}

// A book past its last day says so on its line, in red, with a tip saying
// what to do; a current book and one of unknown date carry no mark.
TEST_F(ApproachPanes, AnExpiredBookIsMarkedInTheTree)
{
    // Yesterday and today sit on either side of the limit: a book valid to today is still current.
    // Both are reckoned from the clock, so the cases stay right whenever the test runs.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    const std::string past = yesterday.toString("yyyy:MM:dd").toStdString();
    const std::string today = QDate::currentDate().toString("yyyy:MM:dd").toStdString();
    // One date for each book, in order. The last is no date at all and must not be taken for an
    // expired one.
    Install({{{"ABC", "ILS RWY 16"}}, {{"DEF", "VOR RWY 28"}}, {{"GHI", "RNAV RWY 34"}}, {{"JKL", "VOR RWY 10"}}},
            {past, today, "2099:01:22", "unknown"});
    CTabApproachLeftPane pane(253, nullptr);
    QTreeWidget* tree = pane.GetTree();
    // Stops here on a wrong count, since the loop below takes four items from the tree without
    // checking them for null.
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    const struct {
        const char* book;
        bool expired;
    } cases[] = {{"NW1", true}, {"NW2", false}, {"NW3", false}, {"NW4", false}};
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(cases[b].book);
        const QTreeWidgetItem* node = tree->topLevelItem(b);
        const std::string date = " (" + plates.GetBook(b).GetValidToText() + ")";
        // The mark goes between the name and the date; for a current book it is empty, which
        // leaves "NW2" followed directly by the bracketed date.
        EXPECT_EQ(node->text(0).toStdString(),
                  cases[b].book + std::string(cases[b].expired ? CTabApproachLeftPane::kExpiredMark : "") + date);
        EXPECT_EQ(node->toolTip(0).toStdString(), cases[b].expired ? CTabApproachLeftPane::kExpiredTip : "");
        // Comparing two truth values checks both directions: an expired book must be red and a
        // current one must not be.
        EXPECT_EQ(node->foreground(0).color() == QColor(Qt::red), cases[b].expired);
    }
}

TEST_F(ApproachPanes, WithoutPlatesTheTreeWaitsAndThePaneSaysSo)
{
    // Both panes are built while thePlates is still null, the state before loading has finished.
    CTabApproachLeftPane left(253, nullptr);
    CTabApproachRightPane right(254, nullptr);
    right.resize(600, 400);
    EXPECT_EQ(left.GetTree()->topLevelItemCount(), 0);
    EXPECT_FALSE(left.GetFindButton()->isEnabled());
    // isHidden reports whether the child itself was put away. isVisible would be of no use here,
    // because the pane is never shown and its children would count as invisible either way.
    EXPECT_TRUE(right.GetPlaceholder()->isHidden());
    EXPECT_TRUE(right.GetPlateWnd()->isHidden());

    Install({});   // loaded, but no book installed
    // The pane is told directly, because the relay has no panes in this test. Until this call it
    // shows neither the placeholder nor a plate, so a pilot is not told that plates are missing
    // while they are still loading.
    right.OnAppNotify(NOTIFY_PLATES_LOADED, nullptr);
    EXPECT_FALSE(right.GetPlaceholder()->isHidden());
    EXPECT_TRUE(right.GetToolBar()->isHidden());
}

TEST_F(ApproachPanes, WithoutChartsThePanesOfferTheUpgrade)
{
    // Copies the page address out of each request, so the test can read it after the click has
    // returned.
    struct SPageRecorder : CAppNotifyReceiver {
        std::vector<std::string> pages;
        int OnAppNotify(int code, void* data) override
        {
            // The data is taken for a string under this code alone; other notifications may carry
            // something else or nothing.
            if (code == NOTIFY_SHOW_UPDATER_PANEL)
                pages.push_back(*static_cast<const std::string*>(data));
            return 0;
        }
    } recorder;
    // Takes the place of the fixture's relay. The recorder is declared before the pane, so it is
    // still there while the pane is destroyed.
    app.SetNotifyReceiver(&recorder);
    CTabRasterChartRightPane raster(259, nullptr);
    raster.resize(600, 700);
    raster.show();
    ASSERT_FALSE(raster.GetPlaceholder()->isHidden());
    EXPECT_TRUE(raster.GetToolBar()->isHidden());
    QPushButton* upgrade = raster.GetPlaceholder()->GetUpgradeButton();
    // In a pane 600 wide a button 100 wide is centred at (600 - 100) / 2 = 250.
    EXPECT_EQ(upgrade->geometry(), QRect(250, 520, 100, 25));
    upgrade->click();
    ASSERT_EQ(recorder.pages.size(), 1u);
    EXPECT_TRUE(recorder.pages[0].ends_with("forward.php?id=160"));
}

// An installation without the placeholder pictures (the sample set has
// none) still tells the pilot above the button what is not installed.
TEST_F(ApproachPanes, APlaceholderWithoutItsPictureSaysWhatIsMissing)
{
    CTabApproachRightPane approach(254, nullptr);
    CTabRasterChartRightPane raster(259, nullptr);
    for (CNoChartsWnd* placeholder : {approach.GetPlaceholder(), raster.GetPlaceholder()}) {
        placeholder->resize(600, 700);
        const QImage shot = placeholder->grab().toImage();
        int drawn = 0;
        // Looks at rows 0 to 514, which end above the button at 520, so the button's own pixels
        // cannot pass for a message. Every second pixel in both directions is enough: 258 rows of
        // 300 samples, of which more than 50 must differ from the yellow ground.
        for (int y = 0; y < 515; y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                drawn += shot.pixelColor(x, y) != QColor(254, 255, 153);
        EXPECT_GT(drawn, 50) << placeholder->GetPage() << ": a plain yellow pane with only a button";
    }
}

// The shipped data set holds the picture each pane asks for by name, and the
// picture stays above the pane's Upgrade button.
TEST_F(ApproachPanes, EveryPlaceholderFindsItsPictureInTheShippedData)
{
    // Both folders are set before the panes are built, so it makes no difference whether a pane
    // looks for its picture when it is made or when it is first sized.
    ShellGlobals().programFolder = folder.string() + "/";
    ShellGlobals().dataRoot = kSampleRoot;
    CTabApproachRightPane approach(254, nullptr);
    CTabRasterChartRightPane raster(259, nullptr);
    CTabGuideRightWnd guide;
    for (CNoChartsWnd* placeholder : {approach.GetPlaceholder(), raster.GetPlaceholder(), guide.GetPlaceholder()}) {
        placeholder->resize(600, 700);
        const QImage& picture = placeholder->GetPicture();
        ASSERT_FALSE(picture.isNull()) << placeholder->GetPage();
        // Compares the picture's height with the button's top edge, so a picture as tall as that
        // edge still passes: the two may touch but not overlap.
        EXPECT_LE(picture.height(), placeholder->GetUpgradeButton()->geometry().top()) << placeholder->GetPage();
        EXPECT_LE(picture.width(), 600) << placeholder->GetPage();
    }
}

TEST_F(ApproachPanes, FindSelectsTheFirstApproach)
{
    // For ABC the search must pass over the takeoff minimums and the departure and stop at index
    // 2. "TWO RIVERS VOR" starts with a number word too, so such a word alone must not make a
    // title count as a numbered procedure.
    Install({{{"ABC", "TAKEOFF MINIMUMS"},
              {"ABC", "HOBBS ONE DEPARTURE"},
              {"ABC", "TWO RIVERS VOR"},
              {"ABC", "ILS RWY 16"},
              {"DEF", "RADAR MINIMUMS"},
              {"DEF", "SEVEN LAKES TWO ARRIVAL"}}});
    CTabApproachLeftPane left(253, nullptr);
    CTabApproachRightPane right(254, nullptr);
    // The left pane does not know the right one. Its selection goes to the application's receiver
    // and from there through the relay, so without this line the right pane would have no plate to
    // compare.
    relay.panes = {&right};
    // Typed in small letters on purpose: the books hold the identifier as "ABC".
    left.GetSearchBox()->setText("abc");
    left.Find();
    EXPECT_EQ(Selected(left), "TWO RIVERS VOR");
    EXPECT_EQ(right.GetPlate(), plates.FindAirportPlates("ABC")[2]);

    // Only minimums and numbered procedures: found, nothing selected.
    left.GetTree()->setCurrentItem(nullptr);
    // The selection was cleared just before, otherwise the plate found for ABC would still be
    // current and the check below would say nothing about DEF.
    left.SelectFirstPlate({"DEF"});
    EXPECT_EQ(Selected(left), "");
}

TEST_F(ApproachPanes, ThePlateTurnsAndZoomsAsChosen)
{
    Install({{{"ABC", "ILS RWY 16"}}});
    CTabApproachRightPane right(254, nullptr);
    right.resize(500, 500);
    right.ShowPlate(plates.FindFirstPlate("ABC"));
    EXPECT_FALSE(right.GetPlateWnd()->isHidden());
    EXPECT_TRUE(right.GetPlateWnd()->HasLabel());

    std::vector<int> turns;
    // Each press takes 90 off the angle and wraps below zero: from 0 to 270, 180, 90 and back to
    // 0.
    for (int i = 0; i < 4; ++i) {
        right.OnToolBarButton(CTabApproachRightPane::kCmdRotate);
        turns.push_back(right.GetRotation());
    }
    EXPECT_EQ(turns, (std::vector<int>{270, 180, 90, 0}));

    EXPECT_EQ(CTabApproachRightPane::ZoomOfChoice(7), CGDImageWnd::kFitWhole);
    EXPECT_EQ(CTabApproachRightPane::ZoomOfChoice(9), 100);
    right.OnToolBarButton(CTabApproachRightPane::kCmdZoomIn);
    EXPECT_EQ(right.GetPlateWnd()->GetMouseMode(), CGDImageWnd::kModeZoomIn);
}

TEST_F(ApproachPanes, FullScreenKeepsItsPageWhenThePaneMovesOn)
{
    Install({{{"ABC", "ILS RWY 16"}, {"ABC", "VOR RWY 10"}}});
    CTabApproachRightPane right(254, nullptr);
    right.resize(500, 500);
    // Index 0 is the ILS page with the wide picture and index 1 the VOR page with the narrow one,
    // which is how the checks below tell them apart.
    right.ShowPlate(plates.FindAirportPlates("ABC")[0]);
    // One turn before opening, so the viewer's 270 shows that it takes over the pane's rotation.
    right.OnToolBarButton(CTabApproachRightPane::kCmdRotate);
    right.OnToolBarButton(CTabApproachRightPane::kCmdFullScreen);
    CFullScreenDlg* viewer = right.GetFullScreen();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    EXPECT_EQ(viewer->GetPlateWnd()->GetRotation(), 270);

    // The pane loads the next page and drops the one the viewer showed.
    right.ShowPlate(plates.FindAirportPlates("ABC")[1]);
    const CGDImage* shown = viewer->GetPlateWnd()->GetImage();
    ASSERT_NE(shown, nullptr);
    // 120 means the first page, 90 would be the second. The width is the unturned one although the
    // viewer shows the page at 270, so the turn is not applied to the stored picture.
    EXPECT_EQ(shown->GetWidth(), wide.GetWidth());
    const QImage picture = viewer->GetPlateWnd()->grab().toImage();
    // Reading a pixel makes the viewer draw from its picture after the pane has moved on, which a
    // check of the pointer alone would not do. The second page would give 0x884422.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(0x22, 0x44, 0x66));

    viewer->OnToolBarButton(CFullScreenDlg::kCmdFitWidth);
    EXPECT_EQ(viewer->GetPlateWnd()->GetZoomMode(), CGDImageWnd::kFitWidth);
    viewer->OnToolBarButton(CFullScreenDlg::kCmdNormal);
    EXPECT_FALSE(viewer->isVisible());
}

} // namespace

namespace {

// The main window over the sample data set: its icon package and plates.
class ApproachTab : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The icons are in place before a test builds its main window, and TearDown takes both the
        // pointer and the icons away after that window is gone.
        g_pIcons = &icons;
        ShellGlobals().icons = &icons;
        plates.LoadBooks(kSampleRoot + "US/", false);
        thePlates = &plates;
    }
    void TearDown() override
    {
        thePlates = nullptr;
        // Tests point this global at a list local to their body, which no longer exists by now.
        theAirportList = nullptr;
        ClearMapWindowGlobals();
        g_pIcons = nullptr;
        icons.DeleteAll();
        ShellFixture::TearDown();
    }

    CWinApp app;
    CIconList icons{kSampleRoot + "Services/Quazel/images/images.dat"};
    CPlates plates;
};

// Pixels of the picture that are neither white nor the placeholder grey.
int InkedPixels(const QImage& shot)
{
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (const QRgb p = shot.pixel(x, y); p != qRgb(255, 255, 255) && p != qRgb(192, 192, 192))
                ++inked;
    return inked;
}

// The main window on its Approaches panel; its two panes.
struct SShownApproaches {
    // The frame owns both panes; the pointers below are borrowed and stay null when the panel or a
    // pane of the expected type is not found, so tests check them first.
    CMainFrame frame;
    CTabApproachLeftPane* left = nullptr;
    CTabApproachRightPane* right = nullptr;

    SShownApproaches()
    {
        // The shared drawing context has to be handed over before the frame is shown. The
        // fixture's TearDown clears it again, after the frame has been destroyed.
        SetMapWindowGlobals(frame.GetSharedGLContext());
        frame.resize(1100, 900);
        frame.InitialUpdateFrame();
        frame.show();
        frame.GetView()->SelectPanel(PANEL_APPROACHES);
        QApplication::processEvents();
        // Several split windows can bear the same object name, so the one on the selected tab is
        // picked by being visible. That is why the events are processed first.
        for (CSplitWnd* split : frame.GetView()->findChildren<CSplitWnd*>(QStringLiteral("Panel")))
            if (split->isVisible()) {
                left = dynamic_cast<CTabApproachLeftPane*>(split->GetFirstPane());
                right = dynamic_cast<CTabApproachRightPane*>(split->GetSecondPane());
            }
    }
};

TEST_F(ApproachTab, TheTabShowsTheChosenPlateAndOpensItFullScreen)
{
    ASSERT_GT(plates.GetBookCount(), 0) << "the data set ships a plate book";
    SShownApproaches shown;
    CMainFrame& frame = shown.frame;
    CTabApproachLeftPane* left = shown.left;
    CTabApproachRightPane* right = shown.right;
    ASSERT_TRUE(left && right);
    ASSERT_GT(left->GetTree()->topLevelItemCount(), 0);

    // The pilot picks the first plate of the first airport.
    QTreeWidgetItem* leaf = left->GetTree()->topLevelItem(0)->child(0)->child(0);
    // Making the item current is all the left pane needs; the main window carries the choice to
    // the right pane.
    left->GetTree()->setCurrentItem(leaf);
    QApplication::processEvents();
    ASSERT_NE(right->GetPlate(), nullptr);
    CPlateWnd* plate = right->GetPlateWnd();
    ASSERT_TRUE(plate->isVisible());
    const QImage shot = frame.grab().toImage();
    // The plate's origin is converted to the frame's coordinates because the shot is of the whole
    // frame. Without the cut, the tree and the toolbar would supply ink of their own and a blank
    // page could pass.
    const QRect area(plate->mapTo(&frame, QPoint(0, 0)), plate->GetClientSize());
    EXPECT_GT(InkedPixels(shot.copy(area)), 2000) << "the page is drawn";
    // Saved for a person to look at; nothing checks whether the file was written.
    shot.save(QString::fromStdString((folder / "approach-tab.png").string()));

    // Its toolbar's last button opens the plate over the whole screen.
    CToolBarWnd* toolBar = right->GetToolBar();
    // Clicks where the button is drawn rather than calling its command, so the toolbar's layout
    // and hit test are covered as well.
    QTest::mouseClick(toolBar, Qt::LeftButton, {}, toolBar->GetButtonCentre(CTabApproachRightPane::kCmdFullScreen));
    CFullScreenDlg* viewer = right->GetFullScreen();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    EXPECT_GT(InkedPixels(viewer->GetPlateWnd()->grab().toImage()), 2000);
    viewer->close();
}

// Exit ends the program whether the full-screen plate is still up or was
// put away with Normal: the viewer never keeps it running without its main
// window.
TEST_F(ApproachTab, ExitEndsTheProgramWithThePlateFullScreenOrPutAway)
{
    // Each pass builds its own main window, since Exit closes the one before.
    for (const bool putAway : {false, true}) {
        SShownApproaches shown;
        ASSERT_TRUE(shown.left && shown.right);
        // The three levels are book, airport and plate.
        shown.left->GetTree()->setCurrentItem(shown.left->GetTree()->topLevelItem(0)->child(0)->child(0));
        QApplication::processEvents();
        shown.right->OnToolBarButton(CTabApproachRightPane::kCmdFullScreen);
        CFullScreenDlg* viewer = shown.right->GetFullScreen();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
        if (putAway)
            viewer->OnToolBarButton(CFullScreenDlg::kCmdNormal);

        // The program's event loop, ended by Exit or, when nothing ends it, by the test.
        QApplication::setQuitOnLastWindowClosed(true);
        // A timer of zero fires once the event loop turns, so Exit arrives inside app.Run and not
        // before it. The limit of five seconds turns a loop that nothing ends into a failed check
        // in place of a test that hangs.
        QTimer::singleShot(0, [&] { shown.frame.RouteCommand(ID_APP_EXIT); });
        EXPECT_TRUE(EndsWithin(5000, [this] { app.Run(); })) << (putAway ? "viewer put away" : "viewer still up");
    }
}

// The toolbar's search finds an airport whose "Approaches" shows its first
// plate in the pane.
TEST_F(ApproachTab, SearchForApproachesShowsTheAirportsPlate)
{
    // The list keeps to the data access object it is given, so that object is declared first and
    // destroyed last.
    CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
    theAirportList = &airports;
    SShownApproaches shown;
    ASSERT_TRUE(shown.left && shown.right);
    // The pane must start empty, or the wait at the end could be met by a plate that the search
    // did not bring.
    ASSERT_EQ(shown.right->GetPlate(), nullptr);
    bool offered = false;
    // Set up before the click, because the modal dialog holds the click's call until it is closed.
    // A failed assertion inside leaves just this function; the flag then stays false and is
    // reported after the click.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CSearchDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->GetDlgItem(CSearchDlg::kTextId), "KSEA");
        QTest::keyClick(dialog->GetDlgItem(CSearchDlg::kTextId), Qt::Key_Return);
        auto* approaches = static_cast<QPushButton*>(dialog->GetDlgItem(CSearchDlg::kApproachesId));
        // Noted before the click, since a disabled button ignores the mouse and the missing plate
        // alone would not say why.
        offered = approaches->isEnabled();
        QTest::mouseClick(approaches, Qt::LeftButton);
        modal->close();
    });
    CToolBarWnd* toolBar = shown.right->GetToolBar();
    QTest::mouseClick(toolBar, Qt::LeftButton, {}, toolBar->GetButtonCentre(CTabApproachRightPane::kCmdSearch));
    EXPECT_TRUE(offered);
    // The plate may arrive through the event loop after the dialog has closed, so the test waits
    // up to five seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.right->GetPlate() != nullptr; }, 5000));
    EXPECT_EQ(shown.right->GetPlate()->GetAirportName(), "SEATTLE-TACOMA INTL");
}

// A text too short for an identifier is looked for in the airports' names.
TEST_F(ApproachTab, FindWithTwoLettersLooksForThemInTheAirportsNames)
{
    CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
    theAirportList = &airports;
    SShownApproaches shown;
    ASSERT_TRUE(shown.left && shown.right);
    // Two letters, in small type, match the start of "BOEING" in the name.
    shown.left->GetSearchBox()->setText("bo");
    shown.left->Find();
    QApplication::processEvents();
    ASSERT_NE(shown.right->GetPlate(), nullptr) << "nothing found";
    EXPECT_EQ(shown.right->GetPlate()->GetAirportName(), "BOEING FLD/KING COUNTY INTL");
}

// A Find that reaches no approach plate says so, whether the text names no
// airport's name (two letters), an airport without plates, or a plate
// identifier the books lack while no airport list is loaded; the plate
// shown before stays.
TEST_F(ApproachTab, AFindThatReachesNoPlateSaysSo)
{
    CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
    struct SCase {
        const char* text;
        bool withAirports;
        const char* told;
    };
    const SCase cases[] = {
        {"qx", true, "No approach plate was found for \"QX\"."},
        {"s43", true, "No approach plate was found for \"S43\"."},
        {"kzzz", false, "No approach plate was found for \"KZZZ\"."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The list object lives on through the loop; the third case merely hides it behind a null
        // global.
        theAirportList = c.withAirports ? &airports : nullptr;
        // The application takes ownership of the box, so a plain pointer is kept for reading what
        // it was told. A new box for each case starts the count at zero.
        auto box = std::make_unique<CFakeMessageBox>();
        CFakeMessageBox* boxes = box.get();
        app.SetMessageBox(std::move(box));
        SShownApproaches shown;
        ASSERT_TRUE(shown.left && shown.right);
        shown.left->GetSearchBox()->setText(c.text);
        shown.left->Find();
        // Exactly one message, counted from before the window was built, so a start that raised
        // its own would fail too. The message repeats the text in capitals: "qx" is told as "QX".
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].text, c.told);
    }
}

// The flown track crosses a plate drawn to scale in blue, through each
// fix's place on the page.
TEST_F(ApproachTab, APlateDrawnToScaleShowsTheFlownTrack)
{
    CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
    theAirportList = &airports;
    // A second set of books, loaded after the airport list is in place, because this test needs a
    // plate that knows its airport and so its position.
    CPlates withAirports;
    withAirports.LoadBooks(kSampleRoot + "US/", true);
    thePlates = &withAirports;
    SShownApproaches shown;
    ASSERT_TRUE(shown.left && shown.right);
    shown.left->GetTree()->setCurrentItem(shown.left->GetTree()->topLevelItem(0)->child(0)->child(0));
    QApplication::processEvents();
    const CPlate* record = shown.right->GetPlate();
    // The track can be placed only on a page drawn to scale, and the fixes below are laid out
    // around the plate's airport.
    ASSERT_TRUE(record && record->IsGeoReferenced() && record->GetAirport());
    CPlateWnd* plate = shown.right->GetPlateWnd();
    // Counts strongly blue pixels: blue above 200 with red and green below 130, which leaves out
    // white, grey and pale tints.
    const auto bluePixels = [plate] {
        const QImage shot = plate->grab().toImage();
        int blue = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (const QColor c = shot.pixelColor(x, y); c.blue() > 200 && c.red() < 130 && c.green() < 130)
                    ++blue;
        return blue;
    };
    // The page may hold blue of its own, so the track is judged by the increase over this count.
    const int before = bluePixels();

    CTrackList track;
    const CChartPoint airport = record->GetAirport()->GetPosition();
    // Three fixes make a bent line: from south-west of the airport to the airport itself, then due
    // north. The offsets are small enough for all three to fall on the page, as the count of 3
    // below demands.
    for (const auto& [north, east] : {std::pair{-0.03, -0.03}, std::pair{0.0, 0.0}, std::pair{0.03, 0.0}})
        track.Add(new CTrack({}, CChartPoint(airport.GetLatitude() + north, airport.GetLongitude() + east), {}, {}, {}));
    ShellGlobals().trackLog = &track;
    EXPECT_EQ(plate->TrackPixels().size(), 3u);
    plate->update();
    EXPECT_GT(bluePixels(), before + 50) << "the track line";

    // The track is declared after the window and so is destroyed before it. Clearing the global
    // here keeps the closing window from drawing a track that is gone. The second set of books was
    // declared before the window and outlives it, so the plate still shown stays valid after
    // thePlates is put back.
    track.DeleteAll();
    ShellGlobals().trackLog = nullptr;
    thePlates = &plates;
}

} // namespace
