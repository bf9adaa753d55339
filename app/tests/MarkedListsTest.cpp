// Every list, grid and tree of both programs' windows keeps its marks
// (checks, the selection, the highlight) on their items when it is refilled,
// filtered or sorted: each is named here with the test that moves its rows
// under a mark, or with why nothing can move a mark to another item. The
// windows' sources are read for the lists they make: one that no row names
// fails here until it has its trial or its reason.

#include "ProgramSources.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>
#include <set>
#include <string>

namespace {

// Compares a hand-kept table of windows' lists with what a text scan of the window sources finds,
// so neither can change without the other. The scan first gathers the classes that window sources
// declare, then each list, grid, tree or box they create with new, as pairs of source path and
// class name. Rows and found pairs are then matched in both directions. No window is opened: a
// row's test is only looked up by name, and its reason is only checked for being there.
struct SMarkedList {
    const char* path;      // the window source that makes the list
    const char* kind;      // the class it makes
    const char* triedBy;   // the test that refills, filters or sorts it under a mark; null: see why
    const char* why = nullptr;
};

// These shared reasons are plain text to the test, which never compares them with what a window
// does. When a window's refill stops clearing its list, or a list filled once gains a refill, its
// row has to be changed by hand.
constexpr const char* kCleared = "every refill clears it first: a mark is dropped, never moved to another item";
constexpr const char* kFilledOnce = "filled once as the window opens; nothing refills, filters or sorts it";
// The scan picks classes by name, so a class with Grid in its name needs a row even when it holds
// only buttons or texts.
constexpr const char* kNoMarks = "a grid of buttons or texts that takes no check, selection or highlight";
// Needed because a dialog or pane can have List in its own name. AircraftMainDlg.cpp makes a
// CAircraftCheckListDlg, which the scan reports as a list; the QListWidget inside it is answered
// for by the row of AircraftCheckListDlg.cpp.
constexpr const char* kWindowOnly = "a window made here; its list is the row of its own source";

// Path and class together form the key, compared as exact text, so spelling, case and forward
// slashes must match the scan. A source that makes two kinds needs two rows, as
// PropertyGridCtrl.cpp has, while one row covers every list of the same kind in its source. A row
// with a test stops after three values and leaves the reason null; a row without one puts nullptr
// third and the reason fourth. The order of rows has no effect.
const SMarkedList kLists[] = {
    {"updates/ui/SubscriptionItemsView.cpp", "CUpdaterGrid",
     "UpdaterViewsTest.ACheckMarkAndTheHighlightStayOnTheirItemsThroughFilterAndRefill"},
    {"updates/ui/SubscriptionProductsView.cpp", "CUpdaterGrid", nullptr,
     "every refill (a region, a chart type, all or upgrades) clears the chosen subscription with the highlight"},
    {"planning-ui/ui/CompareAltitudeWnd.cpp", "QTableWidget",
     "CompareDlgTest.TheChosenAltitudeStaysChosenThroughSortsNewAltitudesAndLegs"},
    {"planning-ui/ui/EmergencyLandDlg.cpp", "CListCtrlEx", "WaypointDialogsTest.EmergencyLandHighlightsTheChosenAirportAcrossTheList"},
    {"planning-ui/ui/LandAirportDlg.cpp", "QTableWidget", nullptr,
     "filled once; the header's sort is the grid's own, which carries the selection with its row"},
    {"planning-ui/ui/AircraftListDlg.cpp", "QListWidget", nullptr,
     "the trip's aircraft is marked from each profile as it is drawn; Select refills in the same order, an edit clears"},
    {"planning-ui/ui/AircraftMainDlg.cpp", "CAircraftCheckListDlg", nullptr, kWindowOnly},
    {"planning-ui/ui/AircraftCheckListDlg.cpp", "QListWidget", nullptr,
     "a moved list or item takes the selection to its new row; a delete clears it"},
    {"duats/ui/DuatsRequestDlg.cpp", "CSelectedWeatherBox", nullptr,
     "filled once from each product's own choice, read back in the same order"},
    {"duats/ui/WeatherGraphicsDlg.cpp", "CSelectedWeatherBox", nullptr,
     "filled once from each chart's own choice, read back in the same order"},
    {"planning-ui/ui/CheckListDlg.cpp", "CCheckListItemBox", nullptr, "a check is each item's own done flag"},
    {"planning-ui/ui/FlightPropertiesDlg.cpp", "QTableWidget", nullptr,
     "a row per leg; a refill (another aircraft) keeps the legs in their rows"},
    {"planning-ui/ui/ObjectListPage.cpp", "QListWidget", nullptr,
     "kept in the order added; an edit keeps its row, a delete passes the selection to the next entry"},
    {"planning-ui/ui/RouteListDlg.cpp", "CRouteListBox", nullptr, "a selection is each route point's own flag"},
    {"planning-ui/ui/RouteListShowDlg.cpp", "QTableWidget", nullptr,
     "the log refilled with or without winds keeps the legs in their rows"},
    {"planning-ui/ui/RouteWizardFuelStopDlg.cpp", "QTableWidget", nullptr,
     "stops are only appended; a removed stop passes the selection to the next, as a delete does"},
    {"planning-ui/ui/RouteWizardPlanWnd.cpp", "QListWidget", nullptr, kFilledOnce},
    {"planning-ui/ui/RouterWindsDlg.cpp", "QTableWidget", nullptr, kCleared},
    {"planning-ui/ui/SearchDlg.cpp", "CWaypointListBox", nullptr, "each search fills it anew and selects its first find"},
    {"planning-ui/ui/SelectStarDlg.cpp", "QListWidget", nullptr, "a refill selects the leg's procedure by its name"},
    {"planning-ui/ui/SelectWaypointDlg.cpp", "CWaypointListBox", nullptr, kFilledOnce},
    {"planning-ui/ui/UserWaypointListDlg.cpp", "QListWidget", nullptr, kCleared},
    {"planning-ui/ui/WeightBalanceDlg.cpp", "QTableWidget", nullptr, "a row per station, refilled in the same order"},
    {"prefs-ui/ui/PilotListDlg.cpp", "QListWidget", nullptr, "a renamed pilot is selected again at its sorted place"},
    {"prefs-ui/ui/AircraftPage.cpp", "CAircraftListDlg", nullptr, kWindowOnly},
    {"prefs-ui/ui/PrefsLevelPage.cpp", "CPrefsDropListCtrl", "PrefsDlgTest.ALevelChoiceNoListShowsIsKeptAndFlagsFollowTheClicks"},
    {"prefs-ui/ui/PrefsPropertiesDlg.cpp", "CPropertyGridCtrl", nullptr, kFilledOnce},
    {"prefs-ui/ui/PropertyGridCtrl.cpp", "QTreeWidget", nullptr, kFilledOnce},
    {"prefs-ui/ui/PropertyGridCtrl.cpp", "CNarrowChoiceBox", nullptr, kFilledOnce},
    {"prefs-ui/ui/PrefsDropListCtrl.cpp", "CNarrowChoiceBox", nullptr, kFilledOnce},
    {"app/ui/XMPanelInfoDlg.cpp", "CPropertyGridCtrl", nullptr, kFilledOnce},
    {"app/ui/TabApproachLeftPane.cpp", "QTreeWidget", nullptr, kCleared},
    {"app/ui/TabBriefingLeftPane.cpp", "QListWidget", nullptr,
     "a refill after a session selects the newest briefing, the one the session shows"},
    {"app/ui/TabBriefingLeftPane.cpp", "QTreeWidget", nullptr, kCleared},
    {"app/ui/TabBrowserLeftPane.cpp", "CWebSiteTree", nullptr, kFilledOnce},
    {"app/ui/TabChartLeftPane.cpp", "CRouteListDlg", nullptr, kWindowOnly},
    {"app/ui/TabGuideLeftWnd.cpp", "QTreeWidget", nullptr, kCleared},
    {"app/ui/TabHomePane.cpp", "QListWidget", nullptr, kFilledOnce},
    {"app/ui/QzEngineView.cpp", "CTabConfigList", nullptr,
     "the main window's tab records; the tab shown is found again by its panel's id"},
    {"app/ui/TabReportLeftPane.cpp", "CReportListWnd", nullptr, kWindowOnly},
    {"app/ui/ViewScriptDlg.cpp", "CListCtrlEx", nullptr, "a moved entry takes its selection along; other refills clear"},
    {"directory/ui/ZuriraZaruvLeftWnd.cpp", "QTreeWidget", nullptr, kCleared},
    {"duats/ui/DUATSCommandDlg.cpp", "QListWidget", nullptr, kCleared},
    {"reports/ui/ReportListWnd.cpp", "QListWidget", nullptr, kCleared},
    {"reports/ui/TripKitApproachDlg.cpp", "QListWidget", nullptr,
     "airports are only appended; a removed one passes the selection to the next, as a delete does"},
    {"receivers/ui/RawDataViewDlg.cpp", "QListWidget", nullptr,
     "new lines go in as rows above, which the list's own selection follows"},
    {"weather/ui/MetarWnd.cpp", "QTableWidget", nullptr, kCleared},
    {"weather/ui/SelectNexradDlg.cpp", "QListWidget", nullptr, kFilledOnce},
    {"weather/ui/TFRDlg.cpp", "QListWidget", nullptr, kFilledOnce},
    {"weather/ui/WindListDlg.cpp", "QTableWidget", nullptr, kFilledOnce},
    {"weather/ui/XMAdvisoryDlg.cpp", "QListWidget", nullptr, "refilled only when the pilot picks a row, which it keeps"},
    {"weather/ui/XMStatusMainDlg.cpp", "QTableWidget", nullptr, kFilledOnce},
    {"platform/ui/FolderBrowseDlg.cpp", "QTreeView", nullptr, "the folder model's own selection follows its folders"},
    {"inflight/ui/XMInfoListWnd.cpp", "CInflightListCtrl", "CockpitListsTest.TheSelectionStaysOnItsItemWhileRowsComeAndGo"},
    {"inflight/ui/InflightFullMETARDlg.cpp", "CXMInfoListWnd", "CockpitListsTest.TheSelectionStaysOnItsItemWhileRowsComeAndGo"},
    {"inflight/ui/CheckListWnd.cpp", "CInflightListCtrl", "CockpitListsTest.CheckListsSurviveTheOpenListDeletedRenamedOrGrown"},
    {"inflight/ui/DirectToWnd.cpp", "CInflightListCtrl", "CockpitListsTest.DirectToSearchesSelectsAndKeepsNoPointerToItsTarget"},
    {"inflight/ui/DirectToRecentWnd.cpp", "CInflightListCtrl", nullptr,
     "each refill selects its first row, the point last flown to"},
    {"inflight/ui/NearestListWnd.cpp", "CInflightListCtrl",
     "CockpitListsTest.NearestSelectsTheNearestAirportAndKeepsThePreviousChoiceWithout"},
    {"inflight/ui/InflightNearestWnd.cpp", "CNearestListWnd",
     "CockpitListsTest.NearestSelectsTheNearestAirportAndKeepsThePreviousChoiceWithout"},
    {"inflight/ui/RouteListWnd.cpp", "CInflightListCtrl", "CockpitListsTest.ModifyReplacesThePointChosenEvenAfterTheTripChanged"},
    {"inflight/ui/InflightSidStar.cpp", "CInflightListCtrl", "CockpitListsTest.SidStarPickerFollowsTheTripAndSetsOnlyTheNameTapped"},
    {"inflight/ui/InflightPlateMapSlctWnd.cpp", "CInflightListCtrl", nullptr,
     "a refill selects the airport again by its identifier"},
    {"inflight/ui/InflightPlateRecentWnd.cpp", "CInflightListCtrl", nullptr, "each refill selects its first row, the newest plate"},
    {"inflight/ui/InflightXMStatus.cpp", "CInflightListCtrl", nullptr, "fixed rows whose times are rewritten; no selection"},
    {"inflight/ui/PageVectorWnd.cpp", "CXMMapInfoListWnd", "CockpitListsTest.VectorMenuChecksWhatTheMapShowsWithoutChangingIt"},
    {"inflight/ui/TileDialogFactory.cpp", "CCheckListWnd", nullptr, kWindowOnly},
    {"inflight/ui/TileDialogFactory.cpp", "CPageListWnd", nullptr, kWindowOnly},
    {"inflight/ui/TileDialogFactory.cpp", "CRouteListWnd", nullptr, kWindowOnly},
    {"inflight/ui/InFlightGridCtrl.cpp", "CInflightGridCell", nullptr, kNoMarks},
    {"inflight/ui/InFlightMenuDlg.cpp", "CInFlightGridCtrl", nullptr, kNoMarks},
    {"inflight/ui/InflightInfoWnd.cpp", "CInFlightGridCtrl", nullptr, kNoMarks},
};

} // namespace

// Mismatches are reported with EXPECT, so one run lists every stale row and every unnamed list
// together. Passing here says that the named trials exist, not that they pass: they run as tests
// of their own.
TEST(MarkedLists, EachKeepsItsMarksOnItsItems)
{
    const std::filesystem::path root = qz::SourceDir();
    // Read once and kept for the whole test, since both passes below walk the same texts and the
    // regex iterators refer into them.
    const std::vector<SProgramSource> sources = ProgramSources(root);
    // The program's own classes declared in a window library: the lists,
    // records and files named alike in the model libraries are no windows.
    static const std::regex declared(R"(\bclass\s+(C\w+)\b[^;{]*\{)");
    // Has to be complete before the second pass starts, because a window may create a class that a
    // later source declares. The pattern wants an opening brace before any semicolon, so a forward
    // declaration such as "class CRouteListDlg;" does not count, while a class with a base list
    // does, even when it runs over several lines.
    std::set<std::string> windowClasses;
    for (const SProgramSource& source : sources) {
        // The slashes on both sides matter: planning-ui/ui/SearchDlg.cpp passes, but
        // planning-ui/AircraftProfiles.cpp does not, although its folder name ends in ui. The
        // second pass must use the same filter.
        if (source.path.find("/ui/") == std::string::npos)
            continue;
        for (std::sregex_iterator m(source.text.begin(), source.text.end(), declared), end; m != end; ++m)
            windowClasses.insert((*m)[1].str());
    }
    // Qt's item views, and the program's own lists, grids, trees and boxes of rows.
    static const std::regex made(R"(\bnew\s+(Q(?:List|Table|Tree)(?:Widget|View)|C\w*(?:List|Grid|Tree|Box)\w*)\b)");
    // A set, so a source that creates the same class in several places yields one pair and needs
    // one row.
    std::set<std::pair<std::string, std::string>> found;
    for (const SProgramSource& source : sources) {
        if (source.path.find("/ui/") == std::string::npos)
            continue;
        // The word boundary that ends the pattern keeps out longer Qt names: "new
        // QListWidget(this)" matches, "new QListWidgetItem(text)" does not.
        for (std::sregex_iterator m(source.text.begin(), source.text.end(), made), end; m != end; ++m) {
            const std::string kind = (*m)[1].str();
            // The pattern yields only names that begin with Q or C, so the first letter tells Qt's
            // views from the program's own classes. Qt's are taken as they are; the others count
            // only when a window source declares them, which drops a record class that merely has
            // List or Box in its name.
            if (kind[0] == 'Q' || windowClasses.count(kind))
                found.insert({source.path, kind});
        }
    }
    // Fatal, unlike the checks below: with nothing found, every row would fail as stale and hide
    // the real cause, a wrong source folder.
    ASSERT_FALSE(found.empty()) << "no window source was read under " << root;

    // Filled while the rows are checked, then used by the last loop for the opposite direction.
    std::set<std::pair<std::string, std::string>> named;
    for (const SMarkedList& row : kLists) {
        named.insert({row.path, row.kind});
        // Catches a row left behind. If a window changes its QListWidget to a QTreeWidget, the old
        // row fails here and the new pair fails in the last loop, so both halves of the edit are
        // asked for.
        EXPECT_TRUE(found.count({row.path, row.kind})) << row.path << " makes no " << row.kind << ": drop its row";
        // A named test takes precedence, and a reason beside it would not be looked at. The
        // unbraced else belongs to this if, as gtest's macros are built to stand in such branches.
        if (row.triedBy)
            EXPECT_TRUE(TestIsDefined(root, row.triedBy)) << row.triedBy << " (the trial of " << row.path << ")";
        else
            EXPECT_NE(row.why, nullptr) << row.path << " has neither a trial nor a reason";
    }
    // The direction that notices a new list: a pair from the scan without a row fails until one is
    // added to the table.
    for (const auto& [path, kind] : found)
        EXPECT_TRUE(named.count({path, kind}))
            << path << " makes a " << kind
            << ": name the test that refills, filters or sorts it under a mark, or why nothing can move one";
}
