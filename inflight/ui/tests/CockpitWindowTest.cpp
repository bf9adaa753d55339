#include "AircraftList.h"
#include "BaseZuriraZaruvWnd.h"
#include "ButtonEx.h"
#include "CockpitWindowFixture.h"
#include "EglContext.h"
#include "EntireRouteList.h"
#include "FGDialog1.h"
#include "FakeMessageBox.h"
#include "FinalDraw.h"
#include "InFlightButtonWnd.h"
#include "InFlightGPSWarn.h"
#include "InFlightNumpad.h"
#include "InFlightWnd.h"
#include "InflightCodes.h"
#include "InflightModalCodes.h"
#include "InflightModalInfoWnd.h"
#include "InflightSetAlt.h"
#include "MapWnd.h"
#include "ModalAnswer.h"
#include "NearestListWnd.h"
#include "NotifyCodes.h"
#include "PageStatusWnd.h"
#include "PacedWait.h"
#include "PageZuriraZaruvSelectWnd.h"
#include "RegistryProfile.h"
#include "Waypoint.h"
#include "RendererGlobals.h"
#include "RouteList.h"
#include "RouteListWnd.h"
#include "SampleDirectory.h"
#include "ScratchFolder.h"
#include "ShotColours.h"
#include "SplitWnd.h"
#include "TabCtrlEx.h"
#include "TilePage.h"
#include "TilePageWnd.h"
#include "TilePanel.h"
#include "WinApp.h"
#include "ZuriraZaruvAirport.h"
#include "ZuriraZaruvLeftWnd.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>

#include <gtest/gtest.h>


// The first page of the defaults: the route list and the vector map side by
// side, the route list's tile framed in red as the active one, the soft keys
// drawn along the right edge; no receiver is connected, so the pages sit
// below the 50-pixel GPS banner.
TEST_F(CockpitWindowTest, TheWindowShowsItsFirstPageAndSoftKeys)
{
    auto window = Open(1024, 768);
    CTilePage* page = window->GetPages().GetPage(0);
    auto* top = dynamic_cast<CTilePageWnd*>(page->GetTopPanel()->GetWindow());
    auto* bottom = dynamic_cast<CTilePageWnd*>(page->GetBottomPanel()->GetWindow());
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->geometry(), QRect(0, 50, 465, 718));
    EXPECT_EQ(bottom->geometry(), QRect(465, 50, 466, 718));
    EXPECT_EQ(window->GetSoftKeys()->geometry(), QRect(931, 0, 93, 768));
    ASSERT_EQ(bottom->GetBlockCount(), 1);
    EXPECT_NE(bottom->GetBlockMap(0), nullptr) << "the vector tile shows the moving map";

    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString(At("inflight.png")));
    EXPECT_EQ(QColor(shot.pixel(2, 300)), QColor(255, 0, 0)) << "the active tile's frame";
    EXPECT_EQ(QColor(shot.pixel(467, 300)), QColor(192, 192, 192)) << "the other tile's frame";
    const QColor key(shot.pixel(931 + 46, 40));
    EXPECT_NE(key, QColor(99, 102, 136)) << "a key is drawn over the bar's background";
    EXPECT_TRUE(messages->Shown().empty()) << "no file is no problem";
}

// The main view hears of the window only once it is made, so what the first
// page tells the soft keys while the window is built is the window's own to
// hear: right after entering, the route list's tile offers its own menu, and
// "Menu" opens it before the main menu.
TEST_F(CockpitWindowTest, TheFirstPageFillsTheSoftKeysAsTheWindowOpens)
{
    auto window = Open(1024, 768);
    EXPECT_EQ(window->GetSoftKeys()->GetButtonState().m_tileHasMenu, 1);
    CRouteListWnd* routes = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<CRouteListWnd*>(child); found && found->isVisible())
            routes = found;
    ASSERT_NE(routes, nullptr);
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kMenu);
    EXPECT_TRUE(routes->IsMenuShown()) << "the tile's own menu first";
    EXPECT_FALSE(window->GetMainMenu()->IsShown());
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kMenu);
    EXPECT_TRUE(window->GetMainMenu()->IsShown()) << "the main menu second";
}

// Entering the cockpit with no receiver connected (none started with it, so
// no fix or receiver news ever comes) warns at once, above the pages.
TEST_F(CockpitWindowTest, WithoutAReceiverTheBannerWarnsAsTheWindowOpens)
{
    auto window = Open(1024, 768);
    CInFlightGPSWarn* banner = window->GetBanner();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->GetState().GetGps(), CGpsWarnState::kNoReceiver);
    EXPECT_EQ(banner->GetState().Look(true).line1, "No GPS Connected");
    const auto* page = dynamic_cast<const QWidget*>(window->GetPages().GetPage(0)->GetTopPanel()->GetWindow());
    ASSERT_NE(page, nullptr);
    EXPECT_GE(page->geometry().top(), banner->geometry().bottom()) << "the pages move below the banner";
}

TEST_F(CockpitWindowTest, TabsPageMenuAndPageCommandsSwitchPages)
{
    auto window = Open(1280, 720);
    EXPECT_EQ(window->GetSoftKeys()->width(), 91);
    window->OnCommand(CInFlightWnd::kFirstPageCommand + 2);
    EXPECT_EQ(window->GetPages().GetCurrentPage(), 2);
    EXPECT_EQ(window->GetTabs()->GetCurSel(), 2);

    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kPage);
    ASSERT_TRUE(window->GetPageMenu()->isVisible());
    window->GetPageMenu()->OnCommand(CPageStatusWnd::kFirstPage + 4);
    EXPECT_FALSE(window->GetPageMenu()->isVisible());
    EXPECT_EQ(window->GetPages().GetCurrentPage(), 4);
    EXPECT_EQ(window->GetTabs()->GetCurSel(), 4);
    EXPECT_TRUE(window->GetPageMenu()->GetButtons()->IsButtonHighlighted(CPageStatusWnd::kFirstPage + 4));

    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kCharts);
    EXPECT_EQ(window->GetPages().GetCurrentPage(), 7);
    EXPECT_EQ(window->GetTabs()->GetCurSel(), -1) << "no tab for a system page";
    EXPECT_TRUE(window->GetSoftKeys()->GetKeys()->IsButtonHighlighted(CInFlightButtonWnd::kCharts));
    EXPECT_FALSE(window->GetSoftKeys()->GetKeys()->IsButtonHighlighted(CInFlightButtonWnd::kPage));
    EXPECT_FALSE(window->GetPageMenu()->GetButtons()->IsButtonHighlighted(CPageStatusWnd::kFirstPage + 4));

    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kHideBar);
    auto* chartTile = dynamic_cast<CTilePageWnd*>(window->GetPages().GetPage(7)->GetTopPanel()->GetWindow());
    ASSERT_NE(chartTile, nullptr);
    EXPECT_EQ(chartTile->width(), 1280) << "the pages take the whole width";
    const QWidget* corner = window->childAt(1275, 715);
    EXPECT_TRUE(corner && (corner == window->GetSoftKeys() || window->GetSoftKeys()->isAncestorOf(corner)))
        << "the Show Bar key stays over the pages";
}

// Reset is pressed in the open page menu: the default pages made anew must
// not cover it, or only its strip over the banner stays to be seen.
TEST_F(CockpitWindowTest, ThePageMenuStaysOverThePagesAReset)
{
    auto window = Open(1280, 720);
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kPage);
    CPageStatusWnd* menu = window->GetPageMenu();
    ASSERT_TRUE(menu->isVisible());
    window->OnAppNotify(inflight::kResetPages, nullptr);
    EXPECT_EQ(window->GetPages().GetCurrentPage(), 0);
    ASSERT_TRUE(menu->isVisible());
    const QRect area = menu->geometry();
    for (const QPoint point : {area.center(), QPoint(area.center().x(), area.bottom() - 5)}) {
        const QWidget* top = window->childAt(point);
        EXPECT_TRUE(top && (top == menu || menu->isAncestorOf(top)))
            << point.x() << "," << point.y() << " shows " << (top ? top->objectName().toStdString() : "nothing");
    }
}

// The nearest window of the NRST key keeps its list the nearest while it is
// shown, searching again as a nearest page does, and stops once closed.
TEST_F(CockpitWindowTest, TheNearestWindowSearchesAgainWhileShownAndStopsWhenClosed)
{
    auto window = Open(1024, 768);
    window->OnAppNotify(inflight::kNearest, nullptr);
    CInflightModalWnd* nearest = window->GetNearestWnd();
    ASSERT_NE(nearest, nullptr);
    CNearestListWnd* list = nullptr;
    for (QWidget* child : nearest->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<CNearestListWnd*>(child))
            list = found;
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsRefreshing()) << "opened";
    auto* close = nearest->findChild<QWidget*>(QString::number(CInflightModalWnd::kCloseId));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nearest->isVisible(); }, 2000));
    EXPECT_FALSE(list->IsRefreshing()) << "closed";
    window->OnAppNotify(inflight::kNearest, nullptr);
    EXPECT_TRUE(list->IsRefreshing()) << "opened again";
}

// Escape asks as the menu's Exit does: No stays in flight, Yes leaves.
TEST_F(CockpitWindowTest, EscapeLeavesAfterTheQuestionAndTheLayoutIsSavedOnClose)
{
    auto window = Open(800, 600);
    window->OnCommand(CInFlightWnd::kFirstPageCommand + 1);
    const auto left = [&] {
        return std::count(receiver.codes.begin(), receiver.codes.end(), NOTIFY_LEAVE_INFLIGHT);
    };
    for (const int answer : {IDNO, IDYES}) {
        const std::size_t asked = messages->Shown().size();
        messages->Answer(answer);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        ASSERT_EQ(messages->Shown().size(), asked + 1);
        EXPECT_EQ(messages->Shown().back().text, "Are you sure you want to exit InFlight?");
        EXPECT_EQ(left(), answer == IDYES ? 1 : 0) << answer;
    }
    window.reset();
    EXPECT_NE(ReadWholeFile(layoutPath).find("<InFlight>"), std::string::npos);
}

TEST_F(CockpitWindowTest, AnUnreadableLayoutIsReportedAndSetAsideOnClosing)
{
    WriteWholeFile(layoutPath, "<InFlight><Page>");
    auto window = Open(800, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->Shown().empty(); }, 2000));
    EXPECT_NE(messages->Shown()[0].text.find("could not be read"), std::string::npos);
    EXPECT_NE(messages->Shown()[0].text.find(".bad"), std::string::npos) << "says where the file is kept";
    EXPECT_EQ(window->GetPages().GetSize(), 10);
    window.reset();
    EXPECT_EQ(ReadWholeFile(layoutPath + ".bad"), "<InFlight><Page>");
    EXPECT_NE(ReadWholeFile(layoutPath).find("<Page>"), std::string::npos) << "the pages shown are saved";
}

TEST_F(CockpitWindowTest, ARouteChangeUnderADialogReachesThePagesAfterIt)
{
    auto window = Open<CCountingInFlightWnd>(800, 600);
    // The first page's windows were made while the window was being built;
    // a page shown later gets the counting ones.
    window->OnCommand(CInFlightWnd::kFirstPageCommand + 3);
    const auto routeChanges = [&] { return std::count(window->tileCodes.begin(), window->tileCodes.end(), 73); };
    const long before = routeChanges();
    app->Notify(NOTIFY_MODAL_OPENED, nullptr);
    app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    EXPECT_EQ(routeChanges(), before) << "nothing while the dialog is open";
    app->Notify(NOTIFY_MODAL_CLOSED, nullptr);
    EXPECT_GT(routeChanges(), before) << "the change is not lost";
}

TEST_F(CockpitWindowTest, TheDesiredAltitudePad)
{
    CRegistryProfile profile(At("profile.ini"));
    CAircraftList aircraft(FolderAt("aircraft"));
    CEntireRouteList trip(profile, &aircraft);
    trip.GetLegAt(0)->SetAltitude(4500, false);
    // keys typed on the pad as it opens -> altitude afterwards: the first
    // digit replaces the altitude shown, a key after it edits what was typed.
    constexpr int kBackspace = -1;
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 4500}, {{8, 5}, 8500}, {{1, 0, 0, 0}, 1000}, {{9, 5, kBackspace}, 900}, {{kBackspace}, 4500}};
    for (const auto& [keys, feet] : cases) {
        CInflightSetAlt dialog(&trip, nullptr);
        AnswerNextModal([&dialog, keys = keys](QWidget*) {
            CInFlightNumpad* pad = dialog.GetNumpad();
            EXPECT_EQ(pad->GetText(), "45");
            for (int digit : keys)
                pad->OnKey(digit == kBackspace ? CInFlightNumpad::kBackspace
                                               : CInFlightNumpad::kFirstDigit + (digit == 0 ? 9 : digit - 1));
            auto* set = dialog.findChild<CButtonEx*>(QString::number(IDOK));
            ASSERT_NE(set, nullptr);
            QTest::mouseClick(set, Qt::LeftButton, {}, QPoint(10, 10));
        });
        dialog.DoModal();
        EXPECT_EQ(trip.GetLegAt(0)->GetAltitude(), feet);
        trip.GetLegAt(0)->SetAltitude(4500, false);
    }
}

// In flight the altitude set is that of the leg being flown, the one that
// holds the point flown to, not the first leg's.
TEST_F(CockpitWindowTest, TheDesiredAltitudeIsTheLegBeingFlowns)
{
    CRegistryProfile profile(At("profile.ini"));
    CAircraftList aircraft(FolderAt("aircraft"));
    CEntireRouteList trip(profile, &aircraft);
    const auto point = [](const char* ident, double latitude) {
        return new CWaypoint(ident, ident, CChartPoint(latitude, -122.3), CWaypoint::kAirport, 0, 0, 0);
    };
    trip.GetLegAt(0)->Add(point("KSEA", 47.45));
    trip.GetLegAt(0)->Add(point("KPAE", 47.91));
    trip.GetLegAt(1)->Add(point("KPAE", 47.91));
    trip.GetLegAt(1)->Add(point("KBLI", 48.79));
    // active point (trip-wide) -> the leg whose altitude is shown and set
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}};
    for (const auto& [active, leg] : cases) {
        SCOPED_TRACE(active);
        trip.GetLegAt(0)->SetAltitude(4500, false);
        trip.GetLegAt(1)->SetAltitude(6500, false);
        if (active < 0)
            trip.ClearActiveIndex();
        else
            trip.SetActiveIndex(active);
        CInflightSetAlt dialog(&trip, nullptr);
        AnswerNextModal([&dialog, leg = leg](QWidget*) {
            CInFlightNumpad* pad = dialog.GetNumpad();
            EXPECT_EQ(pad->GetText(), leg == 0 ? "45" : "65");
            pad->OnKey(CInFlightNumpad::kFirstDigit + 7);   // 8
            pad->OnKey(CInFlightNumpad::kFirstDigit + 4);   // 5
            auto* set = dialog.findChild<CButtonEx*>(QString::number(IDOK));
            ASSERT_NE(set, nullptr);
            QTest::mouseClick(set, Qt::LeftButton, {}, QPoint(10, 10));
        });
        dialog.DoModal();
        EXPECT_EQ(trip.GetLegAt(leg)->GetAltitude(), 8500);
        EXPECT_EQ(trip.GetLegAt(1 - leg)->GetAltitude(), leg == 0 ? 6500 : 4500);
    }
}

TEST_F(CockpitWindowTest, NumpadEditsAtTheCaret)
{
    CInFlightNumpad pad(nullptr);
    pad.resize(300, 235);
    pad.SetText("123");
    pad.GetEdit()->setCursorPosition(0);
    pad.OnKey(CInFlightNumpad::kBackspace);
    EXPECT_EQ(pad.GetText(), "123") << "nothing before the caret";
    pad.GetEdit()->setSelection(1, 2);
    pad.OnKey(CInFlightNumpad::kBackspace);
    EXPECT_EQ(pad.GetText(), "1") << "the selection goes, nothing more";
    pad.OnKey(CInFlightNumpad::kFirstDigit + 6);
    EXPECT_EQ(pad.GetText(), "17");
}

TEST_F(CockpitWindowTest, TouchButtonsAndTabsReportCompletedTaps)
{
    QWidget host;
    host.resize(400, 45);
    CTabCtrlEx tabs(&host);
    tabs.resize(400, 45);
    std::vector<int> commands;
    tabs.SetCommandHandler([&](int value) { commands.push_back(value); });
    for (int i = 0; i < 3; ++i)
        tabs.AddTab("Tab", 5101 + i);
    EXPECT_EQ(tabs.GetTabButton(1)->geometry(), QRect(133, 0, 132, 45));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    QTest::mouseClick(tabs.GetTabButton(1), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(commands, std::vector<int>{5102}) << "the tab's value, not its button id";

    CButtonEx keys(&host, -1);
    keys.setGeometry(0, 0, 200, 45);
    keys.SetCommandHandler([&](int id) { commands.push_back(id); });
    for (int id : {1, 2}) {
        keys.AddButton(id);
        keys.SetButtonCaption(id, 0xFFFFFF, "K", 40);
    }
    keys.SetButtonRect(1, {0, 0, 100, 45});
    keys.SetButtonRect(2, {100, 0, 200, 45});
    keys.show();
    commands.clear();
    QTest::mousePress(&keys, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&keys, QPoint(150, 20));
    QTest::mouseRelease(&keys, Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_TRUE(commands.empty()) << "pressed on one key, released on the other";
    QTest::mouseClick(&keys, Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_EQ(commands, std::vector<int>{2});
}

// A tall strip of keys, as the soft-key bar is: each key's face where its
// rectangle is, drawn through OpenGL.
TEST_F(CockpitWindowTest, AStripOfKeysDrawsEachKeyInPlace)
{
    CButtonEx keys(nullptr, -1);
    keys.resize(60, 240);
    for (int i = 0; i < 4; ++i) {
        keys.AddButton(i + 1);
        keys.SetButtonCaption(i + 1, 0xFFFFFF, "", 40);
        keys.SetButtonRect(i + 1, {0, i * 60, 60, (i + 1) * 60});
    }
    keys.EnableButton(4, 0);
    keys.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&keys));
    const QImage drawn = keys.grab().toImage();
    const QColor top(drawn.pixel(30, 5));
    const QColor bottom(drawn.pixel(30, 55));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QColor(drawn.pixel(30, i * 60 + 5)), top) << "key " << i;
        EXPECT_EQ(QColor(drawn.pixel(30, i * 60 + 55)), bottom) << "key " << i;
    }
    EXPECT_GT(top.lightness(), bottom.lightness()) << "a face shaded from light to dark";
    EXPECT_NE(QColor(drawn.pixel(30, 185)), top) << "the disabled key is faded";
}

// A key's caption keeps its shape at any key size: a long low tab (the chart
// selection's) and a tall narrow key show it as a square key does, only
// smaller, and the face still fills each key.
TEST_F(CockpitWindowTest, ACaptionKeepsItsShapeOnAnyKey)
{
    struct SCaption {
        double widthPerHeight = 0;
        QColor faceTop;
    };
    const auto drawn = [](QSize size, const std::string& picture) {
        CButtonEx key(nullptr, 1);
        key.resize(size);
        key.SetButtonImage(1, picture);
        key.SetButtonCaption(1, 0xFFFFFF, "Sect", 96);
        key.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&key));
        const QImage shot = key.grab().toImage();
        QRect ink;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (QColor(shot.pixel(x, y)).lightness() > 220)
                    ink |= QRect(x, y, 1, 1);
        EXPECT_FALSE(ink.isEmpty()) << size.width() << " x " << size.height();
        return SCaption{ink.isEmpty() ? 0 : double(ink.width()) / ink.height(),
                        QColor(shot.pixel(size.width() / 2, size.height() / 8))};
    };
    const SCaption square = drawn({240, 240}, "ifbutton3.png");
    ASSERT_GT(square.widthPerHeight, 0);
    const struct {
        QSize size;
        std::string picture;
    } keys[] = {{{1240, 40}, "ifbuttonwide3.png"}, {{40, 240}, "ifbutton3.png"}, {{60, 400}, "ifbuttonwide3.png"}};
    for (const auto& key : keys) {
        const SCaption caption = drawn(key.size, key.picture);
        EXPECT_NEAR(caption.widthPerHeight / square.widthPerHeight, 1.0, 0.2)
            << key.size.width() << " x " << key.size.height();
        EXPECT_LT(std::abs(caption.faceTop.lightness() - square.faceTop.lightness()), 12)
            << "the face still shades across the whole key";
    }
}

// A page of the layout may hold the airport directory: its tree of airports
// beside the directory's pages; an airport chosen in the tree shows its page,
// drawn by the web engine in the running cockpit.
TEST_F(CockpitWindowTest, ADirectoryPageShowsTheTreeBesideTheDirectorysPages)
{
    const SampleDirectory directory;
    std::string layout = "<?xml version=\"1.0\"?><InFlight>";
    for (const char* type : {"ZuriraZaruv", "Vector", "Vector", "Vector", "Vector", "Vector", "Vector",
                             "SelectChart", "SelectPlate", "RouteList"})
        layout += std::string("<Page><System>0</System><Status>Single</Status><Top><Type>") + type +
                  "</Type></Top></Page>";
    WriteWholeFile(layoutPath, layout + "</InFlight>");
    auto window = Open(1024, 768);
    auto* tile = dynamic_cast<CTilePageWnd*>(window->GetPages().GetPage(0)->GetTopPanel()->GetWindow());
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->GetBlockCount(), 1);
    auto* page = dynamic_cast<CPageZuriraZaruvSelectWnd*>(tile->GetBlockWindow(0));
    ASSERT_NE(page, nullptr);
    CSplitWnd* panel = page->GetPanel();
    EXPECT_EQ(panel->objectName(), "Panel");
    EXPECT_EQ(panel->geometry(), page->rect());
    auto* tree = dynamic_cast<CZuriraZaruvLeftWnd*>(panel->GetFirstPane());
    auto* pages = dynamic_cast<CBaseZuriraZaruvWnd*>(panel->GetSecondPane());
    ASSERT_TRUE(tree && pages);
    EXPECT_EQ(tree->GetDlgCtrlID(), CPageZuriraZaruvSelectWnd::kTreeId);
    EXPECT_EQ(pages->GetDlgCtrlID(), CPageZuriraZaruvSelectWnd::kPagesId);
    EXPECT_TRUE(tree->isVisible() && pages->isVisible());
    ASSERT_GT(tree->GetTree()->topLevelItemCount(), 0) << "the sample regions";

    QTreeWidgetItem* airport = tree->GetTree()->topLevelItem(0)->child(0);
    ASSERT_NE(airport, nullptr);
    tree->GetTree()->setCurrentItem(airport);
    ASSERT_EQ(pages->GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
    EXPECT_EQ(CZuriraZaruvLeftWnd::TreeText(*pages->GetAirportPage()->GetAirport()),
              airport->text(0).toStdString());

    // The engine paints on its own time, slowly on a loaded machine: the
    // airport page's blue menu bar.
    const QRect area(pages->mapTo(window.get(), QPoint(0, 0)), pages->size());
    const auto menuBarPixels = [&] {
        const QImage shot = window->grab(area).toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixel(x, y) == qRgb(0, 0, 255);
        return count;
    };
    EXPECT_TRUE(QWaitForPaced([&] { return menuBarPixels() > 2000; }, 180000));
    window->grab().save(QString::fromStdString(At("directory-page.png")));
}

// The first Info of a run, whose directory pages are the run's first web
// views, opens in the window the cockpit was shown in: a window made again
// for them showed black for seconds, then pieces of the banner over the tab
// strip. The moving map, drawn through the program's own GL context, keeps
// drawing before and after.
TEST_F(CockpitWindowTest, TheFirstInfoOpensInTheShownWindowAndTheMapKeepsDrawing)
{
    const SampleDirectory directory;
    auto window = Open(1024, 768);
    const WId shown = window->winId();
    // What the screen shows, not what the widgets would paint. Tests running
    // beside this one share its X server: the window is raised before each
    // look, so that another test's window never stands in for it.
    const auto screen = [&] {
        window->raise();
        return window->screen()->grabWindow(shown).toImage();
    };
    auto* tile = dynamic_cast<CTilePageWnd*>(window->GetPages().GetPage(0)->GetBottomPanel()->GetWindow());
    ASSERT_NE(tile, nullptr);
    CMapWnd* map = tile->GetBlockMap(0);
    ASSERT_NE(map, nullptr);
    const QRect mapArea(map->mapTo(window.get(), QPoint(0, 0)), map->size());
    // The map's grid lines, the one thing it draws without a data set.
    const auto mapDrawn = [&] {
        map->update();
        return CountColour(screen(), mapArea, qRgb(48, 48, 48)) > 1000;
    };
    ASSERT_TRUE(QWaitForPaced(mapDrawn, 45000));

    window->OnAppNotify(inflight::kOpenInformation, nullptr);
    ASSERT_NE(window->GetInfoWnd(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetInfoWnd()->isVisible(); }, 2000));
    // The tab strip as drawn, once the screen has caught up with it (a loaded
    // machine flushes late); the stale pieces stayed until the next tap and
    // covered far more than the few pixels a late blink may change.
    const QRect stripArea(0, 0, 1024, 80);
    const auto stripShown = [&] {
        const QImage shot = screen().copy(stripArea);
        return CountDiffering(shot, window->grab(stripArea).toImage().convertToFormat(shot.format()))
               < stripArea.width() * stripArea.height() / 50;
    };
    EXPECT_TRUE(QWaitForPaced(stripShown, 15000)) << "the tab strip as drawn";
    EXPECT_EQ(window->winId(), shown) << "the window is not made again";
    screen().save(QString::fromStdString(At("first-info.png")));

    CButtonEx* close = window->GetInfoWnd()->GetCloseButton();
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(close->width() / 2, close->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetInfoWnd() == nullptr; }, 2000));
    EXPECT_TRUE(QWaitForPaced(mapDrawn, 45000)) << "the map draws after the window closes";
}

// The map of the first page's lower tile, if it has one.
static CMapWnd* FirstPageMap(CInFlightWnd& window)
{
    auto* tile = dynamic_cast<CTilePageWnd*>(window.GetPages().GetPage(0)->GetBottomPanel()->GetWindow());
    return tile ? tile->GetBlockMap(0) : nullptr;
}

// Whether the map shows a finished build's frame (asking for one).
static bool MapDrawn(CMapWnd& map)
{
    map.update();
    return map.isVisible() && !map.IsBuildPending() && map.GetShownBuilder() && map.GetLastFrame();
}

// A window over the pages (the nearest, direct-to and information windows)
// hides the page under it: the page's map holds no build, frame, tiles or
// context while the window draws its own, and draws its view again once the
// window closes.
TEST_F(CockpitWindowTest, APageCoveredByAWindowHoldsNoMapUntilTheWindowCloses)
{
    struct SCover {
        const char* name;
        int code;
        QWidget* (*shown)(CInFlightWnd&);
        void (*close)(CInFlightWnd&);
    };
    const SCover covers[] = {
        {"nearest", inflight::kNearest, [](CInFlightWnd& w) -> QWidget* { return w.GetNearestWnd(); },
         [](CInFlightWnd& w) { w.CloseModals(); }},
        {"direct to", inflight::kDirectTo, [](CInFlightWnd& w) -> QWidget* { return w.GetDirectToWnd(); },
         [](CInFlightWnd& w) { w.CloseModals(); }},
        {"information", inflight::kOpenInformation, [](CInFlightWnd& w) -> QWidget* { return w.GetInfoWnd(); },
         [](CInFlightWnd& w) { w.CloseInfo(); }},
    };
    auto window = Open(1024, 768);
    CMapWnd* map = FirstPageMap(*window);
    ASSERT_NE(map, nullptr);
    const auto drawn = [map] { return MapDrawn(*map); };
    for (const SCover& cover : covers) {
        SCOPED_TRACE(cover.name);
        ASSERT_TRUE(QWaitForPaced(drawn, 45000));
        window->OnAppNotify(cover.code, nullptr);
        QWidget* over = cover.shown(*window);
        ASSERT_NE(over, nullptr);
        EXPECT_TRUE(over->isVisible());
        EXPECT_FALSE(map->isVisible());
        EXPECT_EQ(map->GetShownBuilder(), nullptr);
        EXPECT_EQ(map->GetLastFrame(), nullptr);
        EXPECT_FALSE(map->GetRenderer()->HasContext());
        EXPECT_EQ(map->GetRenderer()->GetBackgroundTiles().GetSize(), 0);
        cover.close(*window);
        EXPECT_TRUE(QWaitForPaced(drawn, 45000)) << "the map draws again once the window closes";
    }
}

// The information window opened from the nearest window lies over it: closed,
// it uncovers the nearest window, not the page, which stays hidden until the
// nearest window closes too.
TEST_F(CockpitWindowTest, APageStaysHiddenUntilTheLastWindowOverItCloses)
{
    auto window = Open(1024, 768);
    CMapWnd* map = FirstPageMap(*window);
    ASSERT_NE(map, nullptr);
    const auto drawn = [map] { return MapDrawn(*map); };
    ASSERT_TRUE(QWaitForPaced(drawn, 45000));
    window->OnAppNotify(inflight::kNearest, nullptr);
    window->OnAppNotify(inflight::kOpenInformation, nullptr);
    ASSERT_NE(window->GetInfoWnd(), nullptr);
    window->CloseInfo();
    ASSERT_TRUE(window->GetNearestWnd()->isVisible());
    QTest::qWait(200);
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(map->GetShownBuilder(), nullptr);
    EXPECT_FALSE(map->GetRenderer()->HasContext());
    window->CloseModals();
    EXPECT_TRUE(QWaitForPaced(drawn, 45000)) << "the map draws again once the last window closes";
}
