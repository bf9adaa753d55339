// The GPS, traffic and 3-D view pages and the block windows the tiles make.

#include "ActiveReceiver.h"
#include "BlockPrefsDisplayMap.h"
#include "BlockPrefsHITS.h"
#include "CockpitWindowFixture.h"
#include "DisplayMapPrefs.h"
#include "BlockPrefsList.h"
#include "ButtonEx.h"
#include "ButtonRepeatEx.h"
#include "CheckListWnd.h"
#include "CockpitPreferences.h"
#include "CockpitTestSupport.h"
#include "EglContext.h"
#include "GPSPrefs.h"
#include "HITSStatusWnd.h"
#include "HitsPrefs.h"
#include "InflightButtonStatus.h"
#include "HitsWnd.h"
#include "InflightCodes.h"
#include "InflightButton.h"
#include "InflightHITSStatusWnd.h"
#include "InflightNearestWnd.h"
#include "InflightVectorMenu.h"
#include "MasterHitsWnd.h"
#include "MovingMapCtrl.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "PageHITSStatusWnd.h"
#include "PageHitsWnd.h"
#include "PageChartSelectWnd.h"
#include "PageListWnd.h"
#include "PageSatSignalWnd.h"
#include "PageSatViewWnd.h"
#include "PageStatusWnd.h"
#include "PageTrafficViewWnd.h"
#include "PageVectorWnd.h"
#include "RawDataViewDlg.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "ScratchFolder.h"
#include "TileList.h"
#include "TilePage.h"
#include "TilePageWnd.h"
#include "TrafficImg.h"
#include "TrafficViewWnd.h"
#include "WinApp.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

std::string CaptionOf(const CButtonEx& button)
{
    return button.GetButtons().GetButton(0)->m_strLine1;
}

class InFlightPagesTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
    }
    void TearDown() override
    {
        SetCockpitPreferencesOpener(nullptr);
        g_pMovingMapCtrl = nullptr;
        g_pMasterGLContext = nullptr;
        ScratchFolderTest::TearDown();
    }

    CCodeRecordingApp app;
    std::unique_ptr<CEglContext> master;
};

}  // namespace

TEST_F(InFlightPagesTest, TilesMakeTheBlockWindowOfTheirType)
{
    CBlockPrefsList prefs;
    {
        CTilePageWnd tile(nullptr);
        tile.resize(400, 300);
        const std::pair<int, std::vector<const std::type_info*>> cases[] = {
            {1, {&typeid(CPageVectorWnd)}},
            {7, {&typeid(CPageHitsWnd)}},
            {24, {&typeid(CPageListWnd)}},
            {25, {&typeid(CPageSatSignalWnd), &typeid(CPageSatViewWnd)}},
            {28, {&typeid(CPageHITSStatusWnd)}},
            {33, {&typeid(CPageTrafficViewWnd)}},
        };
        for (const auto& [type, windows] : cases) {
            tile.SetTile(type, 0, &prefs);
            ASSERT_EQ(tile.GetBlockCount(), static_cast<int>(windows.size())) << type;
            for (int i = 0; i < tile.GetBlockCount(); ++i) {
                const auto& window = *tile.GetBlockWindow(i);
                EXPECT_EQ(typeid(window), *windows[i]) << type;
            }
        }
        tile.SetTile(1, 0, &prefs);
        EXPECT_NE(tile.GetBlockMap(0), nullptr);
    }
    // The list does not own its blocks: the windows that read them are gone.
    prefs.DeleteAll();
}

// A traffic page made without buttons gives the display the whole page;
// with them the display leaves a bar of 80 pixels at the bottom.
TEST_F(InFlightPagesTest, TrafficPageLaysOutItsButtonsWhenAsked)
{
    CPageTrafficViewWnd bare(0, nullptr);
    ShowAt(bare, 400, 300);
    EXPECT_EQ(bare.GetView()->geometry(), QRect(0, 0, 400, 300));
    EXPECT_FALSE(bare.GetConnectButton()->isVisibleTo(&bare));
    EXPECT_FALSE(bare.GetPreferencesButton()->isEnabled());

    std::vector<int> pages;
    SetCockpitPreferencesOpener([&](int page) { pages.push_back(page); });
    CPageTrafficViewWnd page(1, nullptr);
    ShowAt(page, 400, 300);
    EXPECT_EQ(page.GetView()->geometry(), QRect(0, 0, 400, 220));
    EXPECT_EQ(page.GetConnectButton()->geometry(), QRect(0, 220, 100, 80));
    EXPECT_EQ(page.GetPreferencesButton()->geometry(), QRect(100, 220, 100, 80));
    EXPECT_EQ(CaptionOf(*page.GetConnectButton()), "Connect") << "no traffic receiver runs";

    page.OnCommand(CPageTrafficViewWnd::kConnect);
    EXPECT_EQ(app.codes.back(), NOTIFY_TRAFFIC_STARTED);
    page.OnCommand(CPageTrafficViewWnd::kPreferences);
    EXPECT_EQ(pages, std::vector<int>{CPageTrafficViewWnd::kPreferencesPage});
}

// "Configure GPS Device" and the traffic page's "Preferences" open the
// settings they are for; an edition without those settings greys them
// instead of opening the dialog on some other page.
TEST_F(InFlightPagesTest, ReceiverSettingsButtonsOpenTheirPageOrAreGreyed)
{
    for (const bool offered : {false, true}) {
        std::vector<int> opened;
        SetCockpitPreferencesOpener([&](int page) { opened.push_back(page); },
                                    [offered](int page) {
                                        return offered || (page != CPageSatSignalWnd::kPreferencesPage &&
                                                           page != CPageTrafficViewWnd::kPreferencesPage);
                                    });
        CPageSatSignalWnd gps(nullptr);
        ShowAt(gps, 340, 300);
        CPageTrafficViewWnd traffic(1, nullptr);
        ShowAt(traffic, 400, 300);
        const std::pair<CButtonEx*, std::function<void()>> buttons[] = {
            {gps.GetButton(CPageSatSignalWnd::kConfigure), [&] { gps.OnCommand(CPageSatSignalWnd::kConfigure); }},
            {traffic.GetPreferencesButton(), [&] { traffic.OnCommand(CPageTrafficViewWnd::kPreferences); }}};
        for (const auto& [button, press] : buttons) {
            EXPECT_TRUE(button->isVisible()) << offered;
            EXPECT_EQ(button->isEnabled(), offered) << CaptionOf(*button);
            EXPECT_EQ(button->IsButtonEnabled(button->GetId()), offered) << "drawn greyed: " << CaptionOf(*button);
            press();
        }
        const std::vector<int> expected =
            offered ? std::vector<int>{CPageSatSignalWnd::kPreferencesPage, CPageTrafficViewWnd::kPreferencesPage}
                    : std::vector<int>{};
        EXPECT_EQ(opened, expected);
    }
}

// 8 nm to each edge of the largest square the window holds, centred; no
// GPS is said on yellow at the top; the picture blinks twice a second.
TEST_F(InFlightPagesTest, TrafficViewDrawsTheSquareAroundTheAircraft)
{
    CTrafficViewWnd view(nullptr);
    EXPECT_EQ(view.GetPicture(), nullptr) << "a window without size builds nothing";
    ShowAt(view, 300, 200);
    ASSERT_NE(view.GetPicture(), nullptr);
    auto* picture = const_cast<CTrafficImg*>(view.GetPicture());
    EXPECT_EQ(picture->GetImage()->GetWidth(), 200);
    EXPECT_EQ(picture->GetImage()->GetHeight(), 200);

    const QImage shot = view.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 100)), QColor(Qt::white)) << "beside the picture";
    int yellow = 0;
    for (int x = 100; x < 200; ++x)
        yellow += QColor(shot.pixel(x, 10)) == QColor(255, 255, 0);
    EXPECT_GT(yellow, 5) << "\"No GPS\" on yellow at the top";

    const int phase = view.GetBlinkPhase();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.GetBlinkPhase() != phase; }, 5000));
}

// Own ship is drawn in the middle of the scope only while a GPS receiver runs.
TEST_F(InFlightPagesTest, TrafficViewShowsOwnShipWhileAReceiverRuns)
{
    CTrafficViewWnd view(nullptr);
    ShowAt(view, 200, 200);
    view.grab();
    EXPECT_EQ(view.GetPicture()->GetShowOwnShip(), 0) << "no receiver";
    {
        const SActiveReceiver active(At("profile.ini"));
        view.grab();
        EXPECT_EQ(view.GetPicture()->GetShowOwnShip(), 1) << "a receiver runs";
    }
    view.grab();
    EXPECT_EQ(view.GetPicture()->GetShowOwnShip(), 0) << "the receiver stopped";
}

// A key of a page, like a touch anywhere else in it, tells the page which
// tile the pilot touched, so that a split page makes that tile the active one.
TEST_F(InFlightPagesTest, AKeyOfAPageTellsThePageItsTileWasTouched)
{
    CTilePageWnd tile(nullptr);
    tile.SetTile(27, 0, nullptr);
    ShowAt(tile, 400, 300);
    CButtonEx* selectAll = nullptr;
    for (QWidget* child : tile.findChildren<QWidget*>()) {
        if (auto* button = dynamic_cast<CButtonEx*>(child); button && button->GetId() == CCheckListWnd::kSelectAllId)
            selectAll = button;
    }
    ASSERT_NE(selectAll, nullptr);
    app.codes.clear();
    QTest::mouseClick(selectAll, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(std::count(app.codes.begin(), app.codes.end(), inflight::kWindowPressed), 1);
}

// Connect and Configure while no receiver runs; Disconnect and View RAW in
// Configure's place once one does. On 340 pixels the thirds are 100 wide.
TEST_F(InFlightPagesTest, GpsPageButtonsFollowTheReceiver)
{
    SetCockpitPreferencesOpener([](int) {});
    CPageSatSignalWnd page(nullptr);
    ShowAt(page, 340, 300);
    CButtonEx* connect = page.GetButton(CPageSatSignalWnd::kConnect);
    CButtonEx* configure = page.GetButton(CPageSatSignalWnd::kConfigure);
    CButtonEx* raw = page.GetButton(CPageSatSignalWnd::kRawData);
    EXPECT_EQ(connect->geometry(), QRect(10, 245, 210, 45));
    EXPECT_EQ(configure->geometry(), QRect(230, 245, 100, 45));
    EXPECT_EQ(raw->geometry(), configure->geometry());
    EXPECT_EQ(CaptionOf(*connect), "Connect");
    EXPECT_TRUE(configure->isVisibleTo(&page));
    EXPECT_FALSE(raw->isVisibleTo(&page));

    const SActiveReceiver active(At("profile.ini"));
    page.OnCommand(CPageSatSignalWnd::kConnect);
    EXPECT_EQ((std::vector<int>(app.codes.end() - 3, app.codes.end())),
              (std::vector<int>{NOTIFY_GPS_STOPPED, NOTIFY_GPS_POSITION, NOTIFY_MOVING_MAP_MODE}));
    EXPECT_EQ(CaptionOf(*connect), "Disconnect");
    EXPECT_FALSE(configure->isVisibleTo(&page));
    EXPECT_TRUE(raw->isVisibleTo(&page));
    page.OnCommand(CPageSatSignalWnd::kRawData);
    EXPECT_TRUE(page.GetRawDataDlg()->isVisible());
}

// "Manual" shows the viewpoint buttons under the view and hides them again;
// the row stays centred, so on 300 pixels it starts at -50.
TEST_F(InFlightPagesTest, HitsPageManualRowShowsTheViewpointButtons)
{
    CBlockPrefsHITS settings(15);
    CPageHitsWnd page(nullptr);
    page.SetBlockSettings(&settings);
    ShowAt(page, 300, 400);
    CMasterHitsWnd* frame = page.GetFrame();
    EXPECT_EQ(frame->GetView()->height(), 400);
    EXPECT_FALSE(frame->GetButton(0)->isVisibleTo(frame));

    // The settings menu opens and closes with the soft keys.
    CInflightButtonStatus keys;
    page.OnAppNotify(645, &keys);
    EXPECT_EQ(keys.m_tileHasMenu, 1);
    page.OnAppNotify(672, nullptr);
    EXPECT_TRUE(page.IsMenuShown());
    page.OnAppNotify(673, nullptr);
    EXPECT_FALSE(page.IsMenuShown());

    constexpr int kManualRow = 9;
    page.OnMenuRow(kManualRow);
    EXPECT_EQ(settings.GetHitsPrefs()->GetManual(), 1);
    EXPECT_EQ(frame->GetView()->height(), 350);
    EXPECT_EQ(frame->GetButton(0)->geometry(), QRect(-50, 350, 50, 50));
    EXPECT_EQ(frame->GetButton(7)->geometry().right() + 1, 350);
    EXPECT_TRUE(frame->GetButton(0)->isVisibleTo(frame));

    page.OnMenuRow(0);   // a group row
    page.OnMenuRow(kManualRow);
    EXPECT_EQ(frame->GetView()->height(), 400);
    EXPECT_FALSE(frame->GetButton(0)->isVisibleTo(frame));

    // A held button repeats its step every 100 ms and once more on release.
    page.OnMenuRow(kManualRow);
    app.codes.clear();
    CButtonRepeatEx* panLeft = frame->GetButton(0);
    const QPoint inside(25, 25);
    const auto steps = [&] { return std::count(app.codes.begin(), app.codes.end(), 615); };
    QTest::mousePress(panLeft, Qt::LeftButton, {}, inside);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return steps() >= 3; }, 5000));
    const auto held = steps();
    QTest::mouseRelease(panLeft, Qt::LeftButton, {}, inside);
    const auto released = steps();
    EXPECT_GT(released, held) << "one more on release";
    QTest::qWait(3 * CButtonRepeatEx::kRepeatMs);
    EXPECT_EQ(steps(), released) << "no more once released";
}

// The Menu soft key opens the view's settings menu over the page's right
// edge; a tapped row changes the view and its check follows.
TEST_F(InFlightPagesTest, HitsPageMenuOpensAndItsRowsChangeTheView)
{
    CBlockPrefsHITS settings(15);
    CPageHitsWnd page(nullptr);
    page.SetBlockSettings(&settings);
    ShowAt(page, 600, 1000);
    CInflightHITSStatusWnd* menu = page.GetMenu();
    EXPECT_FALSE(menu->isVisibleTo(&page));

    page.OnAppNotify(672, nullptr);
    ASSERT_TRUE(menu->isVisibleTo(&page));
    EXPECT_EQ(menu->geometry(), QRect(350, 0, 250, 960));
    constexpr int kManualRow = 9;
    const CInflightListItem* manual = menu->GetItem(kManualRow);
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(125, manual->m_top + manual->m_height / 2));
    EXPECT_EQ(settings.GetHitsPrefs()->GetManual(), 1);
    EXPECT_TRUE(menu->GetItem(kManualRow)->m_checkMark);
    EXPECT_TRUE(page.GetFrame()->GetButton(0)->isVisibleTo(page.GetFrame()));

    page.OnAppNotify(673, nullptr);
    EXPECT_FALSE(menu->isVisibleTo(&page));
}

// The layer menu's rows change the page's own settings and its map.
TEST_F(InFlightPagesTest, VectorPageLayerRowsChangeItsMap)
{
    CBlockPrefsDisplayMap settings(0);
    CPageVectorWnd page(nullptr);
    page.SetBlockSettings(&settings);
    ShowAt(page, 400, 300);
    page.OnLayerMenuRow(64);
    EXPECT_EQ(settings.GetDisplayMapPrefs()->GetBackground(), 8) << "Sectional";
    page.OnLayerMenuRow(31);
    EXPECT_EQ(page.GetMap()->GetZoomLevel(), 2);
}

// The maps of the in-flight pages and of Nearest move under a touch,
// whatever mode the planner's map was left in; that mode, which the
// planner's map takes at the next start, stays the pilot's.
TEST_F(InFlightPagesTest, PageMapsMoveAndLeaveThePlannersModeBe)
{
    CWinApp profileApp;
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    profileApp.SetRegistryKey("PagesTest");
    unsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(profileApp.WriteProfileInt("Settings", "MapMode", CMapBaseWnd::kModeRoute));
    CPageVectorWnd vector(nullptr);
    CPageChartSelectWnd charts(nullptr, nullptr);
    CInflightNearestWnd nearest(nullptr);
    for (const CMapWnd* map : {vector.GetMap(), charts.GetMap(), nearest.GetMap()})
        EXPECT_EQ(map->GetMouseMode(), CMapBaseWnd::kModeSelect);
    EXPECT_EQ(profileApp.GetProfileInt("Settings", "MapMode", 0), CMapBaseWnd::kModeRoute);
}

// The Menu soft key opens the layer menu over the map's right edge; a row
// tapped in it changes the map and takes its check.
TEST_F(InFlightPagesTest, VectorPageMenuOpensAndItsRowsChangeTheMap)
{
    CBlockPrefsDisplayMap settings(0);
    CPageVectorWnd page(nullptr);
    page.SetBlockSettings(&settings);
    ShowAt(page, 600, 1000);
    CInflightVectorMenu* menu = page.GetMenu();
    EXPECT_FALSE(menu->isVisibleTo(&page));

    page.OnAppNotify(672, nullptr);
    ASSERT_TRUE(menu->isVisibleTo(&page));
    EXPECT_EQ(menu->geometry(), QRect(340, 0, 260, 960));
    const auto tap = [menu](const CInflightListItem* row) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(130, row->m_top + row->m_height / 2));
    };
    tap(menu->GetItem(0));   // the Background group opens
    const CInflightListItem* sectional = menu->GetItem(menu->FindItemByData(64));
    tap(sectional);
    EXPECT_EQ(settings.GetDisplayMapPrefs()->GetBackground(), 8) << "Sectional";
    EXPECT_TRUE(sectional->m_checkMark);

    page.OnAppNotify(673, nullptr);
    EXPECT_FALSE(menu->isVisibleTo(&page));
}

namespace {

// The notifications sent, with their data.
class NotifyLog : public IApplication {
public:
    NotifyLog() { AfxSetApp(this); }
    ~NotifyLog() override { AfxSetApp(nullptr); }
    int Notify(int code, void* data) override
    {
        sent.emplace_back(code, reinterpret_cast<std::intptr_t>(data));
        return 0;
    }
    std::vector<std::pair<int, std::intptr_t>> sent;

protected:
    bool Post(UINT, WPARAM, LPARAM, PayloadDeleter) override { return false; }
};

std::vector<int> CheckedIds(const CHITSStatusWnd& strip)
{
    std::vector<int> ids;
    for (int i = 0; const CInflightButton* button = strip.GetButtons()->GetButtons().GetButton(i); ++i) {
        if (button->m_highlighted)
            ids.push_back(button->m_id);
    }
    return ids;
}

}  // namespace

// The status strip asks the 3-D views for their settings when it is made,
// checks the buttons of the settings a view reports, and a press asks for
// its row's setting.
TEST_F(InFlightPagesTest, HitsStatusStripFollowsTheReportedSettingsAndSendsItsRows)
{
    NotifyLog log;
    CPageHITSStatusWnd page(nullptr);
    CHITSStatusWnd* strip = page.GetStrip();
    EXPECT_EQ(log.sent, (std::vector<std::pair<int, std::intptr_t>>{{NOTIFY_TERRAIN_RESET, 0}}));
    EXPECT_EQ(strip->objectName(), "HITSStatusWnd");
    ShowAt(page, 140, 600);
    EXPECT_EQ(strip->geometry(), page.rect());
    EXPECT_TRUE(CheckedIds(*strip).empty()) << "nothing checked before a view reports";

    struct SCase {
        int mapType, level, thumbnail, boxes, instruments, airspace, obstructions, manual;
        std::vector<int> checked;
    };
    const SCase cases[] = {
        {0, 1, 0, 0, 0, 0, 0, 0, {5001, 5008}},
        {1, 2, 1, 0, 1, 0, 1, 0, {5002, 5004, 5007, 5013, 5009}},
        {2, 4, 0, 1, 0, 1, 0, 1, {5003, 5006, 5012, 5005, 5011}},
        {2, 0, 0, 0, 0, 0, 0, 0, {5003}},   // a level outside the four views
    };
    for (const SCase& made : cases) {
        CHitsPrefs settings;
        settings.SetMapType(made.mapType);
        settings.SetLevel(made.level);
        settings.SetThumbNail(made.thumbnail);
        settings.SetShowBoxes(made.boxes);
        settings.SetShowInstruments(made.instruments);
        settings.SetShowAirspace(made.airspace);
        settings.SetShowObstructions(made.obstructions);
        settings.SetManual(made.manual);
        page.OnAppNotify(NOTIFY_TERRAIN_STATUS_CHANGED, &settings);
        EXPECT_EQ(CheckedIds(*strip), made.checked) << made.mapType << " " << made.level;
    }
    page.OnAppNotify(NOTIFY_TERRAIN_STATUS_CHANGED, nullptr);
    EXPECT_TRUE(CheckedIds(*strip).empty());

    // "Near" is the last row; a tap on it asks for view 4.
    const CInflightButton* near = strip->GetButtons()->GetButtons().GetButton(12);
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->m_strLine2, "Near");
    log.sent.clear();
    QTest::mouseClick(strip->GetButtons(), Qt::LeftButton, {},
                      QPoint(near->m_rect.left + 10, near->m_rect.top + near->m_rect.Height() / 2));
    EXPECT_EQ(log.sent, (std::vector<std::pair<int, std::intptr_t>>{{NOTIFY_TERRAIN_STATUS_SETTINGS, 8}}));
    const std::pair<int, int> rows[] = {{5001, 0}, {5003, 2}, {5004, 3}, {5005, 4}, {5006, 12},
                                        {5007, 9}, {5008, 5}, {5012, 10}, {5013, 11}};
    for (const auto& [id, setting] : rows) {
        log.sent.clear();
        strip->OnCommand(id);
        EXPECT_EQ(log.sent, (std::vector<std::pair<int, std::intptr_t>>{{NOTIFY_TERRAIN_STATUS_SETTINGS, setting}}))
            << id;
    }
}

// The strip's 45-pixel rows are read at arm's length in flight: every
// caption is drawn at least 10 pixels high, and whole, at the 140 pixels
// of a column and across a wide tile.
TEST_F(InFlightPagesTest, HitsStatusStripCaptionsAreLargeAndWhole)
{
    CPageHITSStatusWnd page(nullptr);
    CHITSStatusWnd* strip = page.GetStrip();
    for (const int widthPx : {140, 700}) {
        SCOPED_TRACE(widthPx);
        ShowAt(page, widthPx, 600);
        const QImage shot = strip->GetButtons()->grab().toImage();
        for (int i = 0; const CInflightButton* button = strip->GetButtons()->GetButtons().GetButton(i); ++i) {
            const auto& r = button->m_rect;
            int top = r.bottom, bottom = r.top, left = r.right, right = r.left;
            // Inside the face's rim, which the key host's top edge lights.
            for (int y = r.top + 2; y < r.bottom - 2; ++y)
                for (int x = r.left; x < r.right; ++x) {
                    if (qGray(shot.pixel(x, y)) > 230) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            const std::string caption = button->m_strLine1 + " " + button->m_strLine2;
            EXPECT_GE(bottom - top + 1, button->m_strLine2.empty() ? 10 : 20) << caption;
            EXPECT_GT(left, r.left + 1) << caption;
            EXPECT_LT(right, r.right - 2) << caption;
        }
    }
}

// The page menu as a page: every pilot's page a button, the current one
// checked again whenever the page is shown; a choice switches pages.
TEST_F(InFlightPagesTest, PageListPageShowsThePilotsPages)
{
    NotifyLog log;
    CTileList pages;
    pages.SetDefaultPages();
    pages.AddSystemPages();
    CPageListWnd page(nullptr, &pages);
    CPageStatusWnd* menu = page.GetMenu();
    EXPECT_EQ(menu->objectName(), "PageListWnd");
    ShowAt(page, 300, 500);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->geometry(), page.rect());
    EXPECT_TRUE(menu->GetButtons()->IsButtonHighlighted(CPageStatusWnd::kFirstPage));

    pages.SelectPage(3);
    page.OnAppNotify(inflight::kPageShown, nullptr);
    EXPECT_FALSE(menu->GetButtons()->IsButtonHighlighted(CPageStatusWnd::kFirstPage));
    EXPECT_TRUE(menu->GetButtons()->IsButtonHighlighted(CPageStatusWnd::kFirstPage + 3));

    log.sent.clear();
    menu->OnCommand(CPageStatusWnd::kFirstPage + 5);
    EXPECT_EQ(log.sent, (std::vector<std::pair<int, std::intptr_t>>{{inflight::kSelectPage, 5}}));
    EXPECT_TRUE(menu->isVisible()) << "the page keeps its menu";
}
