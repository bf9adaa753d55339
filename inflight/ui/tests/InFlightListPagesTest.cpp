#include "ActiveReceiver.h"
#include "ButtonEx.h"
#include "ChartGlobals.h"
#include "CockpitSources.h"
#include "DirectToMainWnd.h"
#include "DirectToWnd.h"
#include "EglContext.h"
#include "IconList.h"
#include "InflightButton.h"
#include "InFlightButtonWnd.h"
#include "InFlightKeyboard.h"
#include "InFlightWnd.h"
#include "InflightCodes.h"
#include "InflightInfoWnd.h"
#include "InflightListCtrl.h"
#include "InflightModalCodes.h"
#include "InflightModalInfoWnd.h"
#include "InflightModalWnd.h"
#include "InflightPlateMapSlctWnd.h"
#include "MainPlateWnd.h"
#include "MapPlateWnd.h"
#include "Plates.h"
#include "QzPaths.h"
#include "TabCtrlEx.h"
#include "NotifyCodes.h"
#include "PointPickerWnd.h"
#include "RendererGlobals.h"
#include "RouteListWnd.h"
#include "ShotColours.h"
#include "TilePage.h"
#include "TilePageWnd.h"
#include "TileTypes.h"
#include "TripFixture.h"
#include "WashingtonLists.h"
#include "WinApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class CInFlightReceiver : public CAppNotifyReceiver {
public:
    int OnAppNotify(int code, void* data) override { return window ? window->OnAppNotify(code, data) : 0; }
    CInFlightWnd* window = nullptr;
};

// The cockpit as the program opens it, flying a three-point trip over the
// Washington data.
class InFlightListPagesTest : public TripTest {
protected:
    void SetUp() override
    {
        TripTest::SetUp();
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
        app = std::make_unique<CWinApp>();
        app->SetNotifyReceiver(&receiver);
        MakeTrip({{"KAAA", "BBB", "KCCC"}});
        CockpitSources() = {trip.get(), nullptr};
        window = std::make_unique<CInFlightWnd>(At("Local/InFlight.xml"), CInflightMainMenuDlg::SActions{});
        receiver.window = window.get();
        window->resize(1024, 768);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        receiver.window = nullptr;
        window.reset();
        CockpitSources() = {};
        g_pMasterGLContext = nullptr;
        TripTest::TearDown();
    }

    // The first window of that kind the current page shows.
    template <class Window>
    Window* Shown() const
    {
        // The windows have no meta-objects of their own: findChildren would
        // take any widget for them.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<Window*>(child); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    WashingtonLists lists;
    std::unique_ptr<CEglContext> master;
    std::unique_ptr<CWinApp> app;
    CInFlightReceiver receiver;
    std::unique_ptr<CInFlightWnd> window;
};

// The first page's route list lists the trip; a tap on a row opens the leg
// commands, and "Add at End" with a point picked appends it to the trip.
TEST_F(InFlightListPagesTest, TheRoutePageEditsTheTripFromItsMenu)
{
    CRouteListWnd* routes = Shown<CRouteListWnd>();
    ASSERT_TRUE(routes);
    CInflightListCtrl* list = routes->GetList();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItem(1)->GetText(1), "BBB");

    const int rowHeight = list->GetItem(0)->m_height;
    // A trip longer than the page: the list pages.
    for (int i = 0; i < 20; ++i) {
        trip->InsertWaypoint(trip->GetWaypointCount(), new CWaypoint("P" + std::to_string(i), "", CChartPoint(0, 2 + i * 0.1),
                                                                     CWaypoint::kFix, 0, 0, 0));
    }
    app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    EXPECT_TRUE(list->IsDownShown());
    const int count = trip->GetWaypointCount();
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(100, rowHeight + rowHeight / 2));
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    ASSERT_TRUE(routes->IsMenuShown());

    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString(At("routelist.png")));
    const QPoint rowInWindow = list->mapTo(window.get(), QPoint(60, rowHeight + rowHeight / 2));
    EXPECT_EQ(QColor(shot.pixel(rowInWindow + QPoint(0, 10))), QColor(64, 64, 128)) << "the chosen row";
    CInflightListCtrl* menu = routes->GetMenu();
    const QPoint menuInWindow = menu->mapTo(window.get(), QPoint(menu->width() - 5, 5));
    EXPECT_EQ(QColor(shot.pixel(menuInWindow)), QColor(71, 71, 71)) << "the leg commands over the list";

    const int menuRow = menu->GetItem(0)->m_height;
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(100, menuRow / 2));   // Add at End
    ASSERT_TRUE(routes->GetPicker());
    CDirectToWnd* search = routes->GetPicker()->GetSearch();
    search->SetText("SEA");
    search->GetList()->SetSelectedIndex(0);
    search->CommitSelection();
    QApplication::processEvents();
    ASSERT_EQ(trip->GetWaypointCount(), count + 1);
    EXPECT_EQ(list->GetItemCount(), count + 1) << "every route list heard the change";
}

// With a receiver active the route list marks the point flown to, with the
// arrow of the program's own icon package while the trip sequences and with
// the fix symbol while the point is held; the lists' point symbols are there
// too.
TEST_F(InFlightListPagesTest, TheRouteListMarksThePointFlownToWithThePackagesIcons)
{
    static CIconList* package = nullptr;
    CIconList icons{std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat"};
    package = &icons;
    g_pFindIcon = [](const std::string& name) { return package->FindImage(name); };
    for (const char* name : {"nextwaypoint.png", "wpt36.png", "aptctrl36.png", "aptsvc36.png", "aptpvt36.png",
                             "aptnosvc36.png", "vor36.png", "ndb36.png", "fullscreen36.png"})
        EXPECT_NE(icons.FindImage(name), nullptr) << name;

    SActiveReceiver active(At("profile.ini"));
    CockpitSources().gps = &active.gps;
    CInflightListCtrl* list = Shown<CRouteListWnd>()->GetList();
    const int rowHeight = list->GetItem(0)->m_height;
    // Pixels of the row's icon column, inside its separator lines, in the
    // window's picture, whose colour passes the test.
    const auto inIconColumn = [&](int row, auto test) {
        const QImage shot = window->grab().toImage();
        const QPoint corner = list->mapTo(window.get(), QPoint(0, row * rowHeight));
        int count = 0;
        for (int y = corner.y() + 3; y < corner.y() + rowHeight - 3; ++y)
            for (int x = corner.x(); x < corner.x() + 40; ++x)
                count += test(QColor(shot.pixel(x, y)));
        return count;
    };
    const auto green = [](const QColor& pixel) {
        return pixel.green() > 150 && pixel.red() < 100 && pixel.blue() < 120;
    };
    const auto pale = [](const QColor& pixel) { return pixel.lightness() > 200; };
    const auto greenInIconColumn = [&](int row) { return inIconColumn(row, green); };
    trip->SetActiveIndex(1);
    app->Notify(NOTIFY_GPS_POSITION, nullptr);
    QApplication::processEvents();
    EXPECT_GT(greenInIconColumn(1), 100) << "the arrow on the point flown to";
    EXPECT_EQ(greenInIconColumn(2), 0) << "no arrow on the next row";
    EXPECT_EQ(inIconColumn(1, pale), 0) << "the arrow on the row's black, without a pale square around it";
    trip->SetActiveIndexManual(1);
    app->Notify(NOTIFY_GPS_POSITION, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(greenInIconColumn(1), 0) << "a held point shows the fix symbol instead";
    EXPECT_NE(list->GetItem(1)->GetImage(0), nullptr);

    CockpitSources().gps = nullptr;
    g_pFindIcon = nullptr;
    icons.DeleteAll();
}

// The direct-to page flies straight to the chosen point.
TEST_F(InFlightListPagesTest, TheDirectToPageFliesDirect)
{
    window->GetPages().GetPage(0)->ApplyConfiguration(tiletype::kDirectTo, tiletype::kNone);
    QApplication::processEvents();
    CDirectToMainWnd* direct = Shown<CDirectToMainWnd>();
    ASSERT_TRUE(direct);
    direct->GetSearch()->SetText("SEA");
    ASSERT_TRUE(direct->GetSelection());
    const std::string chosen = direct->GetSelection()->GetIdent();
    CButtonEx* go = direct->GetButton(0);
    QTest::mouseClick(go, Qt::LeftButton, {}, QPoint(go->width() / 2, go->height() / 2));
    const CWaypoint* active = trip->GetActiveWaypoint();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetIdent(), chosen);
    EXPECT_EQ(trip->GetWaypointAt(trip->GetActiveIndex() - 1)->GetIdent(), "D> " + chosen) << "from here";
}

// The Drct To key's search starts at where the trip is heading, or at the
// route row the pilot chose.
TEST_F(InFlightListPagesTest, DirectToStartsAtTheActiveOrTheChosenRoutePoint)
{
    CRouteListWnd* routes = Shown<CRouteListWnd>();
    ASSERT_TRUE(routes);
    trip->SetActiveIndex(1);
    const std::string active = trip->GetActiveIdent();
    ASSERT_EQ(active, "BBB");
    CButtonEx* keys = window->GetSoftKeys()->GetKeys();
    EXPECT_TRUE(keys->IsButtonEnabled(CInFlightButtonWnd::kNearest));
    ASSERT_TRUE(keys->IsButtonEnabled(CInFlightButtonWnd::kDirectTo));
    const auto openedWith = [&] {
        window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kDirectTo);
        CDirectToWnd* search = nullptr;
        for (QWidget* child : window->GetDirectToWnd()->findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<CDirectToWnd*>(child))
                search = found;
        }
        const std::string text = search ? search->GetText() : "no search";
        window->CloseModals();
        return text;
    };
    EXPECT_EQ(openedWith(), active);
    routes->GetList()->SetSelectedIndex(2);
    EXPECT_EQ(openedWith(), "KCCC");
    routes->GetList()->SetSelectedIndex(-1);
    EXPECT_EQ(openedWith(), active) << "the search follows the trip again";
}

// "Go IPs" on the direct-to page opens the plate page at the chosen airport:
// the map centres on it and, once built, the airport's procedures are open.
TEST_F(InFlightListPagesTest, GoIpsOpensThePlatePageAtTheAirport)
{
    CPlates plates;
    plates.LoadBooks(std::string(qz::SourceDir()) + "/data/US/", true);
    thePlates = &plates;
    window->GetPages().GetPage(0)->ApplyConfiguration(tiletype::kDirectTo, tiletype::kNone);
    QApplication::processEvents();
    CDirectToMainWnd* direct = Shown<CDirectToMainWnd>();
    ASSERT_TRUE(direct);
    direct->GetSearch()->SetText("KSEA");
    ASSERT_TRUE(direct->GetSelection());
    CButtonEx* goIps = direct->GetButton(1);
    EXPECT_TRUE(goIps->IsButtonEnabled(5202)) << "an airport with plates";
    QTest::mouseClick(goIps, Qt::LeftButton, {}, QPoint(goIps->width() / 2, goIps->height() / 2));

    CMainPlateWnd* page = Shown<CMainPlateWnd>();
    ASSERT_TRUE(page);
    CInflightPlateMapSlctWnd* find = page->GetFind();
    EXPECT_EQ(find->GetMap()->GetZoomLevel(), CInflightPlateMapSlctWnd::kPlateZoomLevel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find->GetList()->GetSelectedIndex() >= 0; }, 10000));
    EXPECT_EQ(find->GetSelectedIdent(), "SEA");

    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString(At("plates.png")));
    CInflightListCtrl* list = find->GetList();
    const CInflightListItem* selected = list->GetItem(list->GetSelectedIndex());
    const QPoint rowInWindow = list->mapTo(window.get(), QPoint(list->width() / 2, selected->m_top -
                                                                list->GetScrollPos() + 3));
    EXPECT_EQ(QColor(shot.pixel(rowInWindow)), QColor(64, 64, 128)) << "the airport's row is marked";
    const QPoint otherRow = list->mapTo(window.get(), QPoint(list->width() / 2, 3));
    EXPECT_EQ(QColor(shot.pixel(otherRow)), QColor(Qt::black)) << "the other airports";
    EXPECT_EQ(page->GetTabs()->mapTo(window.get(), QPoint(0, page->GetTabs()->height())).y(),
              list->mapTo(window.get(), QPoint(0, 0)).y()) << "the tabs above the list";
    thePlates = nullptr;
}

}  // namespace

// The information window opened over a route row's menu closes the menus
// under it: once it closes, the first tap on Menu acts on what the pilot
// sees instead of closing a menu left open behind the window.
TEST_F(InFlightListPagesTest, TheFirstMenuTapAfterTheInformationWindowIsNotLost)
{
    CRouteListWnd* routes = Shown<CRouteListWnd>();
    ASSERT_TRUE(routes);
    CInflightListCtrl* list = routes->GetList();
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(100, list->GetItem(0)->m_height / 2));
    ASSERT_TRUE(routes->IsMenuShown());
    app->Notify(inflight::kOpenInformation, trip->GetWaypointAt(0));
    ASSERT_TRUE(window->GetInfoWnd());
    CButtonEx* close = window->GetInfoWnd()->GetCloseButton();
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(close->width() / 2, close->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetInfoWnd() == nullptr; }, 2000));
    EXPECT_FALSE(routes->IsMenuShown()) << "no menu left behind the window";

    CButtonEx* keys = window->GetSoftKeys()->GetKeys();
    const SCockpitRect& menuKey = keys->GetButtons().Find(CInFlightButtonWnd::kMenu)->m_rect;
    QTest::mouseClick(keys, Qt::LeftButton, {},
                      QPoint((menuKey.left + menuKey.right) / 2, (menuKey.top + menuKey.bottom) / 2));
    EXPECT_TRUE(routes->IsMenuShown()) << "the route list's own menu opens first";
    EXPECT_FALSE(window->GetMainMenu()->isVisible());
}

// "Info" of the direct-to window and of a route row opens the information
// panel in the top third of their own tile, over the search or the list,
// which stay in use below it; Info again on the same point closes it. The
// full-screen information stays closed.
TEST_F(InFlightListPagesTest, InfoOpensThePanelBesideTheDirectToWindowAndTheRouteList)
{
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kDirectTo);
    CDirectToMainWnd* direct = Shown<CDirectToMainWnd>();
    ASSERT_TRUE(direct);
    direct->GetSearch()->SetText("KSEA");
    ASSERT_TRUE(direct->GetSelection());
    auto* tile = dynamic_cast<CTilePageWnd*>(direct->parentWidget());
    ASSERT_TRUE(tile);
    CButtonEx* info = direct->GetButton(2);
    ASSERT_TRUE(info->IsButtonEnabled(CDirectToMainWnd::kInfoId));
    const auto press = [](CButtonEx* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
    };
    press(info);
    EXPECT_EQ(window->GetInfoWnd(), nullptr) << "not the full-screen information";
    CInflightInfoWnd* panel = tile->GetInfo();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    const int third = tile->height() / 3;
    EXPECT_EQ(panel->geometry(), QRect(0, 0, tile->width(), third));
    EXPECT_EQ(direct->geometry(), QRect(0, third, tile->width(), tile->height() - third)) << "the search below";
    EXPECT_EQ(panel->GetSelectionType(), CInflightInfoWnd::kWaypoint);
    ASSERT_EQ(panel->GetTabs()->count(), 2);
    EXPECT_EQ(panel->GetTabs()->tabText(0), "General");
    // The grey page with the airport's name and facts, also after the tile
    // was laid out anew (the banner coming moves the pages).
    for (const int height : {768, 700}) {
        window->resize(1024, height);
        QApplication::processEvents();
        const QImage shot = panel->grab().toImage();
        const QRect page = panel->rect().adjusted(5, CInflightInfoWnd::kTabsHeight + 5, -5, -5);
        EXPECT_GT(CountColour(shot, page, qRgb(192, 192, 192)), page.width() * page.height() / 2) << height;
        EXPECT_GT(CountColour(shot, page, qRgb(0, 0, 0)), 50) << height;
    }

    press(info);
    EXPECT_EQ(tile->GetInfo(), nullptr) << "Info again closes the panel";
    EXPECT_EQ(direct->geometry(), tile->rect());

    // Closed with the window, the panel is not there when it opens again.
    press(info);
    ASSERT_TRUE(tile->GetInfo());
    window->CloseModals();
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kDirectTo);
    EXPECT_EQ(tile->GetInfo(), nullptr);
    window->CloseModals();

    CRouteListWnd* routes = Shown<CRouteListWnd>();
    ASSERT_TRUE(routes);
    CInflightListCtrl* list = routes->GetList();
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(100, list->GetItem(0)->m_height / 2));
    routes->OnLegCommand(CRouteListWnd::kInfo);
    EXPECT_EQ(window->GetInfoWnd(), nullptr);
    auto* routeTile = dynamic_cast<CTilePageWnd*>(routes->parentWidget());
    ASSERT_TRUE(routeTile);
    ASSERT_TRUE(routeTile->GetInfo());
    EXPECT_TRUE(routeTile->GetInfo()->isVisible());
    EXPECT_FALSE(routes->IsMenuShown()) << "the list in view under the panel";
    EXPECT_GE(routes->y(), routeTile->GetInfo()->geometry().bottom());
}

// The Drct To key's search takes the keys at once: a pilot types without
// tapping the field first.
TEST_F(InFlightListPagesTest, TheDirectToSearchTakesTheKeyboardFocus)
{
    // Test programs sharing the display take the focus as they show their
    // windows: the window asks again until it has it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window->activateWindow();
            return QTest::qWaitForWindowActive(window.get(), 500);
        },
        15000));
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kDirectTo);
    CDirectToWnd* search = Shown<CDirectToWnd>();
    ASSERT_TRUE(search);
    QLineEdit* field = search->GetKeyboard()->GetEdit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
    field->clear();
    QTest::keyClicks(QApplication::focusWidget(), "SEA");
    EXPECT_EQ(search->GetText(), "SEA");
    ASSERT_GE(search->GetResultCount(), 1) << "typing searches";

    // Shown again, it takes the keys again.
    window->CloseModals();
    window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kDirectTo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
}

// The search opens with the point the trip heads for shown and selected:
// the first letter typed, on the computer's keyboard or tapped on the
// screen's, starts a new identifier instead of running on after it.
TEST_F(InFlightListPagesTest, TheFirstLetterTypedReplacesThePointTheSearchOpensWith)
{
    const std::string keyString = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";
    const std::function<void(CDirectToWnd&)> ways[] = {
        [](CDirectToWnd& search) { QTest::keyClicks(search.GetKeyboard()->GetEdit(), "SEA"); },
        [&](CDirectToWnd& search) {
            CButtonEx* keys = search.GetKeyboard()->GetKeys();
            for (char letter : std::string("SEA")) {
                const SCockpitRect& key =
                    keys->GetButtons().Find(CInFlightKeyPad::kFirstKey + int(keyString.find(letter)))->m_rect;
                QTest::mouseClick(keys, Qt::LeftButton, {}, QPoint((key.left + key.right) / 2, (key.top + key.bottom) / 2));
            }
        },
    };
    trip->SetActiveIndex(1);
    ASSERT_EQ(trip->GetActiveIdent(), "BBB");
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        window->CloseModals();
        window->GetSoftKeys()->OnKey(CInFlightButtonWnd::kDirectTo);
        CDirectToWnd* search = Shown<CDirectToWnd>();
        ASSERT_TRUE(search);
        const QLineEdit* field = search->GetKeyboard()->GetEdit();
        ASSERT_EQ(field->text(), "BBB");
        EXPECT_EQ(field->selectedText(), "BBB");
        ways[way](*search);
        EXPECT_EQ(search->GetText(), "SEA") << (way == 0 ? "typed" : "tapped");
    }
}
