// The vector map page's weather details: the list beside the map in
// landscape and under it in portrait, opened by the menu's Details row or a
// tap on a weather symbol, closed by its own Close key; the list follows the
// map's visible area.

#include "AIREPReport.h"
#include "AppMessages.h"
#include "BlockPrefsDisplayMap.h"
#include "ButtonEx.h"
#include "DisplayMapPrefs.h"
#include "EglContext.h"
#include "InflightListCtrl.h"
#include "InflightVectorMenu.h"
#include "InstalledAirportsFixture.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "PIREPReport.h"
#include "PageVectorWnd.h"
#include "RendererGlobals.h"
#include "VectorMenuRows.h"
#include "Waypoint.h"
#include "WinApp.h"
#include "XMCurrent.h"
#include "XMMapInfoListWnd.h"
#include "XMMapPrefs.h"
#include "XMProductType1.h"
#include "XMProductType35.h"
#include "XMTextProducts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Sent once with a non-zero payload at the end of the last test, after which the details list must
// report itself active.
constexpr int kActiveFrame = 632;

// Builds a page over one installed airport and a store holding one METAR, one PIREP and one AIREP.
// The tests drive the page through its notifications, map messages and real mouse clicks, then
// read the result from its child widgets and from the settings they share with it.
class VectorPageDetailsTest : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        // The context is published before the page is built and withdrawn only after the page is
        // gone, so the page finds it for its whole life.
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
        InstallAirports("KXYZ,XYZ,XYZ FIELD,,35,-100,1000,5,5000,0\n");
        theXMCurrent = &store;
        // The std::string is needed here: adding '\0' to a bare literal would be pointer
        // arithmetic and append nothing, so the report would lose its closing NUL.
        store.StoreProduct(1513, MakeXMTextProduct(5, std::string("XM KXYZ 121753Z 27010KT 10SM CLR 20/10 A3001") + '\0', 1));
        store.StoreProduct(1541, MakeXMTextProduct(70, "U.S. & Canada PIREPs\n061200\nXYZ UA /OV XYZ = 3511001 X\n", 2));
        store.StoreProduct(1542, MakeXMTextProduct(71, "U.S. & Canada AIREPs\nARP UAL1 3550N10025W 1200 F350\n", 3));
        page = std::make_unique<CPageVectorWnd>(nullptr);
        page->SetBlockSettings(&settings);
    }
    void TearDown() override
    {
        // The page goes first, while the store pointer and the graphics context it was built with
        // are still set.
        page.reset();
        theXMCurrent = nullptr;
        g_pMasterGLContext = nullptr;
        InstalledAirportsTest::TearDown();
    }

    // The page gets its size before it is shown, and the wait for exposure makes sure that clicks
    // and geometry checks meet a window that is really on the screen.
    void ShowAt(int width, int height)
    {
        page->resize(width, height);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    // Asked relative to the page, so the answer tells whether the list itself is hidden, whatever
    // the state of the page's own window.
    bool DetailsShown() const { return page->GetDetails()->isVisibleTo(page.get()); }
    bool DetailsChecked() const
    {
        const CInflightVectorMenu& menu = *page->GetMenu();
        return menu.GetItem(menu.FindItemByData(vectormenu::kDetails))->m_checkMark;
    }
    // The first column of the selected row, or an empty text when the index is negative, so that
    // no item is fetched for "nothing selected".
    std::string SelectedRow() const
    {
        const CInflightListCtrl& list = *page->GetDetails()->GetList();
        return list.GetSelectedIndex() < 0 ? "" : list.GetItem(list.GetSelectedIndex())->GetText(0);
    }
    // Plays the map's click message. The item is an address carried as an integer: of a waypoint
    // for kind 0, of a PIREP position for kind 1, of an AIREP position for kind 2. What it points
    // to must live until the call returns.
    void Tap(WPARAM item, LPARAM kind) { page->OnMapMessage(WM_PAGE_MAP_CLICK, item, kind); }

    // Taps on the layer menu's rows, by a row's data or a heading's text.
    void ClickRow(const CInflightListItem* row)
    {
        // The click lands in the middle of the row's height. No scroll offset is taken off, so the
        // row must be in view with the menu at its top.
        QTest::mouseClick(page->GetMenu(), Qt::LeftButton, {}, QPoint(130, row->m_top + row->m_height / 2));
    }
    // Looked up afresh on each call, so a check reads the row as it stands after the last tap.
    const CInflightListItem* Row(int data) const
    {
        const CInflightVectorMenu& menu = *page->GetMenu();
        return menu.GetItem(menu.FindItemByData(data));
    }
    void TapRow(int data) { ClickRow(Row(data)); }
    // Clicks each row whose first column is the heading, without looking at whether the group is
    // open; a second call taps the same heading again. The count is read on each pass, because a
    // click may change the number of rows.
    void OpenGroup(const char* heading)
    {
        const CInflightVectorMenu& menu = *page->GetMenu();
        for (int i = 0; i < menu.GetItemCount(); ++i) {
            if (menu.GetItem(i)->GetText(0) == heading)
                ClickRow(menu.GetItem(i));
        }
    }

    // Hands the map its finished builds.
    CWinApp app;
    std::unique_ptr<CEglContext> master;
    CXMCurrent store;
    // Shared with the page: the taps change these settings through the page and the tests read
    // them here. Declared before the page, so it outlives it.
    CBlockPrefsDisplayMap settings{0};
    std::unique_ptr<CPageVectorWnd> page;
};

}  // namespace

// The menu's Wind and Satellite Visible rows choose the level the weather
// layer draws and take the check from the row chosen before.
TEST_F(VectorPageDetailsTest, WindAndSatelliteRowsChooseTheLevelTheMapDraws)
{
    // With reception off the rows keep the state they were made with, open.
    theXMCurrent = nullptr;
    // The page from SetUp was built with the store pointer set, so it is replaced by one built
    // without it. The new page has no settings until they are handed over again.
    page = std::make_unique<CPageVectorWnd>(nullptr);
    page->SetBlockSettings(&settings);
    ShowAt(600, 1000);
    // After this code the layer menu is on the page, as the layout test below checks, so its rows
    // can be clicked.
    page->OnAppNotify(672, nullptr);
    const auto checked = [this](int data) { return Row(data)->m_checkMark != 0; };
    // A reference into the live settings: the later checks see each tap's change without fetching
    // it again.
    const CXMMapPrefs& weather = *settings.GetDisplayMapPrefs()->GetXMMapPrefs();

    OpenGroup("Wind");
    EXPECT_TRUE(checked(120)) << "winds off at first";
    // One tap sets two values: the wind layer goes on and its level becomes 15000 ft. The check
    // leaves row 120, the row for no winds.
    TapRow(126);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kWinds), 1);
    EXPECT_EQ(weather.GetWindLevelFt(), 15000);
    EXPECT_TRUE(checked(126));
    EXPECT_FALSE(checked(120));
    // Taps the Wind heading a second time before turning to the satellite group.
    OpenGroup("Wind");
    OpenGroup("Satellite Visible");
    TapRow(154);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kCloudTops), 1);
    EXPECT_EQ(weather.GetCloudTopsFt(), 20000);
    EXPECT_TRUE(checked(154));
    // Row 150 switches the layer off again: the value goes from 1 to 0 and the check moves over
    // from row 154.
    TapRow(150);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kCloudTops), 0);
    EXPECT_TRUE(checked(150));
    EXPECT_FALSE(checked(154));
}

// A weather row is greyed while the store holds no product of its kind, and
// a tap on it changes nothing; the next product update brings it to life
// (the TFR update itself does not refresh the menu).
TEST_F(VectorPageDetailsTest, WeatherRowsAreGreyedUntilTheirProductArrives)
{
    ShowAt(600, 1000);
    page->OnAppNotify(672, nullptr);
    const auto enabled = [this](int data) { return Row(data)->m_enabled != 0; };
    const CXMMapPrefs& weather = *settings.GetDisplayMapPrefs()->GetXMMapPrefs();

    OpenGroup("Weather Layers");
    EXPECT_TRUE(enabled(105)) << "the METARs are held";
    EXPECT_TRUE(enabled(111)) << "the PIREPs are held";
    EXPECT_FALSE(enabled(102)) << "no radar mosaic yet";
    EXPECT_FALSE(enabled(110)) << "no TFRs yet";
    // The greyed row is clicked for real, so both the setting and the check mark must withstand an
    // actual tap.
    TapRow(102);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kRadar), 0);
    EXPECT_FALSE(Row(102)->m_checkMark);

    // A product made from no bytes is enough: the row depends on whether the store holds a
    // product, not on what is in it.
    store.StoreProduct(1528, new CXMProductType35(nullptr, 0));
    page->OnAppNotify(1528, nullptr);
    EXPECT_FALSE(enabled(110)) << "not at the TFR update";
    store.StoreProduct(1510, new CXMProductType1(nullptr, 0));
    page->OnAppNotify(1510, nullptr);
    EXPECT_TRUE(enabled(102));
    EXPECT_TRUE(enabled(110)) << "at the next refresh";
    // The same tap that did nothing before now switches the radar on, which shows that the grey
    // state alone had held it back.
    TapRow(102);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kRadar), 1);
    EXPECT_TRUE(Row(102)->m_checkMark);
}

// The longer side of the page is halved between map and details, and the Close key takes the last
// 40 pixels of the details' height. At 800 x 600 the list is 400 wide and 600 - 40 = 560 high; at
// 600 x 1000 it starts at 500 and is 500 - 40 = 460 high, with the key at 960.
TEST_F(VectorPageDetailsTest, TheDetailsTakeTheRightHalfInLandscapeAndTheLowerHalfInPortrait)
{
    // With details at 0 the list and close rectangles stay empty and are not compared; only the
    // hidden state is checked.
    struct SCase {
        QSize page;
        int details;
        QRect map, list, close;
    };
    // The cases run in this order on one page, so each starts from the layout the one before it
    // left: opened in landscape, turned to portrait, then closed.
    const SCase cases[] = {
        {{800, 600}, 0, {0, 0, 800, 600}, {}, {}},
        {{800, 600}, 1, {0, 0, 400, 600}, {400, 0, 400, 560}, {400, 560, 400, 40}},
        {{600, 1000}, 1, {0, 0, 600, 500}, {0, 500, 600, 460}, {0, 960, 600, 40}},
        {{600, 1000}, 0, {0, 0, 600, 1000}, {}, {}},
    };
    ShowAt(800, 600);
    for (const SCase& c : cases) {
        page->GetMenu()->SetDetailsShown(c.details);
        page->resize(c.page);
        // Needed besides the resize: from the first case to the second the size stays 800 x 600,
        // so Qt sends no resize event and only this call applies the menu's new state.
        page->RecalcLayout();
        EXPECT_EQ(page->GetMap()->geometry(), c.map) << c.page.width() << c.details;
        EXPECT_EQ(DetailsShown(), c.details == 1);
        EXPECT_EQ(page->GetCloseDetails()->isVisibleTo(page.get()), c.details == 1);
        if (c.details) {
            EXPECT_EQ(page->GetDetails()->geometry(), c.list) << c.page.width();
            EXPECT_EQ(page->GetCloseDetails()->geometry(), c.close) << c.page.width();
        }
    }
    EXPECT_EQ(page->GetDetails()->objectName(), "XMInfoList");

    // The layer menu lies over the details.
    page->OnAppNotify(672, nullptr);
    EXPECT_TRUE(page->GetMenu()->isVisibleTo(page.get()));
    // Qt stacks sibling widgets in the order of the parent's child list, the last on top, so the
    // higher index means that the menu covers the details.
    const QList<QObject*>& children = page->children();
    EXPECT_GT(children.indexOf(page->GetMenu()), children.indexOf(page->GetDetails()));
}

// The list is opened by a real click on the menu row and closed by a direct call of the row's
// handler, which shows that the same row works both ways. It is then opened once more and shut by
// a click on its own key.
TEST_F(VectorPageDetailsTest, TheDetailsRowOpensAndClosesTheListAndItsCloseKeyShutsIt)
{
    ShowAt(800, 600);
    EXPECT_FALSE(DetailsShown());
    page->OnAppNotify(672, nullptr);
    CInflightVectorMenu& menu = *page->GetMenu();
    const CInflightListItem* details = menu.GetItem(menu.FindItemByData(vectormenu::kDetails));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(130, details->m_top + details->m_height / 2));
    EXPECT_TRUE(DetailsShown());
    EXPECT_TRUE(DetailsChecked());
    page->OnLayerMenuRow(vectormenu::kDetails);
    EXPECT_FALSE(DetailsShown());

    page->OnLayerMenuRow(vectormenu::kDetails);
    // Fatal, because a click on the Close key proves nothing unless the list is open at that
    // moment.
    ASSERT_TRUE(DetailsShown());
    CButtonEx* close = page->GetCloseDetails();
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(close->width() / 2, close->height() / 2));
    EXPECT_FALSE(DetailsShown());
    EXPECT_FALSE(DetailsChecked()) << "the menu's mark follows";
    // With the details shut the map has the whole page back, not just its half.
    EXPECT_EQ(page->GetMap()->geometry(), page->rect());
}

// The three kinds of tap run one after another, each moving the selection away from the row
// before, so every check shows a fresh choice.
TEST_F(VectorPageDetailsTest, ATappedWeatherSymbolOpensTheDetailsOnItsReport)
{
    ShowAt(600, 1000);
    // The area is set by hand rather than taken from the map. The rectangle takes west, east,
    // north, south, whereas a CChartPoint takes latitude first.
    page->GetDetails()->SetArea(CChartRect(-101, -99, 37, 34));
    CWaypoint airport;
    airport.SetIdent("KXYZ");
    // Only the ident is filled in, so the list must find the airport by that alone.
    Tap(reinterpret_cast<WPARAM>(&airport), 0);
    EXPECT_TRUE(DetailsShown()) << "even while the list was hidden";
    EXPECT_TRUE(DetailsChecked());
    EXPECT_EQ(page->GetDetails()->geometry(), QRect(0, 500, 600, 460)) << "the lower half in portrait";
    EXPECT_EQ(SelectedRow(), "KXYZ (XYZ FIELD)");

    // The map sends copies of the reports' positions.
    const CChartPoint pirep = static_cast<const CPIREPReport*>(store.GetProductType70()->GetReports()[0])->GetPosition();
    // The address is that of a local copy, so the list has to match the report by the value of its
    // position, not by pointer.
    Tap(reinterpret_cast<WPARAM>(&pirep), 1);
    EXPECT_EQ(SelectedRow(), "XYZ UA /OV XYZ = 3511001 X");
    const CChartPoint airep = static_cast<const CAIREPReport*>(store.GetProductType71()->GetReports()[0])->GetPosition();
    Tap(reinterpret_cast<WPARAM>(&airep), 2);
    EXPECT_EQ(SelectedRow(), "ARP UAL1 3550N10025W 1200 F350");

    // A report the list does not hold changes only the layout.
    page->OnLayerMenuRow(vectormenu::kDetails);
    const CChartPoint nowhere(10, 10);
    // No report lies at 10, 10: the details open all the same, and the AIREP chosen before stays
    // selected.
    Tap(reinterpret_cast<WPARAM>(&nowhere), 1);
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(SelectedRow(), "ARP UAL1 3550N10025W 1200 F350");
}

// Waits for the map to finish a real build, then checks that each of three codes hands the map's
// visible rectangle to the list, that the list fills from it, and that the active code reaches the
// details.
TEST_F(VectorPageDetailsTest, TheListFollowsTheMapsVisibleAreaAndHearsEveryCode)
{
    EXPECT_EQ(settings.GetDisplayMapPrefs()->GetXMOverlay(), 1) << "the map draws the satellite weather";
    ShowAt(800, 600);
    CMapWnd* map = page->GetMap();
    map->CenterOn(CChartPoint(35, -100));
    // The wait keeps the event loop running so that the finished build can be handed over. Both
    // conditions count: nothing pending alone could also mean that no build has begun.
    ASSERT_TRUE(QTest::qWaitFor([map] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 10000));
    // The zoom codes take the area shown before the map zooms.
    for (int code : {NOTIFY_MAP_REBUILT, 540, 541}) {
        const CChartRect shown = map->GetVisibleChartRect();
        // The area is emptied before each code, so an equal rectangle afterwards can only have
        // come from this notification and not from the one before.
        page->GetDetails()->SetArea(CChartRect(0, 0, 0, 0));
        page->OnAppNotify(code, nullptr);
        EXPECT_EQ(page->GetDetails()->GetArea(), shown) << code;
    }
    // The airport must hang under the airports' own root; the same text under another parent would
    // not count.
    const CInflightListItem* airports = page->GetDetails()->GetRoot(CXMInfoListWnd::kAirportsRoot);
    const CInflightListCtrl& list = *page->GetDetails()->GetList();
    bool listed = false;
    for (int i = 0; i < list.GetItemCount(); ++i)
        listed = listed || (list.GetItem(i)->GetParent() == airports && list.GetItem(i)->GetText(0) == "KXYZ (XYZ FIELD)");
    EXPECT_TRUE(listed) << "the airport at the map's centre";
    // The pointer is not an address but the number 1 itself, carried in the payload.
    page->OnAppNotify(kActiveFrame, reinterpret_cast<void*>(std::intptr_t{1}));
    EXPECT_TRUE(page->GetDetails()->IsActive());
}
