/*
 * Checks how the ten tile pages are loaded, repaired, saved and switched, using a host that
 * records the windows and codes it gets. The fixture points one list at a file in a scratch
 * folder; a test writes that file or leaves it missing, loads the list and compares its pages as
 * tuples. Tests of saving read the file back through a second list on the same path, so that
 * nothing held in memory can hide a lost setting. Tests of switching send notification codes to
 * the list or a page and then look at the recorded windows, which come in pairs as pages are first
 * shown.
 */
#include "CockpitTestSupport.h"
#include "DetermineActiveWindow.h"
#include "InflightButtonStatus.h"
#include "InflightStatus.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "TileConfigRemList.h"
#include "TileList.h"
#include "TilePage.h"
#include "TilePanel.h"
#include "TileTypes.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

using Types = std::vector<std::tuple<int, int, int, int>>;   // status, top, bottom, system

Types PageTypes(const CTileList& list)
{
    Types types;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CTilePage* page = list.GetPage(i);
        // The bottom type counts only on a split page. A single page gives -1, so a type left over
        // in its hidden half cannot fail a comparison.
        types.emplace_back(page->GetStatus(), page->GetTopType(), page->IsSplit() ? page->GetBottomType() : -1,
                           page->GetSystem());
    }
    return types;
}

// The index is the page number. Status 0 is a split page with its top tile active and 2 is a page
// with one tile: page 0 shows type 13 over type 1, page 1 shows type 3 alone.
const Types kDefaults{{0, 13, 1, 0},  {2, 3, -1, 0},  {0, 5, 12, 0}, {2, 1, -1, 0}, {2, 27, -1, 0},
                      {2, 7, -1, 0}, {2, 6, -1, 0}, {2, 30, -1, 1}, {2, 29, -1, 1}, {2, 13, -1, 1}};

// An empty bottom leaves the whole element out, so "Split" without a bottom gives a page that the
// reader must reject. The text goes in unescaped and has to be valid XML already.
std::string PageXml(const std::string& status, const std::string& top, const std::string& bottom = "")
{
    std::string xml = "<Page><System>0</System><Status>" + status + "</Status><Top><Type>" + top + "</Type></Top>";
    if (!bottom.empty())
        xml += "<Bottom><Type>" + bottom + "</Type></Bottom>";
    return xml + "</Page>";
}

// The count includes the first page, the only one a test can choose: 10 gives that page and nine
// WAC pages.
std::string LayoutXml(int pages, const std::string& first = PageXml("Single", "Vector"))
{
    std::string xml = "<?xml version=\"1.0\"?><InFlight>" + first;
    for (int i = 1; i < pages; ++i)
        xml += PageXml("Single", "WAC");
    return xml + "</InFlight>";
}

class TileListTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the layout path is built from its root folder.
        ScratchFolderTest::SetUp();
        path = CTileList::FilePath(root.string());
        list.SetFilePath(path);
    }

    CTileList::LoadResult LoadText(const std::string& xml)
    {
        // The same list is loaded again on each call, so a loop of cases also checks that a load
        // replaces the pages of the one before.
        WriteWholeFile(path, xml);
        return list.Load(&host);
    }

    // Members are destroyed in reverse order, so the list goes before the host it was loaded with,
    // and both go before the application.
    CCodeRecordingApp app;
    CRecordingTileHost host;
    CTileList list;
    std::string path;
};

}  // namespace

TEST(TileTypes, NamesLabelsAndCaptions)
{
    EXPECT_EQ(tiletype::FromName("RouteList"), 13);
    EXPECT_EQ(tiletype::FromName("XM"), 3);
    EXPECT_EQ(tiletype::FromName("XMStatus"), 26);
    EXPECT_EQ(tiletype::FromName("Nearest"), 23) << "the whole-tile nearest list has no stored name";
    EXPECT_EQ(tiletype::FromName("routelist"), -1) << "names are case-sensitive";
    EXPECT_EQ(tiletype::FromName(""), -1);
    EXPECT_EQ(tiletype::StoredName(2), "");
    EXPECT_EQ(tiletype::Caption(2), "-");
    EXPECT_EQ(tiletype::Caption(-1), "-");
    EXPECT_EQ(tiletype::TabLabel(10), "L Enr");
    EXPECT_EQ(tiletype::MenuLabel(14), "IP");
    EXPECT_EQ(tiletype::Caption(25), "GPS Satellite View");
    // Types without a stored name, such as 2, are skipped because an empty name reads as -1. If
    // two types shared a stored name, at least one of them would fail here.
    for (int type = 0; type < tiletype::kCount; ++type) {
        if (!tiletype::StoredName(type).empty()) {
            EXPECT_EQ(tiletype::FromName(tiletype::StoredName(type)), type) << type;
        }
    }
}

TEST_F(TileListTest, AMissingFileGivesTheDefaultPagesWithoutComplaint)
{
    EXPECT_EQ(list.Load(&host), CTileList::LoadResult::NoFile);
    EXPECT_EQ(PageTypes(list), kDefaults);
    EXPECT_TRUE(list.GetLoadError().empty());
}

TEST_F(TileListTest, TheLayoutFileRoundTrips)
{
    list.Load(&host);
    // Page 3 starts as one tile of type 1, so the change to a split page alters its status and
    // both types at once. The added block then shows that a panel's settings are written as well.
    list.GetPage(3)->ApplyConfiguration(tiletype::kProfile, tiletype::kLandsat);
    list.GetPage(3)->GetTopPanel()->GetBlockPrefs().FindOrAddBlock(0);
    ASSERT_TRUE(list.Save());
    const std::string written = ReadWholeFile(path);
    EXPECT_NE(written.find("<InFlight>"), std::string::npos);
    EXPECT_NE(written.find("<Status>Split</Status>"), std::string::npos);

    CTileList again;
    again.SetFilePath(path);
    EXPECT_EQ(again.Load(&host), CTileList::LoadResult::Read);
    // Only page 3 may differ from the defaults: {2, 1, -1, 0} becomes {0, 12, 6, 0}.
    Types expected = kDefaults;
    expected[3] = {0, 12, 6, 0};
    EXPECT_EQ(PageTypes(again), expected);
    EXPECT_EQ(again.GetPage(3)->GetTopPanel()->GetBlockPrefs().GetSize(), 1);
    again.SetFilePath("");
}

TEST_F(TileListTest, NineOrElevenPagesGiveTheDefaultsAndTheFileIsSetAside)
{
    for (int pages : {9, 11}) {
        const std::string xml = LayoutXml(pages);
        EXPECT_EQ(LoadText(xml), CTileList::LoadResult::Unreadable) << pages;
        EXPECT_EQ(PageTypes(list), kDefaults) << pages;
        EXPECT_NE(list.GetLoadError().find(std::to_string(pages)), std::string::npos) << list.GetLoadError();
        // Loading only reports the file; the save moves it aside before writing the pages. The
        // second round finds ".bad" taken by the nine-page file and has to use ".bad2".
        EXPECT_TRUE(list.Save());
        EXPECT_EQ(ReadWholeFile(path + (pages == 9 ? ".bad" : ".bad2")), xml) << "a file that does not read is kept whole";
    }
    // A good file still reads on a list that has just refused two.
    EXPECT_EQ(LoadText(LayoutXml(10)), CTileList::LoadResult::Read);
    EXPECT_EQ(std::get<1>(PageTypes(list)[0]), tiletype::kVector);
}

// An unreadable file is set aside whole, beside earlier ones, so that the
// pages the pilot sets up from the defaults are saved too.
TEST_F(TileListTest, AnUnreadableFileIsReportedAndSetAsideByTheNextSave)
{
    // The order matters, because all three cases share one folder and the suffix counts up as
    // names are taken. They are an unclosed element, a wrong root element and text that is not
    // XML.
    const std::pair<std::string, const char*> cases[] = {
        {"<InFlight><Page>", ".bad"}, {"<Other/>", ".bad2"}, {"\x01\x02garbage", ".bad3"}};
    for (const auto& [xml, aside] : cases) {
        EXPECT_EQ(LoadText(xml), CTileList::LoadResult::Unreadable) << xml;
        EXPECT_FALSE(list.GetLoadError().empty());
        EXPECT_EQ(PageTypes(list), kDefaults);
        EXPECT_EQ(ReadWholeFile(path), xml) << "kept until the pages are saved";
        // The pages are changed after the failed load, so the comparison with the second list
        // shows that the user's own setup was saved and not just the defaults.
        list.GetPage(3)->ApplyConfiguration(tiletype::kProfile, tiletype::kLandsat);
        list.GetPage(3)->GetTopPanel()->GetBlockPrefs().FindOrAddBlock(0);
        EXPECT_TRUE(list.Save());
        EXPECT_EQ(ReadWholeFile(path + aside), xml);
        CTileList again;
        again.SetFilePath(path);
        EXPECT_EQ(again.Load(&host), CTileList::LoadResult::Read) << xml;
        EXPECT_EQ(PageTypes(again), PageTypes(list));
    }
}

TEST_F(TileListTest, PagesAreReadWithTheirFixUps)
{
    // status, top, bottom -> status, top, bottom (a rejected page leaves nine)
    const std::vector<std::tuple<std::string, std::string, std::string, int, int, int>> cases{
        {"Split", "Instruments", "Profile", 2, 12, -1},
        {"Split", "Profile", "Instruments", 2, 12, -1},
        {"Single", "Instruments", "", 2, 6, -1},
        {"Split", "Vector", "Nonsense", 0, 1, -1},
        {"Single", "XM", "", 2, 3, -1},
    };
    for (const auto& [status, top, bottom, wantStatus, wantTop, wantBottom] : cases) {
        ASSERT_EQ(LoadText(LayoutXml(10, PageXml(status, top, bottom))), CTileList::LoadResult::Read) << top;
        EXPECT_EQ(PageTypes(list)[0], std::make_tuple(wantStatus, wantTop, wantBottom, 0)) << status << top << bottom;
    }
    // An unknown status, a split without a bottom and a page without a top are each rejected. Nine
    // good pages remain, and a count other than ten makes the whole file unreadable.
    for (const std::string& page : {PageXml("Double", "Vector"), PageXml("Split", "Vector"),
                                   std::string("<Page><Status>Single</Status></Page>")})
        EXPECT_EQ(LoadText(LayoutXml(10, page)), CTileList::LoadResult::Unreadable) << page;
}

TEST_F(TileListTest, ABottomOnlyPageSurvivesSaveAndLoad)
{
    list.Load(&host);
    list.GetPage(2)->ApplyConfiguration(tiletype::kNone, tiletype::kCheckList);
    list.GetPage(2)->GetBottomPanel()->GetBlockPrefs().FindOrAddBlock(0);
    // Without this status the rest would prove nothing about a page that has only its bottom tile.
    ASSERT_EQ(list.GetPage(2)->GetStatus(), CTilePage::kSingleBottom);
    ASSERT_TRUE(list.Save());

    CTileList again;
    again.SetFilePath(path);
    ASSERT_EQ(again.Load(&host), CTileList::LoadResult::Read);
    Types expected = kDefaults;
    // The lone bottom tile comes back as a top tile: type 27 with the single status 2. Its block
    // settings must move to the top panel with it, which is why the last check reads that panel.
    expected[2] = {2, 27, -1, 0};
    EXPECT_EQ(PageTypes(again), expected) << "the other pages are not reset";
    EXPECT_EQ(again.GetPage(2)->GetTopPanel()->GetBlockPrefs().GetSize(), 1) << "its settings come along";
}

TEST_F(TileListTest, TheActiveTileAndMaximiseAreNotStored)
{
    list.Load(&host);
    // Code 546 makes the other tile of a split page active, here the bottom one. The file says
    // only that the page is split, so the second list starts with the top tile active again.
    list.GetPage(0)->OnAppNotify(546, nullptr);
    ASSERT_EQ(list.GetPage(0)->GetStatus(), CTilePage::kSplitBottomActive);
    ASSERT_TRUE(list.Save());
    CTileList again;
    again.SetFilePath(path);
    again.Load(&host);
    EXPECT_EQ(again.GetPage(0)->GetStatus(), CTilePage::kSplitTopActive);
}

TEST_F(TileListTest, SwitchingPagesNotifiesAndRemembers)
{
    list.Load(&host);
    // The arguments are width, height and top edge, so the page covers y from 45 to 645.
    list.SetPageArea(800, 600, 45);
    CTileConfigRemList remembered;
    remembered.SetPage(3);
    // The list takes its page from this object and writes later switches back into it, as the
    // checks for page 0 and the chart selector show. The object must therefore outlive those
    // switches.
    list.OnAppNotify(628, &remembered);
    EXPECT_EQ(list.GetCurrentPage(), 3);
    // Page 3 is the first page shown and gets windows 0 and 1, top before bottom. Page 0 gets 2
    // and 3 when it is selected below.
    ASSERT_EQ(host.windows.size(), 2u);
    EXPECT_TRUE(host.windows[0]->shown);
    EXPECT_FALSE(host.windows[1]->shown) << "a one-tile page hides its bottom window";
    EXPECT_EQ(host.windows[0]->rect, (SCockpitRect{0, 45, 800, 645}));

    CWaypoint point("KSEA", "Seattle", CChartPoint(47.45, -122.3), CWaypoint::kAirport, 0, 0, 0);
    list.GetStatus()->SetWaypoint(&point);
    // Cleared so that a 671 found afterwards can only come from the switch that follows. The
    // window being left gets 671 and the window being shown gets 670.
    host.windows[0]->codes.clear();
    list.SelectPage(0);
    EXPECT_EQ(remembered.GetPage(), 0);
    ASSERT_NE(std::find(host.windows[0]->codes.begin(), host.windows[0]->codes.end(), 671), host.windows[0]->codes.end());
    EXPECT_FALSE(host.windows[0]->shown);
    ASSERT_EQ(host.windows.size(), 4u);
    const std::vector<int>& topCodes = host.windows[2]->codes;
    EXPECT_NE(std::find(topCodes.begin(), topCodes.end(), 670), topCodes.end());
    // The area is 800 wide and 600 high, so the width is halved at 400 and both tiles keep the
    // full height.
    EXPECT_EQ(host.windows[2]->rect, (SCockpitRect{0, 45, 400, 645})) << "split across the longer side";
    EXPECT_EQ(host.windows[3]->rect, (SCockpitRect{400, 45, 800, 645}));
    EXPECT_EQ(host.windows[2]->activeFrame, 1);
    EXPECT_EQ(host.windows[3]->activeFrame, 0);
    // The chosen waypoint belongs to the list's status and not to a page, so it is still there
    // after the switch until it is set to null.
    EXPECT_EQ(list.GetStatus()->GetWaypoint()->GetIdent(), "KSEA");
    list.GetStatus()->SetWaypoint(nullptr);
    EXPECT_EQ(list.GetStatus()->GetWaypoint(), nullptr);

    list.OnAppNotify(653, nullptr);
    EXPECT_EQ(list.GetCurrentPage(), CTileList::kPlateSelectPage);
    list.OnAppNotify(664, nullptr);
    EXPECT_EQ(list.GetCurrentPage(), CTileList::kChartSelectPage);
    EXPECT_EQ(remembered.GetPage(), CTileList::kChartSelectPage);
}

// A switch to the page already shown still hands over, but tells the page it
// stays: its maps keep drawing instead of stopping and starting again.
TEST_F(TileListTest, TheStatusSaysWhenASwitchShowsTheSamePageAgain)
{
    using Handovers = std::vector<std::pair<int, bool>>;
    list.Load(&host);
    list.SetPageArea(800, 600, 45);
    list.ShowCurrentPage();
    // Takes a window's record and leaves it empty, so each check sees only the codes since the
    // last one. A window that was never made throws here instead of being read out of bounds.
    const auto take = [&](std::size_t window) { return std::exchange(host.windows.at(window)->handovers, {}); };

    // The record holds just the two codes of this call, so showing the current page beforehand
    // must not have counted as a handover.
    list.SelectPage(0);
    EXPECT_EQ(take(0), (Handovers{{671, true}, {670, true}})) << "page 0 again";
    list.SelectPage(3);
    EXPECT_EQ(take(0), (Handovers{{671, false}})) << "page 0 left";
    EXPECT_EQ(take(2), (Handovers{{670, false}})) << "page 3 shown";
    list.ShowChartSelectPage();
    // The first call leaves page 3 and opens the selector with the flag false; the second leaves
    // and shows the same page with it true. Window 4 is the selector's top window, after the pairs
    // of pages 0 and 3.
    list.ShowChartSelectPage();
    EXPECT_EQ(take(2), (Handovers{{671, false}}));
    EXPECT_EQ(take(4), (Handovers{{670, false}, {671, true}, {670, true}})) << "the chart selector asked for again";
    // The flag holds only during the handover. If it stayed set, the next real switch would look
    // like a repeat.
    EXPECT_FALSE(list.GetStatus()->IsPageKept());
}

TEST_F(TileListTest, APressMakesItsTileActiveAndMaximiseShowsItAlone)
{
    list.Load(&host);
    list.SetPageArea(600, 800, 0);
    list.ShowCurrentPage();
    ASSERT_EQ(host.windows.size(), 2u);
    CRecordingTileWindow* top = host.windows[0];
    CRecordingTileWindow* bottom = host.windows[1];
    EXPECT_EQ(top->rect, (SCockpitRect{0, 0, 600, 400})) << "a portrait page splits top and bottom";

    CTilePage* page = list.GetPage(0);
    // Code 658 carries the pressed window, and the page compares it with its own two to find the
    // tile.
    page->OnAppNotify(658, top);
    EXPECT_EQ(page->GetStatus(), CTilePage::kSplitTopActive) << "a press in the active tile changes nothing";
    page->OnAppNotify(658, bottom);
    EXPECT_EQ(page->GetStatus(), CTilePage::kSplitBottomActive);
    EXPECT_EQ(bottom->activeFrame, 1);
    page->OnAppNotify(546, nullptr);
    EXPECT_EQ(page->GetStatus(), CTilePage::kSplitTopActive);
    // Makes the bottom tile active again, since 597 maximises whichever tile is active.
    page->OnAppNotify(546, nullptr);
    page->OnAppNotify(597, nullptr);
    EXPECT_TRUE(page->IsMaximised());
    EXPECT_FALSE(top->shown);
    EXPECT_TRUE(bottom->shown);
    EXPECT_EQ(bottom->rect, (SCockpitRect{0, 0, 600, 800}));
    EXPECT_EQ(top->activeFrame, 0);

    CInflightButtonStatus state;
    // The page fills in the caller's flags. With the bottom tile shown alone, the back toggle is
    // hidden and the forward one is not.
    page->OnAppNotify(645, &state);
    EXPECT_EQ(state.m_hideBackToggle, 1);
    EXPECT_EQ(state.m_hideForwardToggle, 0);
    EXPECT_EQ(app.codes.back(), 644);
}

TEST(DetermineActiveWindow, TheFirstWindowThatKnowsThePressAnswers)
{
    // Both numbers are 0, so only their addresses can tell one window from the other.
    int a = 0;
    int b = 0;
    CDetermineActiveWindow probe(&b);
    EXPECT_FALSE(probe.Answer(&a));
    EXPECT_TRUE(probe.Answer(&b));
    EXPECT_FALSE(probe.Answer(&b)) << "already answered";
    EXPECT_TRUE(probe.IsFound());
}

TEST(InflightButtonStatus, ResetSetsOnlyTheFirstFlag)
{
    CInflightButtonStatus state;
    // Both fields start opposite to what Reset must leave, so a Reset that did nothing would fail.
    state.m_zoomIn = 1;
    state.m_first = 0;
    state.Reset();
    EXPECT_EQ(std::vector<int>({state.m_first, state.m_hideForwardToggle, state.m_hideBackToggle, state.m_hideMaximise,
                                state.m_tileHasMenu, state.m_zoomIn, state.m_zoomOut}),
              std::vector<int>({1, 0, 0, 0, 0, 0, 0}));
}

// The fuzz program's seeds are files the reader takes whole.
TEST_F(TileListTest, TheSeedLayoutsRead)
{
    const std::string seeds = std::string(qz::SourceDir()) + "/fuzz/corpus/InFlight/";
    list.SetFilePath(seeds + "defaults.xml");
    ASSERT_EQ(list.Load(&host), CTileList::LoadResult::Read) << list.GetLoadError();
    EXPECT_EQ(PageTypes(list), kDefaults);
    EXPECT_EQ(list.GetPage(0)->GetTopPanel()->GetBlockPrefs().GetSize(), 1);
    list.SetFilePath(seeds + "fix-ups.xml");
    ASSERT_EQ(list.Load(&host), CTileList::LoadResult::Read) << list.GetLoadError();
    // The first page in this file needs a repair, and Profile on top is the result of it.
    EXPECT_EQ(std::get<1>(PageTypes(list)[0]), tiletype::kProfile);
    list.SetFilePath("");
}
