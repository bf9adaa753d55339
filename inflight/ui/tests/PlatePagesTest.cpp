#include "AirportList.h"
#include "AllPrefs.h"
#include "AppNotifyReceiver.h"
#include "BuildImageBase.h"
#include "ChartFileWriter.h"
#include "ChartGlobals.h"
#include "CockpitSources.h"
#include "DataFileAccess.h"
#include "DisplayMapPrefs.h"
#include "EglContext.h"
#include "InFlightWnd.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "InflightModalCodes.h"
#include "InflightMapPlateMenu.h"
#include "InflightPlateMapSlctWnd.h"
#include "InflightPlateMenu.h"
#include "InflightPlateRecentWnd.h"
#include "InflightPlateShowWnd.h"
#include "InflightPlateView.h"
#include "MainPlateWnd.h"
#include "MapPlateWnd.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "RegistryProfile.h"
#include "MovingMapCtrl.h"
#include "Plate.h"
#include "Plates.h"
#include "QzPaths.h"
#include "RecentIP.h"
#include "RecentIPList.h"
#include "RendererGlobals.h"
#include "ScratchAppPrefs.h"
#include "ScratchFolder.h"
#include "TilePage.h"
#include "TileTypes.h"
#include "Waypoint.h"
#include "WinApp.h"

#include "GDImage.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

namespace {

const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";

// The plate view the shell lends the page, reduced to what the page asks of it.
class CFakePlateView : public CInflightPlateView {
public:
    explicit CFakePlateView(QWidget* parent) : m_widget(parent) {}
    QWidget* Widget() override { return &m_widget; }
    void ShowPlate(const CPlate* plate, const CGDImage* image) override
    {
        shownPlate = plate;
        shownImage = image;
        zoom = -2;
    }
    void SetZoomPercent(int value) override { zoom = value; }
    int GetZoomMode() const override { return zoom; }
    int GetShownPercent() const override { return zoom < 0 ? fitPercent : zoom; }
    void OnAppNotify(int, void*) override {}

    QWidget m_widget;
    const CPlate* shownPlate = nullptr;
    const CGDImage* shownImage = nullptr;
    int zoom = -2;
    int fitPercent = 90;
};

TEST(PlateMenus, ZoomStepsFollowTheShownPercent)
{
    struct SCase {
        int shown;
        int in;
        int out;
    };
    for (const SCase& c : {SCase{10, 25, 25}, SCase{25, 50, 25}, SCase{50, 75, 25}, SCase{51, 75, 50},
                           SCase{90, 100, 75}, SCase{100, 125, 75}, SCase{150, 200, 125}, SCase{200, 200, 150},
                           SCase{250, 200, 200}}) {
        EXPECT_EQ(CInflightPlateMenu::StepIn(c.shown), c.in) << c.shown;
        EXPECT_EQ(CInflightPlateMenu::StepOut(c.shown), c.out) << c.shown;
    }
}

// A page fitted at 90 % zooms in to 100 % and out to 75 %; the fit rows are
// checked only in their modes, and at 200 % zooming in stays there.
TEST(PlateMenus, ThePlateMenuZoomsAndChecksTheZoomInForce)
{
    QWidget parent;
    CFakePlateView view(&parent);
    CInflightPlateMenu menu(&parent, &view);
    ASSERT_EQ(menu.GetItemCount(), 9);
    EXPECT_EQ(menu.GetItem(0)->GetText(0), "Fit Horz");
    EXPECT_EQ(menu.GetItem(8)->GetText(0), "Level 7");
    EXPECT_EQ(menu.GetItem(0)->m_checkMark, 1);

    menu.OnAppNotify(inflight::kZoomIn, nullptr);
    EXPECT_EQ(view.zoom, 100);
    EXPECT_EQ(menu.GetItem(0)->m_checkMark, 0);
    EXPECT_EQ(menu.GetItem(5)->m_checkMark, 1) << "Level 4 is 100 %";

    view.zoom = -3;
    menu.OnAppNotify(inflight::kZoomOut, nullptr);
    EXPECT_EQ(view.zoom, 75);

    view.zoom = 200;
    CInflightButtonStatus status;
    menu.OnAppNotify(inflight::kSoftKeyQuery, &status);
    EXPECT_FALSE(status.m_zoomIn);
    EXPECT_TRUE(status.m_zoomOut);
    menu.OnAppNotify(inflight::kZoomIn, nullptr);
    EXPECT_EQ(view.zoom, 200);
}

TEST(RecentPlates, APlateShowsOnceAtTheTopAndTheListKeepsTheNewest)
{
    std::vector<std::unique_ptr<CPlate>> plates;
    for (int i = 0; i < CRecentIPList::kMaxRecent + 5; ++i)
        plates.push_back(std::make_unique<CPlate>(6, nullptr));
    CRecentIPList recent;
    recent.AddRecent(plates[0].get());
    recent.AddRecent(plates[1].get());
    recent.AddRecent(plates[0].get());
    ASSERT_EQ(recent.GetSize(), 2);
    EXPECT_EQ(recent.GetEntry(0)->GetPlate(), plates[0].get());
    for (const auto& plate : plates)
        recent.AddRecent(plate.get());
    EXPECT_EQ(recent.GetSize(), CRecentIPList::kMaxRecent);
    EXPECT_EQ(recent.GetEntry(0)->GetPlate(), plates.back().get());
    recent.DeleteAll();
}

// Hands the application's notifications to a page while it lives, as the
// in-flight window does in the program (the renewed plate airports of its
// map among them).
class CPageRelay : public CAppNotifyReceiver {
public:
    CPageRelay(CWinApp& app, CTileDialog& page) : m_app(app), m_page(page) { m_app.SetFrameNotifyReceiver(this); }
    ~CPageRelay() override { m_app.SetFrameNotifyReceiver(nullptr); }
    int OnAppNotify(int code, void* data) override
    {
        m_page.OnAppNotify(code, data);
        return 0;
    }

private:
    CWinApp& m_app;
    CTileDialog& m_page;
};

// The plate page over the sample plates, with the page's settings.
class PlatePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
        app = std::make_unique<CWinApp>();
        theAirportList = &airports;
        plates.LoadBooks(kDataRoot + "US/", true);
        thePlates = &plates;
        SetPlateViewMaker([](QWidget* parent) { return std::make_unique<CFakePlateView>(parent); });
        display.SetCenter(plates.FindFirstPlate("KSEA")->GetAirport()->GetPosition());
        display.SetZoomLevel(5);
    }
    void TearDown() override
    {
        SetPlateViewMaker(nullptr);
        thePlates = nullptr;
        theAirportList = nullptr;
        g_pMasterGLContext = nullptr;
    }

    static void ShowLandscape(QWidget& page)
    {
        page.resize(1000, 600);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    // Waits for the map's first build and the list it gives.
    static bool WaitForRows(CInflightPlateMapSlctWnd& find)
    {
        return QTest::qWaitFor([&] { return find.GetList()->GetItemCount() > 0; }, 10000);
    }

    // The airports of the map's markers that lie within its window, turned
    // or not.
    static std::set<std::string> ShownAirports(const CMapPlateWnd& map)
    {
        std::set<std::string> idents;
        if (!map.GetShownBuilder())
            return idents;
        for (const SPlateMap& marker : map.GetMarkers()) {
            const POINT at = map.WindowPointOf(marker.plate->GetAirport()->GetPosition());
            if (map.rect().contains(at.x, at.y))
                idents.insert(marker.plate->GetIdent());
        }
        return idents;
    }
    static std::set<std::string> ListedAirports(CInflightPlateMapSlctWnd& find)
    {
        std::set<std::string> idents;
        CInflightListCtrl* list = find.GetList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItem(row)->GetLevel() == 0) {
                const std::string text = list->GetItem(row)->GetText(0);
                idents.insert(text.substr(0, text.find(" (")));
            }
        return idents;
    }

    std::unique_ptr<CEglContext> master;
    std::unique_ptr<CWinApp> app;
    CDataFileAccess access{kDataRoot};
    CAirportList airports{kDataRoot, &access};
    CPlates plates;
    CDisplayMapPrefs display{nullptr};
    CRecentIPList recent;
};

// The map's build lists the airports with plates; picking one opens its
// procedures, one row per title; a procedure's tap shows its plate, which
// goes to the top of the recent plates once.
TEST_F(PlatePages, FindListsTheAirportsAndShowsAProceduresPlate)
{
    CMainPlateWnd page(nullptr, &display, &recent);
    CPageRelay relay(*app, page);
    ShowLandscape(page);
    CInflightPlateMapSlctWnd* find = page.GetFind();
    EXPECT_EQ(display.GetProcMarkers(), 1);
    EXPECT_EQ(find->GetMap()->geometry(), QRect(0, 80, 500, 520).translated(0, -80)) << "landscape: map left";
    EXPECT_EQ(find->GetList()->geometry().left(), 500);
    ASSERT_TRUE(WaitForRows(*find));
    CInflightListCtrl* list = find->GetList();
    const int airports = list->GetItemCount();

    find->SelectAirport("SEA");
    const int seaRow = list->GetSelectedIndex();
    ASSERT_GE(seaRow, 0);
    EXPECT_EQ(list->GetItem(seaRow)->GetText(0).rfind("SEA (", 0), 0u) << list->GetItem(seaRow)->GetText(0);
    ASSERT_GT(list->GetItemCount(), airports);
    std::vector<std::string> titles;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        if (list->GetItem(row)->GetParent() == list->GetItem(seaRow))
            titles.push_back(list->GetItem(row)->GetText(0));
    }
    std::vector<std::string> unique = titles;
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "one row per title";
    EXPECT_EQ(titles.size(), list->GetItemCount() - airports);

    // A second selection adds nothing.
    find->SelectAirport("SEA");
    EXPECT_EQ(list->GetItemCount(), airports + static_cast<int>(titles.size()));

    const int procedureRow = seaRow + 1;
    const QRect rowRect(0, list->GetItem(procedureRow)->m_top - list->GetScrollPos(), list->width(),
                        list->GetItem(procedureRow)->m_height);
    for (int tap = 0; tap < 2; ++tap) {
        QTest::mouseClick(list, Qt::LeftButton, {}, rowRect.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.GetCurrentView() == CMainPlateWnd::kPlate; }, 2000));
        page.OnTab(CMainPlateWnd::kFindTab);
    }
    const CPlate* shown = page.GetPlateView()->GetPlate();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetTitle(), list->GetItem(procedureRow)->GetText(0));
    EXPECT_TRUE(page.GetPlateView()->GetPageImage()) << "the page was read";
    ASSERT_EQ(recent.GetSize(), 1) << "shown twice, listed once";
    EXPECT_EQ(recent.GetEntry(0)->GetPlate(), shown);
    recent.DeleteAll();
}

// Without a receiver (none connected, or lost in flight) the map opens where
// the aircraft was last known, as the nearest list searches, not wherever
// the page's settings were left: its list then holds the plates around it.
TEST_F(PlatePages, WithoutAReceiverTheFindMapOpensAtTheLastKnownPosition)
{
    const std::filesystem::path folder = MakeScratchFolder("plate-find");
    {
        CRegistryProfile profile((folder / "gps.ini").string());
        profile.WriteProfileString("MovingMap", "LastKnownLat", "47.45");
        profile.WriteProfileString("MovingMap", "LastKnownLng", "-122.31");
        CMovingMapCtrl gps(profile);
        CockpitSources().gps = &gps;
        display.SetCenter(CChartPoint(40.0, -98.0));   // left over Kansas
        CMainPlateWnd page(nullptr, &display, &recent);
        CPageRelay relay(*app, page);
        CInflightPlateMapSlctWnd* find = page.GetFind();
        find->OnAppNotify(inflight::kPlateSelectShown, nullptr);
        EXPECT_NEAR(find->GetMap()->GetCenter().GetLatitude(), 47.45, 1e-6);
        EXPECT_NEAR(find->GetMap()->GetCenter().GetLongitude(), -122.31, 1e-6);
        ShowLandscape(page);
        EXPECT_TRUE(WaitForRows(*find)) << "the plates around the aircraft are listed";
        CockpitSources().gps = nullptr;
    }
    RemoveScratchFolder(folder);
}

// The page's map turned track up (the program's preferences say so), at
// level 6.
class PlatePagesTrackUp : public PlatePages {
protected:
    void SetUp() override
    {
        PlatePages::SetUp();
        appPrefs.emplace("plate-turn");
        Prefs().SetOrientation(1);
        display.SetZoomLevel(6);
    }
    void TearDown() override
    {
        appPrefs.reset();
        PlatePages::TearDown();
    }

    CAllPrefs& Prefs() { return appPrefs->Prefs(); }

    std::optional<ScratchAppPrefs> appPrefs;
};

// On a track-up map the build reaches past the window on every side, to the
// square that holds it at every turn: the list names the airports the map
// shows within the window, north up and turned, and none beyond it.
TEST_F(PlatePagesTrackUp, FindListsOnlyTheAirportsTheMapShows)
{
    CMainPlateWnd page(nullptr, &display, &recent);
    CPageRelay relay(*app, page);
    ShowLandscape(page);
    CInflightPlateMapSlctWnd* find = page.GetFind();
    CMapPlateWnd* map = find->GetMap();
    const auto shown = [&] { return ShownAirports(*map); };
    const auto listed = [&] { return ListedAirports(*find); };
    for (const double track : {0.0, 33.0, 90.0, 200.0}) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        Prefs().SetCourse(track);
        map->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown().empty() && listed() == shown(); }, 5000))
            << listed().size() << " listed, " << shown().size() << " shown";
        EXPECT_LT(shown().size(), map->GetMarkers().size()) << "the build holds airports beyond the window";
    }
}

// A turn alone needs no new build (it holds the window at every turn), yet it
// moves what the window shows: an airport a little inside the window's
// corner leaves it when the map turns by 45 degrees and comes back at 90,
// and the list follows each frame.
TEST_F(PlatePagesTrackUp, FindListFollowsTheTurnBetweenBuilds)
{
    Prefs().SetCourse(90);
    CMainPlateWnd page(nullptr, &display, &recent);
    CPageRelay relay(*app, page);
    ShowLandscape(page);
    CInflightPlateMapSlctWnd* find = page.GetFind();
    CMapPlateWnd* map = find->GetMap();
    // A build shown and drawn: its frame puts the map's centre in the
    // window's middle, and turns window points through that build.
    const POINT middle{map->width() / 2, map->height() / 2};
    const auto drawn = [&] {
        map->repaint();
        if (!map->GetShownBuilder() || map->IsBuildPending())
            return false;
        const POINT at = map->WindowPointOf(map->GetCenter());
        return std::abs(at.x - middle.x) <= 1 && std::abs(at.y - middle.y) <= 1;
    };
    ASSERT_TRUE(QTest::qWaitFor(drawn, 5000));
    // Sea-Tac 300 pixels from the middle along a diagonal: inside the
    // 500 x 520 window while the diagonal stays one, beyond its edge on
    // an axis.
    const CChartPoint seaTac = plates.FindFirstPlate("SEA")->GetAirport()->GetPosition();
    const CChartPoint there = map->GroundPointAt({middle.x + 212, middle.y + 212});
    const CChartPoint centre = map->GetCenter();
    map->CenterOn(CChartPoint(centre.GetLatitude() + seaTac.GetLatitude() - there.GetLatitude(),
                              centre.GetLongitude() + seaTac.GetLongitude() - there.GetLongitude()));
    map->update();
    ASSERT_TRUE(QTest::qWaitFor(drawn, 5000));
    const POINT placed = map->WindowPointOf(seaTac);
    ASSERT_NEAR(placed.x, middle.x + 212, 3);
    ASSERT_NEAR(placed.y, middle.y + 212, 3);
    const CChartRect built = map->GetShownBuilder()->GetViewChartRect();
    struct STurn {
        double track;
        bool inWindow;
    };
    for (const STurn& turn : {STurn{135, false}, STurn{180, true}, STurn{225, false}, STurn{270, true}}) {
        SCOPED_TRACE(testing::Message() << "track " << turn.track);
        Prefs().SetCourse(turn.track);
        map->update();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShownAirports(*map).count("SEA") == (turn.inWindow ? 1u : 0u); },
                                    5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ListedAirports(*find) == ShownAirports(*map); }, 5000))
            << ListedAirports(*find).size() << " listed, " << ShownAirports(*map).size() << " shown";
        EXPECT_TRUE(map->GetShownBuilder()->GetViewChartRect() == built) << "a turn alone builds nothing";
    }
}

// In portrait (and square) the map takes the top half; the zoom menu lies
// over the map's right edge only while it is shown.
TEST_F(PlatePages, FindLaysTheMapOverTheListInPortrait)
{
    QWidget parent;
    CInflightPlateMapSlctWnd find(&parent, &display);
    find.resize(400, 400);
    parent.show();
    EXPECT_EQ(find.GetMap()->geometry(), QRect(0, 0, 400, 200));
    EXPECT_EQ(find.GetList()->geometry(), QRect(0, 200, 400, 200));
    EXPECT_FALSE(find.GetMenu()->isVisibleTo(&find));
    find.OnAppNotify(inflight::kToggleTileMenu, nullptr);
    EXPECT_TRUE(find.GetMenu()->isVisibleTo(&find));
    EXPECT_EQ(find.GetMenu()->geometry(), QRect(220, 0, 180, 160));
    find.OnAppNotify(inflight::kCloseTileMenu, nullptr);
    EXPECT_FALSE(find.GetMenu()->isVisibleTo(&find));
}

// The map menu checks a row only at odd levels; the zoom keys stop at
// levels 1 and 7.
TEST_F(PlatePages, TheMapMenuStepsTwoLevelsWithinOneToSeven)
{
    QWidget parent;
    CInflightPlateMapSlctWnd find(&parent, &display);
    CInflightMapPlateMenu* menu = find.GetMenu();
    CMapPlateWnd* map = find.GetMap();
    for (int level = 1; level <= 7; ++level) {
        display.SetZoomLevel(level);
        menu->UpdateChecks();
        for (int row = 0; row < CInflightMapPlateMenu::kRows; ++row)
            EXPECT_EQ(menu->GetItem(row)->m_checkMark, level == 2 * row + 1 ? 1 : 0) << level << " " << row;
    }
    CInflightButtonStatus status;
    menu->OnAppNotify(inflight::kSoftKeyQuery, &status);
    EXPECT_FALSE(status.m_zoomIn);
    menu->OnAppNotify(inflight::kZoomIn, nullptr);
    EXPECT_EQ(map->GetZoomLevel(), 7);
    display.SetZoomLevel(1);
    menu->OnAppNotify(inflight::kZoomOut, nullptr);
    EXPECT_EQ(map->GetZoomLevel(), 1);
    menu->OnAppNotify(inflight::kZoomIn, nullptr);
    EXPECT_EQ(map->GetZoomLevel(), 3);
}

// The zoom keys change the level quietly, so the menu tells the soft keys to
// ask again itself: after In from level 1, Out is offered; after In to 7,
// In is not.
TEST_F(PlatePages, TheSoftKeysFollowTheMapsZoomKeys)
{
    struct SRefreshCount : CAppNotifyReceiver {
        int OnAppNotify(int code, void*) override
        {
            refreshes += code == inflight::kSoftKeysRefresh ? 1 : 0;
            return 0;
        }
        int refreshes = 0;
    } receiver;
    app->SetNotifyReceiver(&receiver);
    QWidget parent;
    CInflightPlateMapSlctWnd find(&parent, &display);
    CInflightMapPlateMenu* menu = find.GetMenu();
    display.SetZoomLevel(1);
    for (const int code : {inflight::kZoomIn, inflight::kZoomIn, inflight::kZoomIn, inflight::kZoomOut}) {
        const int before = receiver.refreshes;
        menu->OnAppNotify(code, nullptr);
        EXPECT_GT(receiver.refreshes, before) << code;
        const int level = find.GetMap()->GetZoomLevel();
        for (int row = 0; row < CInflightMapPlateMenu::kRows; ++row)
            EXPECT_EQ(menu->GetItem(row)->m_checkMark, level == 2 * row + 1 ? 1 : 0) << level << " " << row;
    }
    app->SetNotifyReceiver(nullptr);
}

// The written book of one airport: two pages of one approach, two pages of
// alternate minimums, one more approach.
class PlatePagesOfOneAirport : public PlatePages {
protected:
    struct SRecorder : CAppNotifyReceiver {
        int OnAppNotify(int code, void* data) override
        {
            if (code == inflight::kOpenInformation)
                information.push_back(static_cast<const CWaypoint*>(data));
            return 0;
        }
        std::vector<const CWaypoint*> information;
    };

    void SetUp() override
    {
        PlatePages::SetUp();
        folder = MakeScratchFolder("plate-pages");
        CGDImage page(60, 80);
        page.FillAll(0x224466);
        std::vector<SPlatePage> book;
        for (const char* title :
             {"ILS RWY 16L", "ILS RWY 16L", "ALTERNATE MINIMUMS", "ALTERNATE MINIMUMS", "VOR RWY 34"}) {
            SPlatePage plate;
            plate.record.ident = "SEA";
            plate.record.city = "SEATTLE";
            plate.record.airportName = "SEATTLE-TACOMA INTL";
            plate.record.title = title;
            plate.image = &page;
            book.push_back(plate);
        }
        WritePlateBook((folder / "TPPs").string() + "/", "NW1", 5, "2026:01:22", book, {});
        written.LoadBooks(folder.string() + "/", true);
        thePlates = &written;
        app->SetNotifyReceiver(&recorder);
    }
    void TearDown() override
    {
        app->SetNotifyReceiver(nullptr);
        PlatePages::TearDown();
        RemoveScratchFolder(folder);
    }

    // Taps the row as a finger does, scrolled into view first.
    static void TapRow(CInflightListCtrl& list, int row)
    {
        list.ScrollToItem(row);
        const CInflightListItem* item = list.GetItem(row);
        QTest::mouseClick(&list, Qt::LeftButton, {},
                          QPoint(list.width() / 2, item->m_top - list.GetScrollPos() + item->m_height / 2));
    }
    static std::vector<std::string> ChildTexts(const CInflightListCtrl& list, int parent)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (list.GetItem(row)->GetParent() == list.GetItem(parent))
                texts.push_back(list.GetItem(row)->GetText(0));
        }
        return texts;
    }

    std::filesystem::path folder;
    CPlates written;
    SRecorder recorder;
};

// An airport handed over by 653 is centred at level 7 and its row opens after
// the rebuild; pages of one title make one row that shows the first page; a
// minimums title opens into its pages once, however often it is tapped; the
// zoom keys reach the view in front only; "Info" names the selected airport.
TEST_F(PlatePagesOfOneAirport, AnAirportOpensToItsProceduresAndMinimumsToTheirPages)
{
    CMainPlateWnd page(nullptr, &display, &recent);
    CPageRelay relay(*app, page);
    ShowLandscape(page);
    CInflightPlateMapSlctWnd* find = page.GetFind();
    ASSERT_TRUE(WaitForRows(*find));
    const std::vector<CPlate*> pages = written.FindAirportPlates("SEA");
    ASSERT_EQ(pages.size(), 5u);
    const CWaypoint* airport = pages[0]->GetAirport();
    ASSERT_TRUE(airport);

    display.SetZoomLevel(3);
    page.OnAppNotify(inflight::kPlatePage, const_cast<CWaypoint*>(airport));
    EXPECT_EQ(find->GetMap()->GetZoomLevel(), 7);
    CInflightListCtrl* list = find->GetList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetSelectedIndex() >= 0; }, 10000)) << "reopened after the rebuild";
    const int seaRow = list->GetSelectedIndex();
    EXPECT_EQ(list->GetItem(seaRow)->GetText(0), "SEA (SEATTLE/SEATTLE-TACOMA INTL)");
    EXPECT_EQ(ChildTexts(*list, seaRow),
              (std::vector<std::string>{"ILS RWY 16L", "ALTERNATE MINIMUMS", "VOR RWY 34"}));

    const int minimumsRow = seaRow + 2;
    for (int tap = 0; tap < 3; ++tap)
        TapRow(*list, minimumsRow);
    EXPECT_EQ(ChildTexts(*list, minimumsRow), (std::vector<std::string>{"Page 1", "Page 2"}));

    page.OnTab(CMainPlateWnd::kInfoTab);
    EXPECT_EQ(recorder.information, std::vector<const CWaypoint*>{pages[2]->GetAirport()}) << "the selected page's";

    TapRow(*list, seaRow + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.GetCurrentView() == CMainPlateWnd::kPlate; }, 2000));
    EXPECT_EQ(page.GetPlateView()->GetPlate(), pages[0]) << "the first page of the title";

    page.OnTab(CMainPlateWnd::kRecentTab);
    page.OnAppNotify(inflight::kZoomOut, nullptr);
    EXPECT_EQ(find->GetMap()->GetZoomLevel(), 7) << "Find is not in front";
    page.OnTab(CMainPlateWnd::kFindTab);
    page.OnAppNotify(inflight::kZoomOut, nullptr);
    EXPECT_EQ(find->GetMap()->GetZoomLevel(), 5);
    recent.DeleteAll();
}

}  // namespace
