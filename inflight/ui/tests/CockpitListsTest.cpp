#include "ButtonEx.h"
#include "CheckList.h"
#include "CheckListItem.h"
#include "CheckListWnd.h"
#include "CockpitSources.h"
#include "CockpitWindowCodes.h"
#include "DataFileAccess.h"
#include "DirectToMainWnd.h"
#include "DirectToPrefs.h"
#include "DirectToWnd.h"
#include "EglContext.h"
#include "InFlightKeyboard.h"
#include "InflightCodes.h"
#include "DisplayMapPrefs.h"
#include "HitsPrefs.h"
#include "InflightButtonStatus.h"
#include "InflightHITSStatusWnd.h"
#include "InflightListCtrl.h"
#include "InflightModalCodes.h"
#include "InflightRasterMenu.h"
#include "InflightVectorMenu.h"
#include "MapPrefs.h"
#include "MapWnd.h"
#include "InflightMainNearestWnd.h"
#include "InflightNearestWnd.h"
#include "InflightSidStar.h"
#include "MovingMapCtrl.h"
#include "InflightStatus.h"
#include "NearestListWnd.h"
#include "NearestSearch.h"
#include "GPSReceiver.h"
#include "NotifyCodes.h"
#include "PageHitsWnd.h"
#include "PageVectorWnd.h"
#include "PointPickerWnd.h"
#include "QzPaths.h"
#include "WrittenBlocksGoBack.h"
#include "SanitizerBuild.h"
#include "RendererGlobals.h"
#include "RouteList.h"
#include "RouteListWnd.h"
#include "SidStarList.h"
#include "TripFixture.h"
#include "WashingtonLists.h"
#include "WinApp.h"
#include "XMMapPrefs.h"

#include <QApplication>
#include <QHideEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The application's notifications go to one window, as the tile framework
// hands them on.
class CWindowReceiver : public CAppNotifyReceiver {
public:
    int OnAppNotify(int code, void* data) override
    {
        codes.push_back(code);
        if (window)
            window->OnAppNotify(code, data);
        return 0;
    }
    CTileDialog* window = nullptr;
    std::vector<int> codes;
};

void Tap(QWidget* widget, int x, int y)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(x, y));
}

// A press, a move and a release, as a finger drags.
void Drag(QWidget* widget, int x, int fromY, int toY)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(x, fromY));
    QMouseEvent move(QEvent::MouseMove, QPointF(x, toY), widget->mapToGlobal(QPointF(x, toY)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(x, toY));
}

class CockpitListsTest : public TripTest {
protected:
    void SetUp() override
    {
        TripTest::SetUp();
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
        app = std::make_unique<CWinApp>();
        app->SetNotifyReceiver(&receiver);
        CockpitSources() = {trip.get(), nullptr};
    }
    void TearDown() override
    {
        CockpitSources() = {};
        g_pMasterGLContext = nullptr;
        TripTest::TearDown();
    }

    // A receiver without a fix over Seattle: it answers its last known
    // position, 47.45 N 122.31 W. The cockpit reads it until TearDown.
    std::unique_ptr<CMovingMapCtrl> GpsOverSeattle()
    {
        profile->WriteProfileString("MovingMap", "LastKnownLat", "47.45");
        profile->WriteProfileString("MovingMap", "LastKnownLng", "-122.31");
        auto gps = std::make_unique<CMovingMapCtrl>(*profile);
        CockpitSources().gps = gps.get();
        return gps;
    }

    // Shown at 1000 x 700, hearing the application's notifications.
    void ShowTile(CTileDialog& window)
    {
        receiver.window = &window;
        window.resize(1000, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Lists the departure's SIDs and shows the picker, tall enough for all.
    void ShowSidPicker(CInflightSidStar& picker)
    {
        receiver.window = &picker;
        picker.resize(600, 1200);
        app->Notify(inflight::kSelectSid, nullptr);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    }

    std::unique_ptr<CEglContext> master;
    std::unique_ptr<CWinApp> app;
    CWindowReceiver receiver;
};

TEST_F(CockpitListsTest, TapsSelectAndToggleDragsScrollAndGreyedRowsStayQuiet)
{
    CInflightListCtrl list(nullptr, 77);
    std::vector<SInflightListNotify> told;
    list.SetNotifyHandler([&](const SInflightListNotify& notify) { told.push_back(notify); });
    CInflightListItem* branch = list.InsertItem("Branch", nullptr, 10, false, 1);
    list.InsertItem("Leaf", branch, 11, false, 0);
    for (int i = 0; i < 20; ++i)
        list.InsertItem("Row " + std::to_string(i), nullptr, 100 + i, false, 0);
    list.SetItemEnabled(2, 0);
    list.resize(400, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const int rowHeight = list.GetItem(0)->m_height;
    ASSERT_GT(rowHeight, 20);
    EXPECT_EQ(list.GetItem(1)->m_top, -1) << "a closed branch hides its child";
    EXPECT_TRUE(list.IsDownShown());

    Tap(&list, 200, rowHeight / 2);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].idFrom, 77);
    EXPECT_EQ(told[0].data, 10);
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_EQ(list.GetItem(1)->m_top, rowHeight) << "the tap opened the branch";

    Drag(&list, 200, rowHeight / 2, rowHeight / 2 + 5);
    EXPECT_EQ(told.size(), 2u) << "five pixels are still a tap";
    EXPECT_EQ(list.GetItem(1)->m_top, -1) << "tapping the open branch closes it";
    EXPECT_EQ(list.GetScrollPos(), 0) << "the list snaps back";

    Drag(&list, 200, 200, 140);
    EXPECT_EQ(told.size(), 2u) << "a drag never selects";
    EXPECT_EQ(list.GetScrollPos(), 60);
    EXPECT_TRUE(list.IsUpShown());

    list.ScrollToItem(0);
    Tap(&list, 200, rowHeight + rowHeight / 2);   // row 2: the greyed one
    EXPECT_EQ(told.size(), 2u);
    const QImage shot = list.grab().toImage();
    const int y = list.GetItem(2)->m_top + rowHeight / 2;
    EXPECT_EQ(QColor(shot.pixel(y % 2 + 100, y)), QColor(128, 128, 128)) << "greyed checkerboard";
}

// A list refilled under a resting finger (the nearest list's refresh, a
// route change): the release taps no row, never the one that took the
// pressed row's place.
// The selected row keeps its item while rows come and go around it (a new
// satellite broadcast rebuilds a branch, a tap opens one above it); when its
// own item goes, nothing is selected rather than whatever takes its place.
TEST_F(CockpitListsTest, TheSelectionStaysOnItsItemWhileRowsComeAndGo)
{
    const struct {
        const char* change;
        std::function<void(CInflightListCtrl&, CInflightListItem* airports)> apply;
        const char* selectedAfter;   // empty: none
    } changes[] = {
        {"an airport added above",
         [](CInflightListCtrl& list, CInflightListItem* airports) { list.InsertItem("KBFI", airports, 0, true, 0); },
         "PIREP 2"},
        {"the airports rebuilt",
         [](CInflightListCtrl& list, CInflightListItem* airports) {
             list.DeleteChildItems(airports);
             for (const char* ident : {"KPAE", "KRNT", "KOLM"})
                 list.InsertItem(ident, airports, 0, true, 0);
         },
         "PIREP 2"},
        {"its own branch rebuilt",
         [](CInflightListCtrl& list, CInflightListItem*) {
             CInflightListItem* pireps = list.GetItem(list.FindItemByData(2));
             list.DeleteChildItems(pireps);
             for (const char* text : {"PIREP 3", "PIREP 4"})
                 list.InsertItem(text, pireps, 0, true, 0);
         },
         ""},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        CInflightListCtrl list(nullptr, 77);
        CInflightListItem* airports = list.InsertItem("Airports", nullptr, 1, false, 1);
        list.InsertItem("KSEA", airports, 0, false, 0);
        CInflightListItem* pireps = list.InsertItem("Pireps", nullptr, 2, false, 1);
        for (const char* text : {"PIREP 1", "PIREP 2"})
            list.InsertItem(text, pireps, 0, false, 0);
        list.SetSelectedIndex(4);
        ASSERT_EQ(list.GetItem(list.GetSelectedIndex())->GetText(0), "PIREP 2");
        c.apply(list, airports);
        const CInflightListItem* selected = list.GetItem(list.GetSelectedIndex());
        EXPECT_EQ(selected ? selected->GetText(0) : std::string(), c.selectedAfter);
    }
}

TEST_F(CockpitListsTest, RowsChangedUnderAPressTapNothing)
{
    const struct {
        const char* change;
        std::function<void(CInflightListCtrl&)> apply;
    } changes[] = {
        {"rows made anew",
         [](CInflightListCtrl& list) {
             list.DeleteAllItems();
             for (const char* text : {"KPAE", "KBFI", "KRNT"})
                 list.InsertItem(text, nullptr, 200, true, 0);
         }},
        {"a row put above",
         [](CInflightListCtrl& list) { list.InsertItem("Opened", list.GetItem(0), 300, true, 0); }},
    };
    for (const auto& c : changes) {
        CInflightListCtrl list(nullptr, 77);
        std::vector<std::intptr_t> told;
        list.SetNotifyHandler([&](const SInflightListNotify& notify) { told.push_back(notify.data); });
        CInflightListItem* first = list.InsertItem("KSEA", nullptr, 100, false, 1);
        first->m_expanded = 1;
        for (std::intptr_t data : {101, 102})
            list.InsertItem("Row", nullptr, data, false, 0);
        list.RecalcLayout();
        list.resize(400, 400);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        const QPoint second(200, list.GetItem(1)->m_top + list.GetItem(1)->m_height / 2);
        QTest::mousePress(&list, Qt::LeftButton, {}, second);
        c.apply(list);
        QTest::mouseRelease(&list, Qt::LeftButton, {}, second);
        EXPECT_EQ(told, std::vector<std::intptr_t>{}) << c.change;
    }
}

TEST_F(CockpitListsTest, PagingButtonsHideWhileTheRowsFit)
{
    CInflightListCtrl list(nullptr, 1);
    list.InsertItem("One", nullptr, 0, false, 0);
    list.resize(300, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_FALSE(list.IsUpShown());
    EXPECT_FALSE(list.IsDownShown());
    list.PageDown();
    EXPECT_EQ(list.GetScrollPos(), 0);
}

TEST_F(CockpitListsTest, DirectToSearchesSelectsAndKeepsNoPointerToItsTarget)
{
    WashingtonLists lists;
    CDirectToWnd search(nullptr);
    search.resize(800, 600);
    // The pilot types on the touch keyboard.
    const std::string keys = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";
    const auto press = [&](char key) {
        search.GetKeyboard()->OnKey(CInFlightKeyPad::kFirstKey + static_cast<int>(keys.find(key)));
    };
    press('S');
    EXPECT_EQ(search.GetResultCount(), 0) << "one character finds nothing";
    press('E');
    EXPECT_GT(search.GetResultCount(), 0);
    search.GetKeyboard()->OnKey(CInFlightKeyPad::kClear);
    EXPECT_EQ(search.GetResultCount(), 0);
    search.SetText(" SEA ");
    ASSERT_GT(search.GetResultCount(), 0);
    EXPECT_EQ(search.GetList()->GetSelectedIndex(), 0) << "no target: the first row";

    {
        // The target goes away while the window lives on: only its
        // identifier was kept.
        auto target = std::make_unique<CWaypoint>("SEA", "", CChartPoint(), CWaypoint::kVOR, 0, 0, 0);
        search.OnAppNotify(inflight::kDirectToTarget, target.get());
    }
    search.Search("SEA");
    const std::unique_ptr<CWaypoint> chosen = search.GetSelectedCopy();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetIdent(), "SEA");

    const CWaypoint fresh;
    search.StartEdit(fresh);
    search.Search("SEA");
    EXPECT_EQ(search.GetSelectedCopy(), nullptr) << "a new route point selects nothing";
}

TEST_F(CockpitListsTest, GotoFliesDirectAndTheRecentListKeepsItFirst)
{
    WashingtonLists lists;
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    CDirectToPrefs recent;
    CDirectToMainWnd window(nullptr, &recent);
    ShowTile(window);
    CButtonEx* go = window.GetButton(0);
    EXPECT_FALSE(go->IsButtonEnabled(CDirectToMainWnd::kGotoId)) << "nothing chosen yet";

    window.GetSearch()->SetText("SEA");
    ASSERT_TRUE(go->IsButtonEnabled(CDirectToMainWnd::kGotoId));
    EXPECT_FALSE(window.GetButton(1)->IsButtonEnabled(5202)) << "no plates loaded: Go IPs has nothing to show";
    EXPECT_TRUE(window.GetButton(2)->IsButtonEnabled(5203)) << "Info for the chosen point";
    Tap(go, go->width() / 2, go->height() / 2);
    ASSERT_EQ(recent.GetList()->GetSize(), 1);
    EXPECT_NE(std::find(receiver.codes.begin(), receiver.codes.end(), inflight::kDirectToPoint), receiver.codes.end());

    window.OnTab(CTabbedPointWnd::kFirstTabValue + 1);
    EXPECT_FALSE(go->IsButtonEnabled(CDirectToMainWnd::kGotoId)) << "the recent tab was made before the Goto";
}

// Leaving the direct-to page hands the information page the point of the
// tab the pilot is on, whatever the other tab has chosen.
TEST_F(CockpitListsTest, LeavingTheDirectToPageHandsOnTheCurrentTabsPoint)
{
    WashingtonLists lists;
    CDirectToPrefs recent;
    recent.AddRecent(CWaypoint("KPAE", "", CChartPoint(47.9, -122.28), CWaypoint::kAirport, 0, 0, 0));
    CDirectToMainWnd window(nullptr, &recent);
    window.GetSearch()->SetText("SEA");
    ASSERT_TRUE(window.GetSearch()->GetSelectedCopy());
    const std::string searched = window.GetSearch()->GetSelectedCopy()->GetIdent();

    CInflightStatus status;
    window.OnAppNotify(inflight::kPageLeft, &status);
    ASSERT_TRUE(status.GetWaypoint());
    EXPECT_EQ(status.GetWaypoint()->GetIdent(), searched) << "the search tab's point";

    window.OnTab(CTabbedPointWnd::kFirstTabValue + 1);
    window.OnAppNotify(inflight::kPageLeft, &status);
    ASSERT_TRUE(status.GetWaypoint());
    EXPECT_EQ(status.GetWaypoint()->GetIdent(), "KPAE") << "the recent tab's point";
}

TEST_F(CockpitListsTest, RouteListAddsInsertsAndModifiesThroughThePicker)
{
    WashingtonLists lists;
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    CRouteListWnd window(nullptr);
    receiver.window = &window;
    window.resize(900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.GetList()->GetItemCount(), 3);
    EXPECT_FALSE(window.GetMenu()->GetItem(CRouteListWnd::kInsertBefore)->m_enabled) << "needs a row";

    window.OnLegCommand(CRouteListWnd::kInsertBefore);
    EXPECT_EQ(window.GetPicker(), nullptr) << "insert without a row does nothing";

    window.OnLegCommand(CRouteListWnd::kAddAtEnd);
    ASSERT_TRUE(window.GetPicker());
    CDirectToWnd* search = window.GetPicker()->GetSearch();
    search->SetText("SEA");
    EXPECT_EQ(search->GetSelectedCopy(), nullptr) << "the new point has no identifier to select";
    search->GetList()->SetSelectedIndex(0);
    const std::string picked = search->GetSelectedCopy()->GetIdent();
    search->CommitSelection();
    QApplication::processEvents();
    EXPECT_EQ(window.GetPicker(), nullptr) << "the edit ended";
    ASSERT_EQ(trip->GetWaypointCount(), 4);
    EXPECT_EQ(trip->GetWaypointAt(3)->GetIdent(), picked);
    EXPECT_EQ(window.GetList()->GetItemCount(), 4) << "the list followed the route change";

    // Modify row 1 and cancel the point picked afterwards: the trip keeps BBB.
    window.GetList()->SetSelectedIndex(1);
    window.OnLegCommand(CRouteListWnd::kModify);
    ASSERT_TRUE(window.GetPicker());
    app->Notify(inflight::kLeaveEdit, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(trip->GetWaypointAt(1)->GetIdent(), "BBB");

    window.GetList()->SetSelectedIndex(1);
    window.OnLegCommand(CRouteListWnd::kModify);
    window.GetPicker()->GetSearch()->SetText("SEA");
    window.GetPicker()->GetSearch()->GetList()->SetSelectedIndex(0);
    window.GetPicker()->GetSearch()->CommitSelection();
    QApplication::processEvents();
    EXPECT_EQ(trip->GetWaypointAt(1)->GetIdent(), picked);
    EXPECT_EQ(trip->GetWaypointCount(), 4);

    window.GetList()->SetSelectedIndex(0);
    window.OnLegCommand(CRouteListWnd::kDelete);
    EXPECT_EQ(trip->GetWaypointCount(), 3);
    EXPECT_EQ(window.GetList()->GetSelectedIndex(), -1) << "a refresh clears the choice";

    const int rowHeight = window.GetList()->GetItem(0)->m_height;
    Tap(window.GetList(), 100, rowHeight + rowHeight / 2);
    ASSERT_EQ(window.GetList()->GetSelectedIndex(), 1);
    // Info, Approach, Select SID and Select STAR each ask the cockpit for their window.
    const std::pair<int, int> requests[] = {{CRouteListWnd::kInfo, inflight::kOpenInformation},
                                            {CRouteListWnd::kApproach, inflight::kPlatePageFromModal},
                                            {CRouteListWnd::kSelectSid, inflight::kSelectSid},
                                            {CRouteListWnd::kSelectStar, inflight::kSelectStar}};
    for (const auto& [command, code] : requests) {
        EXPECT_TRUE(window.GetMenu()->GetItem(command)->m_enabled) << command;
        receiver.codes.clear();
        window.OnLegCommand(command);
        EXPECT_NE(std::find(receiver.codes.begin(), receiver.codes.end(), code), receiver.codes.end()) << command;
    }

    // The procedure pickers need no row.
    app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    receiver.codes.clear();
    for (const int command : {CRouteListWnd::kSelectSid, CRouteListWnd::kSelectStar}) {
        EXPECT_TRUE(window.GetMenu()->GetItem(command)->m_enabled) << command;
        window.OnLegCommand(command);
    }
    EXPECT_EQ(receiver.codes, (std::vector<int>{inflight::kSelectSid, inflight::kSelectStar}));
}

// The trip changes while the picker is open (a direct-to puts a point before
// the one being modified): the point the pilot chose to modify takes the
// pick, not the point that now stands at its row; a point that has left the
// trip takes nothing.
TEST_F(CockpitListsTest, ModifyReplacesThePointChosenEvenAfterTheTripChanged)
{
    WashingtonLists lists;
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    CRouteListWnd window(nullptr);
    receiver.window = &window;
    const auto pick = [&] {
        CDirectToWnd* search = window.GetPicker()->GetSearch();
        search->SetText("SEA");
        search->GetList()->SetSelectedIndex(0);
        const std::string ident = search->GetSelectedCopy()->GetIdent();
        search->CommitSelection();
        QApplication::processEvents();
        return ident;
    };

    window.GetList()->SetSelectedIndex(1);
    window.OnLegCommand(CRouteListWnd::kModify);
    ASSERT_TRUE(window.GetPicker());
    trip->InsertWaypoint(0, new CWaypoint("D>X", "", CChartPoint(47, -122), CWaypoint::kUserPoint, 0, 0, 0));
    const std::string picked = pick();
    ASSERT_EQ(trip->GetWaypointCount(), 4);
    EXPECT_EQ(trip->GetWaypointAt(1)->GetIdent(), "KAAA");
    EXPECT_EQ(trip->GetWaypointAt(2)->GetIdent(), picked) << "BBB took the pick";

    window.GetList()->SetSelectedIndex(3);
    window.OnLegCommand(CRouteListWnd::kModify);
    trip->RemoveWaypoint(3);
    pick();
    ASSERT_EQ(trip->GetWaypointCount(), 3);
    EXPECT_EQ(trip->GetWaypointAt(2)->GetIdent(), picked) << "KCCC is gone: nothing else changes";
}

TEST_F(CockpitListsTest, AnotherRouteListsCommitInsertsNothing)
{
    MakeTrip({{"KAAA", "BBB"}});
    CRouteListWnd window(nullptr);
    const CWaypoint elsewhere("XYZ", "", CChartPoint(), CWaypoint::kFix, 0, 0, 0);
    window.OnAppNotify(inflight::kEditCommitted, const_cast<CWaypoint*>(&elsewhere));
    EXPECT_EQ(trip->GetWaypointCount(), 2);
}

TEST_F(CockpitListsTest, NearestSelectsTheNearestAirportAndKeepsThePreviousChoiceWithout)
{
    WashingtonLists lists;
    const auto gps = GpsOverSeattle();
    CInflightMainNearestWnd window(nullptr);
    ShowTile(window);
    CNearestListWnd* list = window.GetNearest()->GetList();

    window.OnAppNotify(inflight::kPageShown, nullptr);
    EXPECT_TRUE(list->IsRefreshing());
    ASSERT_GE(list->GetResultCount(), 50);
    ASSERT_TRUE(list->GetSelected());
    const std::string airport = list->GetSelected()->GetIdent();
    EXPECT_EQ(list->GetSelected()->GetType(), CWaypoint::kAirport);
    EXPECT_EQ(airport, "KSEA") << "the search centres on the last known position";
    EXPECT_TRUE(window.GetButton(0)->IsButtonEnabled(5103));

    // A point the pilot taps stays the choice through the 15-second searches
    // while it is listed (Direct To acts on it); a new showing starts again
    // at the nearest airport.
    CInflightListCtrl* rows = list->GetList();
    const CInflightListItem* other = rows->GetItem(1);
    ASSERT_LT(other->m_top + other->m_height, rows->height());
    Tap(rows, 100, other->m_top + other->m_height / 2);
    const std::string chosen = list->GetSelected()->GetIdent();
    ASSERT_NE(chosen, airport);
    list->Search();
    EXPECT_EQ(list->GetSelected()->GetIdent(), chosen) << "kept through the refresh";
    EXPECT_EQ(rows->GetSelectedIndex(), 1);
    window.OnAppNotify(inflight::kPageShown, nullptr);
    EXPECT_EQ(list->GetSelected()->GetIdent(), airport) << "shown anew";

    window.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
    EXPECT_NE(list->GetList()->GetItem(0)->GetText(3), "") << "distances follow the fix";

    list->SetFilter(nearest::kVors);
    EXPECT_EQ(list->GetSelected()->GetIdent(), airport) << "no airport listed: the choice stays";
    EXPECT_EQ(list->GetList()->GetSelectedIndex(), -1);

    CInflightStatus status;
    window.OnAppNotify(inflight::kPageLeft, &status);
    EXPECT_FALSE(list->IsRefreshing());
    ASSERT_TRUE(status.GetWaypoint());
    EXPECT_EQ(status.GetWaypoint()->GetIdent(), airport);
    CockpitSources().gps = nullptr;
}

// The aircraft moves on between the searches (every 15 seconds): at each fix
// the rows stand in the order of the distances they show, nearest first, and
// the point chosen stays chosen. Flying from Sea-Tac 6 nm north toward Boeing
// Field reorders the list long before the next search.
TEST_F(CockpitListsTest, NearestRowsStayInTheOrderOfTheirDistancesAsTheAircraftMoves)
{
    class CHeldReceiver : public CGPSReceiver {
    protected:
        void Run() override {}
    };
    WashingtonLists lists;
    CMovingMapCtrl gps(*profile);
    auto receiver = std::make_shared<CHeldReceiver>();
    receiver->SetPositionValid(true);
    receiver->SetRunning(true);
    receiver->SetPosition(CChartPoint(47.45, -122.31));
    gps.OpenReceiver(receiver);
    CockpitSources().gps = &gps;
    CInflightMainNearestWnd window(nullptr);
    ShowTile(window);
    CNearestListWnd* list = window.GetNearest()->GetList();
    window.OnAppNotify(inflight::kPageShown, nullptr);
    const std::string chosen = list->GetSelected()->GetIdent();
    for (const double latitude : {47.45, 47.50, 47.55}) {
        SCOPED_TRACE(latitude);
        receiver->SetPosition(CChartPoint(latitude, -122.31));
        window.OnAppNotify(NOTIFY_GPS_POSITION, nullptr);
        const CInflightListCtrl* rows = list->GetList();
        ASSERT_GE(rows->GetItemCount(), 50);
        for (int i = 1; i < rows->GetItemCount(); ++i)
            ASSERT_LE(std::stod(rows->GetItem(i - 1)->GetText(3)), std::stod(rows->GetItem(i)->GetText(3)))
                << "row " << i << ": " << rows->GetItem(i - 1)->GetText(1) << " before "
                << rows->GetItem(i)->GetText(1);
        ASSERT_GE(rows->GetSelectedIndex(), 0);
        EXPECT_EQ(rows->GetItem(rows->GetSelectedIndex())->GetText(1), chosen);
    }
    window.OnAppNotify(inflight::kPageLeft, nullptr);
    CockpitSources().gps = nullptr;
    gps.CloseDevice();
}

// Every heading of the cockpit is magnetic: a nearest airport's bearing too,
// or a pilot turning to it on the compass misses by the variation. From
// 47.45 N 122.31 W Boeing Field (47.530 N 122.302 W) lies 4.8 nm away on a
// true course of 4 deg: 349 with its 15 deg east. The figures come with the
// rows, as the list opens and at each search again, not at the next fix,
// which may be a second away or never come.
TEST_F(CockpitListsTest, NearestBearingsAreMagneticAndShownWithTheRows)
{
    WashingtonLists lists;
    const auto gps = GpsOverSeattle();
    CInflightMainNearestWnd window(nullptr);
    ShowTile(window);
    CNearestListWnd* list = window.GetNearest()->GetList();
    const struct {
        const char* what;
        int code;
    } steps[] = {{"the list opened", inflight::kPageShown},
                 {"searched again", inflight::kNearest},
                 {"a new fix", NOTIFY_GPS_POSITION}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        window.OnAppNotify(step.code, nullptr);
        const CInflightListCtrl* rows = list->GetList();
        int boeing = -1;
        for (int i = 0; i < rows->GetItemCount(); ++i)
            if (rows->GetItem(i)->GetText(1) == "KBFI")
                boeing = i;
        ASSERT_GE(boeing, 0);
        EXPECT_EQ(rows->GetItem(boeing)->GetText(2), "349\xB0");
        EXPECT_EQ(rows->GetItem(boeing)->GetText(3), "4.8");
    }
    window.OnAppNotify(inflight::kPageLeft, nullptr);
    CockpitSources().gps = nullptr;
}

TEST_F(CockpitListsTest, NearestMapShowsWhereTheListSearchesAndFollowsTheAircraft)
{
    WashingtonLists lists;
    // No fix: the list and its map both start from the last known position.
    profile->WriteProfileString("MovingMap", "LastKnownLat", "47.45");
    profile->WriteProfileString("MovingMap", "LastKnownLng", "-122.31");
    CMovingMapCtrl gps(*profile);
    CockpitSources().gps = &gps;
    g_pMovingMapCtrl = &gps;
    {
        CInflightMainNearestWnd window(nullptr);
        receiver.window = &window;
        window.resize(1000, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.OnAppNotify(inflight::kPageShown, nullptr);
        const CMapWnd* map = window.GetNearest()->GetMap();
        EXPECT_NEAR(map->GetCenter().GetLatitude(), 47.45, 1e-6);
        EXPECT_NEAR(map->GetCenter().GetLongitude(), -122.31, 1e-6);
        EXPECT_EQ(map->GetTrackingMode(), CMapBaseWnd::kTrackFollow) << "the small map moves with the aircraft";
        receiver.window = nullptr;
    }
    g_pMovingMapCtrl = nullptr;
    CockpitSources().gps = nullptr;
}

TEST_F(CockpitListsTest, VectorMenuChecksWhatTheMapShowsWithoutChangingIt)
{
    CDisplayMapPrefs display;
    display.SetBackground(1);
    CMapWnd map(nullptr);
    map.SetDisplayPrefs(&display);
    map.DisableZoomSave();
    SMapLevelLayers* layers = nullptr;
    map.OnAppNotify(562, &layers);
    ASSERT_TRUE(layers);
    layers->airways = 0;
    layers->airwaysType = 1;
    CInflightVectorMenu menu(nullptr, &map, false);
    const auto row = [&](int data) { return menu.GetItem(menu.FindItemByData(data)); };

    EXPECT_EQ(layers->airwaysType, 1) << "a refresh with the airways off leaves their type alone";
    EXPECT_TRUE(row(63)->m_checkMark) << "Terrain";
    EXPECT_FALSE(row(21)->m_checkMark);
    EXPECT_FALSE(row(22)->m_checkMark);
    EXPECT_FALSE(row(180)->m_enabled) << "Vector on Raster needs a chart";

    display.SetBackground(8);
    layers->airways = 1;
    layers->airwaysType = 2;
    menu.OnPageNotify(NOTIFY_MAP_VIEW_CHANGED, nullptr);
    EXPECT_TRUE(row(64)->m_checkMark) << "Sectional";
    EXPECT_FALSE(row(63)->m_checkMark);
    EXPECT_TRUE(row(180)->m_enabled);
    EXPECT_TRUE(row(21)->m_checkMark) << "low airways";
    EXPECT_FALSE(row(22)->m_checkMark);
    EXPECT_TRUE(row(30 + map.GetZoomLevel() - 1)->m_checkMark) << "the map's scale";

    CInflightButtonStatus status;
    menu.OnPageNotify(inflight::kSoftKeyQuery, &status);
    EXPECT_EQ(status.m_zoomIn != 0, map.GetZoomLevel() < display.GetZoomLevelCount());
    EXPECT_EQ(status.m_zoomOut != 0, map.GetZoomLevel() > 1);

    // A new weather product refreshes the checks, but for the TFRs, whose
    // list has a refresh of its own.
    CXMMapPrefs& weather = *display.GetXMMapPrefs();
    weather.SetValue(CXMMapPrefs::kRadar, 0);
    menu.OnPageNotify(NOTIFY_MAP_VIEW_CHANGED, nullptr);
    weather.SetValue(CXMMapPrefs::kRadar, 1);
    menu.OnPageNotify(1528, nullptr);
    EXPECT_FALSE(row(102)->m_checkMark) << "the TFRs";
    for (const int product : {1510, 1527, 1529, 1532}) {
        weather.SetValue(CXMMapPrefs::kRadar, row(102)->m_checkMark ? 0 : 1);
        menu.OnPageNotify(product, nullptr);
        EXPECT_EQ(row(102)->m_checkMark != 0, weather.GetValue(CXMMapPrefs::kRadar) == 1) << product;
    }
    map.DestroyWindow();
}

// A chart window with display settings of its own, as a cockpit page has.
struct SPageMap {
    SPageMap()
    {
        map.SetDisplayPrefs(&display);
        map.DisableZoomSave();
    }
    ~SPageMap() { map.DestroyWindow(); }
    CDisplayMapPrefs display;
    CMapWnd map{nullptr};
};

// The soft keys "In" and "Out" zoom the page's map through its menu: each
// step marks the new scale and has the keys asked again, so that a key
// greys at the end of its way instead of staying lit and doing nothing.
TEST_F(CockpitListsTest, VectorMenuZoomMarksTheScaleAndGreysTheKeyAtEachEnd)
{
    SPageMap page;
    CDisplayMapPrefs& display = page.display;
    CMapWnd& map = page.map;
    CInflightVectorMenu menu(nullptr, &map, false);
    const int levels = display.GetZoomLevelCount();
    ASSERT_GT(levels, 2);
    const struct {
        int code;
        int endLevel;
    } ways[] = {{inflight::kZoomOut, 1}, {inflight::kZoomIn, levels}};
    for (const auto& way : ways) {
        for (int step = 0; step < levels; ++step) {
            receiver.codes.clear();
            menu.OnPageNotify(way.code, nullptr);
            SCOPED_TRACE(testing::Message() << "code " << way.code << ", level " << map.GetZoomLevel());
            EXPECT_EQ(std::count(receiver.codes.begin(), receiver.codes.end(), inflight::kSoftKeysRefresh), 1);
            for (int level = 1; level <= levels; ++level)
                EXPECT_EQ(menu.GetItem(menu.FindItemByData(30 + level - 1))->m_checkMark != 0, level == map.GetZoomLevel());
        }
        EXPECT_EQ(map.GetZoomLevel(), way.endLevel);
        CInflightButtonStatus status;
        menu.OnPageNotify(inflight::kSoftKeyQuery, &status);
        EXPECT_EQ(status.m_zoomOut != 0, way.endLevel != 1);
        EXPECT_EQ(status.m_zoomIn != 0, way.endLevel != levels);
    }
}

TEST_F(CockpitListsTest, RasterMenuZoomsItsMapWithinItsLevels)
{
    CDisplayMapPrefs display;
    CMapWnd map(nullptr);
    map.SetDisplayPrefs(&display);
    map.DisableZoomSave();
    CInflightRasterMenu menu(nullptr, &map);
    ASSERT_EQ(menu.GetItemCount(), display.GetZoomLevelCount());
    for (int step = 0; step < display.GetZoomLevelCount() + 2; ++step)
        menu.OnPageNotify(inflight::kZoomIn, nullptr);
    EXPECT_EQ(map.GetZoomLevel(), display.GetZoomLevelCount()) << "zooming in stops at the closest level";
    EXPECT_TRUE(menu.GetItem(menu.GetItemCount() - 1)->m_checkMark);
    CInflightButtonStatus status;
    menu.OnPageNotify(inflight::kSoftKeyQuery, &status);
    EXPECT_FALSE(status.m_zoomIn);
    EXPECT_TRUE(status.m_zoomOut);
    map.DestroyWindow();
}

TEST_F(CockpitListsTest, TerrainMenuChecksByRowAndIgnoresTheSoftKeyQuery)
{
    CHitsPrefs settings;
    settings.SetMapType(1);
    settings.SetLevel(3);
    settings.SetShowBoxes(1);
    settings.SetThumbNail(0);
    settings.SetShowInstruments(0);
    settings.SetShowAirspace(1);
    settings.SetShowObstructions(0);
    settings.SetManual(0);
    CInflightHITSStatusWnd menu(nullptr, &settings);
    ASSERT_EQ(menu.GetItemCount(), CInflightHITSStatusWnd::kRowCount);
    std::vector<int> checked;
    for (int row = 0; row < menu.GetItemCount(); ++row) {
        if (menu.GetItem(row)->m_checkMark)
            checked.push_back(row);
    }
    EXPECT_EQ(checked, (std::vector<int>{2, 5, 7, 13})) << "TAWS, Boxes, Airspace, Medium";
    EXPECT_EQ(menu.GetItem(13)->GetLevel(), 1) << "the distances sit under Scale";

    settings.SetLevel(4);
    menu.OnPageNotify(613, nullptr);
    EXPECT_TRUE(menu.GetItem(14)->m_checkMark);
    CInflightButtonStatus status;
    status.m_zoomIn = 1;
    menu.OnPageNotify(inflight::kSoftKeyQuery, &status);
    EXPECT_EQ(status.m_zoomIn, 1) << "the soft keys keep what they had";
}

// The heights at which the list shows ink in its last two columns, brighter
// than the greyed rows' dots, the lines between rows left out: a word cut
// at the tile's edge leaves its strokes there.
std::vector<int> RowsInkedAtTheRightEdge(CInflightListCtrl& list, int widthPx)
{
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItem(row)->m_hasChildren)
            list.ExpandItem(list.GetItem(row));
    }
    list.resize(widthPx, 3000);
    list.RecalcLayout();
    const QImage shot = list.grab().toImage();
    const auto bright = [&](int x, int y) { return qGray(shot.pixel(x, y)) > 160; };
    std::vector<int> inked;
    for (int y = 0; y < shot.height(); ++y) {
        int brightAcross = 0;
        for (int x = 0; x < shot.width(); ++x)
            brightAcross += bright(x, y) ? 1 : 0;
        // The rows' lines, whole or dotted over a greyed row.
        if ((bright(3, y) || bright(4, y)) && brightAcross > shot.width() * 2 / 5)
            continue;
        for (int x = shot.width() - 2; x < shot.width(); ++x) {
            if (bright(x, y)) {
                inked.push_back(y);
                break;
            }
        }
    }
    return inked;
}

// The layer menus lie at the page's right edge at the width the page gives
// them: every row, "Intersections" and "Obstructions" too, ends inside it.
TEST_F(CockpitListsTest, TheLayerMenusShowEveryRowWholeAtTheirPagesWidth)
{
    SPageMap page;
    CInflightVectorMenu vectorMenu(nullptr, &page.map, false);
    EXPECT_EQ(RowsInkedAtTheRightEdge(vectorMenu, CPageVectorWnd::kMenuWidth), std::vector<int>{}) << "vector menu";
    CHitsPrefs settings;
    CInflightHITSStatusWnd terrainMenu(nullptr, &settings);
    EXPECT_EQ(RowsInkedAtTheRightEdge(terrainMenu, CPageHitsWnd::kMenuWidth), std::vector<int>{}) << "3-D menu";
}

CCheckList* NewCheckList(const std::string& name, const std::vector<std::string>& items)
{
    auto* list = new CCheckList;
    list->SetName(name);
    for (const std::string& text : items) {
        auto* item = new CCheckListItem;
        item->SetDesc(text);
        list->Add(item);
    }
    return list;
}

// "Before start": "Fuel on", "Mixture rich".
CCheckList* BeforeStartList()
{
    return NewCheckList("Before start", {"Fuel on", "Mixture rich"});
}

// Shows the window with the room a page gives it; false when it never showed.
bool ShowCheckLists(CCheckListWnd& window)
{
    window.resize(800, 600);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

TEST_F(CockpitListsTest, CheckListsOpenToTheirItemsAndMarkTheListWhenAllAreDone)
{
    auto* empty = new CCheckList;
    empty->SetName("Empty");
    CCheckList* before = BeforeStartList();
    aircraft.GetCheckLists().Add(empty);
    aircraft.GetCheckLists().Add(before);
    CCheckListWnd window(nullptr);
    ASSERT_TRUE(ShowCheckLists(window));
    CInflightListCtrl* list = window.GetList();
    ASSERT_EQ(list->GetItemCount(), 2);

    window.GetList()->SetSelectedIndex(1);
    window.MarkAll(1);
    EXPECT_TRUE(list->GetItem(1)->m_checkMark) << "Select All marks an unopened list at once";
    EXPECT_FALSE(list->GetItem(0)->m_checkMark) << "an empty list is never done";

    const int rowHeight = list->GetItem(0)->m_height;
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, rowHeight + rowHeight / 2));
    ASSERT_EQ(list->GetItemCount(), 4) << "the items appear under their list";
    EXPECT_TRUE(list->GetItem(2)->m_checkMark);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, list->GetItem(3)->m_top + rowHeight / 2));
    EXPECT_EQ(before->GetItem(1)->GetMark(), 0) << "a tap clears a done item";
    EXPECT_FALSE(list->GetItem(1)->m_checkMark);

    window.SetAircraft(&aircraft);
    EXPECT_EQ(list->GetItemCount(), 4) << "the same aircraft again changes nothing";
}

// The sample aircraft a new pilot starts with carries the check lists a
// pilot expects, and the page shows them: each list a row that opens to its
// items.
TEST_F(CockpitListsTest, TheShippedAircraftsCheckListsShowOnThePage)
{
    ASSERT_EQ(aircraft.ReadFile(std::string(qz::SourceDir()) + "/data/Aircraft/Skyhawk.acft"), 1);
    CCheckListWnd window(nullptr);
    ASSERT_TRUE(ShowCheckLists(window));
    CInflightListCtrl* list = window.GetList();
    std::vector<std::string> names;
    for (int row = 0; row < list->GetItemCount(); ++row)
        names.push_back(list->GetItem(row)->GetText(0));
    for (const char* expected : {"Before Start", "Run-up", "Before Landing"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    ASSERT_GE(list->GetItemCount(), 1) << "the page shows no check list";
    const int lists = list->GetItemCount();
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, list->GetItem(0)->m_height / 2));
    EXPECT_GT(list->GetItemCount(), lists) << "the first list opens to its items";
}

// The sample lists keep the limits a pilot checks against, on the page as
// written: the run-up gives the magnetos' greatest drop and their greatest
// difference, the landing both approach speeds. A long item wraps on the
// page; shortened to one line, these had lost the difference and the speed
// with flaps down.
TEST_F(CockpitListsTest, TheShippedCheckListsKeepTheirLimits)
{
    ASSERT_EQ(aircraft.ReadFile(std::string(qz::SourceDir()) + "/data/Aircraft/Skyhawk.acft"), 1);
    const struct {
        const char* list;
        const char* item;
        std::vector<const char*> limits;
    } cases[] = {
        {"Run-up", "Magnetos", {"150 RPM", "50 RPM apart"}},
        {"Before Landing", "Approach speed", {"65 to 75 KIAS flaps up", "60 to 70 KIAS flaps down"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.list);
        CCheckListWnd window(nullptr);
        ASSERT_TRUE(ShowCheckLists(window));
        CInflightListCtrl* list = window.GetList();
        int row = 0, top = 0;
        while (row < list->GetItemCount() && list->GetItem(row)->GetText(0) != expected.list)
            top += list->GetItem(row++)->m_height;
        ASSERT_LT(row, list->GetItemCount());
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, top + list->GetItem(row)->m_height / 2));
        std::string shown;
        for (int item = row + 1; item < list->GetItemCount() && shown.empty(); ++item) {
            if (list->GetItem(item)->GetText(0).rfind(expected.item, 0) == 0)
                shown = list->GetItem(item)->GetText(0);
        }
        ASSERT_FALSE(shown.empty()) << expected.item;
        for (const char* limit : expected.limits)
            EXPECT_NE(shown.find(limit), std::string::npos) << shown << " lacks " << limit;
    }
}

// The aircraft's editor puts its copy back over the profile (its check
// lists made anew) and tells the route changed: the rows show the new lists,
// the opened one still open, and no row holds a list that is gone. A page
// left during the edit hears no route change; it finds the edit when shown.
TEST_F(CockpitListsTest, CheckListsFollowAnEditOfTheAircraft)
{
    aircraft.GetCheckLists().Add(BeforeStartList());
    for (const int told : {NOTIFY_ROUTE_CHANGED, inflight::kPageShown}) {
        SCOPED_TRACE(told);
        CCheckListWnd window(nullptr);
        ASSERT_TRUE(ShowCheckLists(window));
        CInflightListCtrl* list = window.GetList();
        const int rowHeight = list->GetItem(0)->m_height;
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, rowHeight / 2));
        ASSERT_EQ(list->GetItemCount(), 3);

        CAircraft edited;
        edited.CopyFrom(aircraft);
        edited.GetCheckLists().GetList(0)->GetItem(0)->SetDesc(told == NOTIFY_ROUTE_CHANGED ? "Fuel both" : "Fuel left");
        edited.GetCheckLists().GetList(0)->GetItem(0)->SetMark(0);
        aircraft.CopyFrom(edited);
        window.OnAppNotify(told, nullptr);
        ASSERT_EQ(list->GetItemCount(), 3) << "the opened list stays open";
        EXPECT_EQ(list->GetItem(1)->GetText(0), told == NOTIFY_ROUTE_CHANGED ? "Fuel both" : "Fuel left");
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, list->GetItem(1)->m_top + rowHeight / 2));
        EXPECT_EQ(aircraft.GetCheckLists().GetList(0)->GetItem(0)->GetMark(), 1) << "the tap marks the profile's item";
    }
}

// Coming back to the check-list page, or a route change while it shows,
// keeps the pilot's place in a long list: the row selected (which "Select
// All" acts on) and how far the list was scrolled.
TEST_F(CockpitListsTest, CheckListsKeepThePilotsPlaceWhenShownAgain)
{
    std::vector<std::string> steps;
    for (int i = 0; i < 40; ++i)
        steps.push_back("Step " + std::to_string(i + 1));
    CCheckList* cruise = NewCheckList("Cruise", steps);
    aircraft.GetCheckLists().Add(BeforeStartList());
    aircraft.GetCheckLists().Add(cruise);
    CCheckListWnd window(nullptr);
    ASSERT_TRUE(ShowCheckLists(window));
    CInflightListCtrl* list = window.GetList();
    const int rowHeight = list->GetItem(0)->m_height;
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, rowHeight + rowHeight / 2));
    ASSERT_EQ(list->GetItemCount(), 42);
    list->PageDown();
    const int scrolled = list->GetScrollPos();
    ASSERT_GT(scrolled, 0);
    list->SetSelectedIndex(1);

    for (const int told : {inflight::kPageShown, NOTIFY_ROUTE_CHANGED}) {
        SCOPED_TRACE(told);
        window.OnAppNotify(told, nullptr);
        ASSERT_EQ(list->GetItemCount(), 42);
        EXPECT_EQ(list->GetSelectedIndex(), 1);
        EXPECT_EQ(list->GetScrollPos(), scrolled);
    }
    window.MarkAll(1);
    EXPECT_EQ(cruise->GetItem(39)->GetMark(), 1) << "Select All acts on the list still selected";
}

// The aircraft's editor may delete the list the pilot has open and
// selected, rename it or add to it, while the page shows or while it is
// left: no tap nor "Select All" afterwards reaches a list that is gone.
TEST_F(CockpitListsTest, CheckListsSurviveTheOpenListDeletedRenamedOrGrown)
{
    const struct {
        const char* edit;
        std::function<void(CAllCheckList&)> apply;
        int rowsAfter;
    } edits[] = {
        {"delete", [](CAllCheckList& lists) { delete lists.GetList(0); lists.RemoveAt(0); }, 1},
        {"rename", [](CAllCheckList& lists) { lists.GetList(0)->SetName("Start"); }, 2},
        {"add",
         [](CAllCheckList& lists) {
             auto* item = new CCheckListItem;
             item->SetDesc("Magnetos");
             lists.GetList(0)->Add(item);
         },
         5},
    };
    for (const auto& edit : edits)
        for (const int told : {NOTIFY_ROUTE_CHANGED, inflight::kPageShown}) {
            SCOPED_TRACE(std::string(edit.edit) + " " + std::to_string(told));
            aircraft.GetCheckLists().DeleteAll();
            aircraft.GetCheckLists().Add(BeforeStartList());
            aircraft.GetCheckLists().Add(NewCheckList("Taxi", {"Brakes"}));
            CCheckListWnd window(nullptr);
            ASSERT_TRUE(ShowCheckLists(window));
            CInflightListCtrl* list = window.GetList();
            const int rowHeight = list->GetItem(0)->m_height;
            QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, rowHeight / 2));
            ASSERT_EQ(list->GetItemCount(), 4);
            list->SetSelectedIndex(2);

            CAircraft edited;
            edited.CopyFrom(aircraft);
            edit.apply(edited.GetCheckLists());
            aircraft.CopyFrom(edited);
            window.OnAppNotify(told, nullptr);
            EXPECT_EQ(list->GetItemCount(), edit.rowsAfter);
            window.MarkAll(1);
            for (int row = 0; row < list->GetItemCount(); ++row)
                QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(200, list->GetItem(row)->m_top + rowHeight / 2));
        }
}

TEST_F(CockpitListsTest, SidStarPickerWithoutProceduresOffersNone)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}});
    CInflightSidStar picker(nullptr);
    receiver.window = &picker;
    picker.resize(600, 400);
    app->Notify(inflight::kSelectStar, nullptr);
    ASSERT_EQ(picker.GetList()->GetItemCount(), 1);
    EXPECT_EQ(picker.GetList()->GetItem(0)->GetText(0), "No STAR Selected");
    EXPECT_TRUE(picker.GetList()->GetItem(0)->m_checkMark);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    receiver.codes.clear();
    QTest::mouseClick(picker.GetList(), Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(receiver.codes, (std::vector<int>{inflight::kWindowPressed, NOTIFY_ROUTE_CHANGED, 701}));
}


// The departure's SIDs follow "No SID Selected"; a SID the airport does not
// list is checked nowhere; a tap sets the SID on the first leg, tells that
// the route changed and the choice is made, and the check follows it.
TEST_F(CockpitListsTest, SidStarPickerAppliesTheTappedSidToTheFirstLeg)
{
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    CDataFileAccess access{root};
    CSidStarList sids(root, "sid.dat", &access);
    const std::vector<std::string> names = sids.GetProcedureNames("KSEA");
    ASSERT_GE(names.size(), 2u);
    theSIDList = &sids;
    // However the test ends, the global forgets the list before it goes.
    const std::unique_ptr<CSidStarList, void (*)(CSidStarList*)> installed(&sids, [](CSidStarList*) {
        theSIDList = nullptr;
    });
    MakeTrip({{"KSEA", "BBB", "KCCC"}});
    trip->GetLegAt(0)->SetSidName("NOSUCH1");
    CInflightSidStar picker(nullptr);
    receiver.window = &picker;
    picker.resize(600, 1200);
    app->Notify(inflight::kSelectSid, nullptr);
    CInflightListCtrl* list = picker.GetList();
    ASSERT_EQ(list->GetItemCount(), static_cast<int>(names.size()) + 1);
    EXPECT_EQ(list->GetItem(2)->GetText(0), names[1]);
    for (int row = 0; row < list->GetItemCount(); ++row)
        EXPECT_FALSE(list->GetItem(row)->m_checkMark) << row;

    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    receiver.codes.clear();
    Tap(list, 100, list->GetItem(2)->m_top + list->GetItem(2)->m_height / 2);
    EXPECT_EQ(trip->GetLegAt(0)->GetSidName(), names[1]);
    EXPECT_EQ(receiver.codes, (std::vector<int>{inflight::kWindowPressed, NOTIFY_ROUTE_CHANGED, 701}));
    EXPECT_TRUE(list->GetItem(2)->m_checkMark);
    EXPECT_FALSE(list->GetItem(0)->m_checkMark);
}

// The sample data's SIDs, the global list while this lives.
struct InstalledSids {
    InstalledSids() { theSIDList = &sids; }
    ~InstalledSids() { theSIDList = nullptr; }
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    CDataFileAccess access{root};
    CSidStarList sids{root, "sid.dat", &access};
};

// The picker stays open while the trip changes (a direct-to, a plan made
// in the main window): its rows follow the new departure, and a tap never
// sets a procedure other than the one its row names.
TEST_F(CockpitListsTest, SidStarPickerFollowsTheTripAndSetsOnlyTheNameTapped)
{
    const InstalledSids installed;
    const std::vector<std::string> seattle = installed.sids.GetProcedureNames("KSEA");
    const std::vector<std::string> portland = installed.sids.GetProcedureNames("KPDX");
    ASSERT_TRUE(seattle.size() >= 2 && portland.size() >= 2 && seattle[1] != portland[1]);
    MakeTrip({{"KSEA", "BBB", "KCCC"}});
    CInflightSidStar picker(nullptr);
    ShowSidPicker(picker);
    CInflightListCtrl* list = picker.GetList();

    trip->GetLegAt(0)->GetPointAt(0)->SetIdent("KPDX");
    app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    EXPECT_EQ(list->GetItem(2)->GetText(0), portland[1]) << "the rows are the new departure's";

    // A change the picker was not told of: the tap sets nothing it does not show.
    trip->GetLegAt(0)->GetPointAt(0)->SetIdent("KSEA");
    const std::string shown = list->GetItem(2)->GetText(0);
    Tap(list, 100, list->GetItem(2)->m_top + list->GetItem(2)->m_height / 2);
    const std::string set = trip->GetLegAt(0)->GetSidName();
    EXPECT_TRUE(set.empty() || set == shown) << set << " set from a row reading " << shown;
    EXPECT_EQ(list->GetItem(2)->GetText(0), seattle[1]) << "the rows are made again for the trip";
}

// Flying the SID, the pilot takes it off: the aircraft still flies to the
// point it flew to, the first point after the SID's fixes.
TEST_F(CockpitListsTest, SidStarPickerKeepsTheActivePointWhenTheSidGoes)
{
    const InstalledSids installed;
    ASSERT_GE(installed.sids.GetProcedureNames("KSEA").size(), 2u);
    MakeTrip({{"KSEA", "BBB", "KCCC"}});
    CInflightSidStar picker(nullptr);
    ShowSidPicker(picker);
    CInflightListCtrl* list = picker.GetList();
    Tap(list, 100, list->GetItem(2)->m_top + list->GetItem(2)->m_height / 2);
    const int afterSid = trip->GetWaypointCount() - 2;
    ASSERT_GT(afterSid, 1) << "the SID put fixes in";
    trip->SetActiveIndex(afterSid);
    ASSERT_EQ(trip->GetActiveIdent(), "BBB");

    Tap(list, 100, list->GetItem(0)->m_top + list->GetItem(0)->m_height / 2);
    EXPECT_EQ(trip->GetWaypointCount(), 3);
    EXPECT_EQ(trip->GetActiveIdent(), "BBB");
}

}  // namespace

// What the direct-to window's search, keyboard and paint freed goes back to
// the system once it closes: no map build follows it to give it back, and
// the cockpit would hold it until the next.
TEST_F(CockpitListsTest, ClosingTheDirectToWindowGivesBackTheMemoryItFreed)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    WashingtonLists lists;
    CDirectToPrefs recent;
    CDirectToMainWnd window(nullptr, &recent);
    ShowTile(window);
    window.GetSearch()->SetText("SEA");
    EXPECT_TRUE(FreedBlocksGoBackAfter([&] { window.hide(); }));
}

namespace {

// A part of a window that lets its pictures go in its own hide, as the keys
// do; it holds that hide past the give-back's interval, so that a give-back
// asked before it has been made by the time the pictures go.
class CLetsGoInItsHide : public QWidget {
public:
    CLetsGoInItsHide(QWidget* parent, CWrittenBlocks& pictures) : QWidget(parent), m_pictures(pictures) {}

protected:
    void hideEvent(QHideEvent* event) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        m_pictures.Free();
        QWidget::hideEvent(event);
    }

private:
    CWrittenBlocks& m_pictures;
};

}  // namespace

// The keys of the window let their pictures go in their own hides, which
// come after the window's: what they freed goes back too.
TEST_F(CockpitListsTest, ClosingTheDirectToWindowGivesBackWhatItsKeysLetGoAsTheyHide)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    WashingtonLists lists;
    CDirectToPrefs recent;
    CDirectToMainWnd window(nullptr, &recent);
    CWrittenBlocks pictures;
    void* const inUse = std::malloc(CWrittenBlocks::kBytes);
    CLetsGoInItsHide keys(&window, pictures);
    ShowTile(window);
    const long shownKb = ResidentKb();

    window.hide();
    EXPECT_TRUE(WrittenBlocksGoBackFrom(shownKb));
    std::free(inUse);
}
