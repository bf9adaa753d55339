// The full-screen waypoint information: the pages a point offers, the radio
// page's lines from the navaid at the point only, the diagram loaded once
// per airport, the reports around the point, the airport's directory page,
// the directory's own pages searched for the point, and the points the
// cockpit's notifications bring.

#include "AFDBookList.h"
#include "AptDiagramList.h"
#include "BaseZuriraZaruvWnd.h"
#include "ButtonEx.h"
#include "ChartFileWriter.h"
#include "ChartGlobals.h"
#include "FGDialog1.h"
#include "FilledImage.h"
#include "GDImage.h"
#include "InflightCodes.h"
#include "InflightFullCommDlg.h"
#include "InflightFullDiagramDlg.h"
#include "InflightFullInfoDlg.h"
#include "InflightFullMETARDlg.h"
#include "InflightModalCodes.h"
#include "InflightStatus.h"
#include "InfoAFDWnd.h"
#include "NotifyCodes.h"
#include "SampleDirectory.h"
#include "ScratchFolder.h"
#include "SearchResultsList.h"
#include "TabCtrlEx.h"
#include "WashingtonLists.h"
#include "Waypoint.h"
#include "WaypointFacts.h"
#include "XMInfoListWnd.h"
#include "ZuriraZaruvAirport.h"

#include <QTest>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

// Makes a point named after its identifier. The caller keeps ownership; windows are handed only
// the raw pointer.
std::unique_ptr<CWaypoint> Point(const char* ident, int type, double lat = 47.45, double lon = -122.3)
{
    return std::make_unique<CWaypoint>(ident, ident, CChartPoint(lat, lon), type, 0, 0, 0);
}

// The index is the tab's place from 0, not the value that OnTab takes. A tab is a CButtonEx of its
// own, so the button is asked about the id it carries itself.
bool TabEnabled(const CInflightFullInfoDlg& window, int index)
{
    CButtonEx* button = window.GetTabs()->GetTabButton(index);
    return button->IsButtonEnabled(button->GetId());
}

class FullInfoWindowTest : public ScratchFolderTest {
protected:
    void TearDown() override
    {
        // Two tests point these globals at lists on their own stack, gone by the time this runs.
        // Clearing them here also covers an ASSERT that returns early, so no later test follows a
        // dangling pointer.
        theAptDiagramList = nullptr;
        theAFDBookList = nullptr;
        ScratchFolderTest::TearDown();
    }
};

}  // namespace

TEST_F(FullInfoWindowTest, APointOffersItsTabsAndFallsBackToGeneral)
{
    CInflightFullInfoDlg window(nullptr);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::unique_ptr<CWaypoint> airport = Point("KSEA", CWaypoint::kAirport);
    window.OnAppNotify(inflight::kOpenInformation, airport.get());
    for (int tab = 0; tab < 6; ++tab)
        EXPECT_TRUE(TabEnabled(window, tab)) << tab;
    // OnTab takes the tab's value, and the values do not follow the page order throughout: 5101,
    // 5102 and 5103 are pages 0, 1 and 2, but 5105 is page 3, 5110 page 4 and 5109 page 5.
    window.OnTab(5103);
    EXPECT_EQ(window.GetCurrentPage(), 2);
    EXPECT_TRUE(window.GetPageWindow(2)->isVisible());

    // A fix offers only General, and the page falls back to it.
    const std::unique_ptr<CWaypoint> fix = Point("ALDER", CWaypoint::kFix);
    window.OnAppNotify(inflight::kOpenInformation, fix.get());
    EXPECT_EQ(window.GetCurrentPage(), 0);
    for (int tab : {1, 2, 4, 5})
        EXPECT_FALSE(TabEnabled(window, tab)) << tab;
    EXPECT_TRUE(window.GetPageWindow(0)->isVisible());
    EXPECT_FALSE(window.GetPageWindow(2)->isVisible());

    // A status record without a point leaves the shown one; with one, it is shown.
    CInflightStatus status;
    window.OnAppNotify(inflight::kPageShown, &status);
    // Identifiers are compared, not pointers, because the window holds its own copy of the point
    // it is given.
    EXPECT_EQ(window.GetWaypoint()->GetIdent(), "ALDER");
    status.SetWaypoint(airport.get());
    window.OnAppNotify(inflight::kPageShown, &status);
    EXPECT_EQ(window.GetWaypoint()->GetIdent(), "KSEA");
    window.OnAppNotify(inflight::kOpenInformation, nullptr);
    EXPECT_EQ(window.GetWaypoint()->GetIdent(), "KSEA") << "Info without a point changes nothing";

    // The title line and the white page are drawn.
    QTest::qWait(20);
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(400, 300)), QColor(Qt::white));
    // A strip 195 pixels wide and 24 high, 4680 pixels in all, is searched for dark ones. Asking
    // for just over 20 shows that text is there without depending on the font or its smoothing.
    int dark = 0;
    for (int x = 5; x < 200; ++x) {
        for (int y = 88; y < 112; ++y)
            dark += qGray(shot.pixel(x, y)) < 100;
    }
    EXPECT_GT(dark, 20) << "the name and identifier are written";
}

TEST_F(FullInfoWindowTest, TheCommPageShowsOnlyTheNavaidAtThePoint)
{
    WashingtonLists lists;
    const std::unique_ptr<CWaypoint> sea(lists.vors.FindExact("SEA"));
    ASSERT_NE(sea, nullptr);
    const std::vector<SWaypointFact> lines = CInflightFullCommDlg::Lines(*sea);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().label, "Frequency");

    // A VOR or NDB where the lists have none shows no other navaid's data.
    for (int type : {CWaypoint::kVOR, CWaypoint::kNDB}) {
        // Latitude 10, longitude 10 is far from SEA and its neighbours, so a lookup that settled
        // for the nearest navaid would return lines here and fail.
        const std::unique_ptr<CWaypoint> nowhere = Point("XYZ", type, 10.0, 10.0);
        EXPECT_TRUE(CInflightFullCommDlg::Lines(*nowhere).empty()) << type;
    }

    // A VOR on the Comm page keeps it.
    CInflightFullInfoDlg window(nullptr);
    window.SetWaypoint(sea.get());
    window.OnTab(5102);
    EXPECT_EQ(window.GetCurrentPage(), 1);
    EXPECT_FALSE(TabEnabled(window, 2)) << "no diagram for a VOR";
}

TEST_F(FullInfoWindowTest, TheDiagramIsLoadedOncePerAirportAndADamagedFileLeavesItBlank)
{
    const std::unique_ptr<CGDImage> seattle = FilledImage(40, 20, 0x102030);
    WriteDiagrams(FolderAt("US"), {{"KSEA", seattle.get()}, {"KPAE", seattle.get()}});
    CAptDiagramList diagrams;
    ASSERT_TRUE(diagrams.LoadIndex(FolderAt("US")));
    theAptDiagramList = &diagrams;

    CInflightFullDiagramDlg page(nullptr);
    page.resize(300, 100);
    const std::unique_ptr<CWaypoint> airport = Point("KSEA", CWaypoint::kAirport);
    page.SetWaypoint(airport.get());
    const CGDImage* first = page.GetDiagram();
    ASSERT_NE(first, nullptr);
    page.SetWaypoint(airport.get());
    EXPECT_EQ(page.GetDiagram(), first) << "the same airport is not loaded again";

    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QImage shot = page.grab().toImage();
    // The 40 by 20 image grows five times to fill the height of 100 and so becomes 200 wide on a
    // page of 300. Column 150 falls inside it and column 250 in the white left over; stretched to
    // the full width, it would cover both.
    EXPECT_EQ(QColor(shot.pixel(150, 50)), QColor(0x10, 0x20, 0x30)) << "scaled to the page's height";
    EXPECT_EQ(QColor(shot.pixel(250, 50)), QColor(Qt::white));

    std::filesystem::remove(At("US/Diagrams/Diagrams.SED"));
    // Only another airport reaches for the file again, as KSEA would keep the diagram already
    // held. That old diagram must go too, or KPAE would show Seattle's.
    const std::unique_ptr<CWaypoint> other = Point("KPAE", CWaypoint::kAirport);
    page.SetWaypoint(other.get());
    EXPECT_EQ(page.GetDiagram(), nullptr) << "an unreadable diagram leaves the page blank";
}

TEST_F(FullInfoWindowTest, TheMetarsPageListsTheReportsWithinADegreeOfThePoint)
{
    const std::unique_ptr<CWaypoint> point = Point("KSEA", CWaypoint::kAirport, 47.5, -122.25);
    // The area reaches one degree each way, with no widening for latitude: longitude -122.25 gives
    // -123.25 to -121.25, latitude 47.5 gives 46.5 to 48.5. These values are exact in binary, so
    // the edges carry no rounding.
    const CChartRect area = CInflightFullMETARDlg::AreaAround(*point);
    EXPECT_DOUBLE_EQ(area.GetWest(), -123.25);
    EXPECT_DOUBLE_EQ(area.GetEast(), -121.25);
    EXPECT_DOUBLE_EQ(area.GetNorth(), 48.5);
    EXPECT_DOUBLE_EQ(area.GetSouth(), 46.5);

    CInflightFullInfoDlg window(nullptr);
    window.resize(800, 600);
    window.SetWaypoint(point.get());
    window.OnTab(5105);
    EXPECT_EQ(window.GetCurrentPage(), 3);
    CInflightFullMETARDlg* page = window.GetMetarPage();
    EXPECT_EQ(window.GetPageWindow(3), page);
    EXPECT_EQ(page->GetWaypoint(), window.GetWaypoint());
    EXPECT_EQ(page->GetList()->objectName(), "XMInfoList");
    EXPECT_EQ(page->GetList()->size(), page->size()) << "the list fills the page";

    // Every notification goes on to the list, whichever page is shown.
    window.OnTab(5101);
    // The pointer argument serves as a flag, 1 for active and null for not. No object lies at
    // address 1, so code that passes it on must not follow it.
    window.OnAppNotify(inflight::kActiveFrame, reinterpret_cast<void*>(std::intptr_t{1}));
    EXPECT_TRUE(page->GetList()->IsActive());
    window.OnAppNotify(inflight::kActiveFrame, nullptr);
    EXPECT_FALSE(page->GetList()->IsActive());
}

TEST_F(FullInfoWindowTest, TheDirectoryPageTurnsToTheAirportsEntry)
{
    std::vector<std::unique_ptr<CGDImage>> images;
    std::vector<const CGDImage*> pages;
    // Page 0 is filled with 0x10 and page 1 with 0x11, so one pixel tells which was read. The raw
    // pointers stay good as the vector grows, since only the unique_ptrs move.
    for (int colour : {0x10, 0x11}) {
        images.push_back(std::make_unique<CGDImage>(8, 8));
        images.back()->FillAll(colour);
        pages.push_back(images.back().get());
    }
    // The last number is the entry's page, set against the list order: KSEA comes first but is on
    // page 1, KPAE on page 0. An airport's place in the list cannot pass for its page.
    const std::vector<SDirectoryAirport> airports = {{"KSEA", "SEATTLE-TACOMA", 1}, {"KPAE", "PAINE", 0}};
    for (bool index : {false, true})
        WriteDirectoryBook(FolderAt("AFD/NW"), "BOOK", index, 2, airports, pages);
    CAFDBookList books;
    books.LoadBooks(FolderAt(""));
    theAFDBookList = &books;

    CInflightFullInfoDlg window(nullptr);
    const std::unique_ptr<CWaypoint> airport = Point("KSEA", CWaypoint::kAirport);
    window.SetWaypoint(airport.get());
    EXPECT_EQ(window.GetDirectoryPage()->GetPage(), -1) << "a hidden page reads nothing";
    window.OnTab(5110);
    EXPECT_EQ(window.GetCurrentPage(), 4);
    EXPECT_EQ(window.GetPageWindow(4), window.GetDirectoryPage());
    EXPECT_EQ(window.GetDirectoryPage()->GetBook(), 0);
    EXPECT_EQ(window.GetDirectoryPage()->GetPageImage()->GetPixel(1, 1), 0x11);

    const std::unique_ptr<CWaypoint> paine = Point("KPAE", CWaypoint::kAirport);
    window.SetWaypoint(paine.get());
    EXPECT_EQ(window.GetDirectoryPage()->GetPageImage()->GetPixel(1, 1), 0x10);

    // A navaid has no directory pages: back to General.
    const std::unique_ptr<CWaypoint> vor = Point("SEA", CWaypoint::kVOR);
    window.SetWaypoint(vor.get());
    EXPECT_EQ(window.GetCurrentPage(), 0);
    EXPECT_FALSE(TabEnabled(window, 4));
}

// The Vidavu Verev page over the sample directory: the airport's own page,
// the directory searched for a navaid's identifier, no airport without a point.
TEST_F(FullInfoWindowTest, TheVidavuVerevPageSearchesTheDirectoryForThePoint)
{
    const SampleDirectory directory;
    CInflightFullInfoDlg window(nullptr);
    window.resize(800, 600);
    CBaseZuriraZaruvWnd* guide = window.GetFlightGuidePage();
    EXPECT_EQ(guide->objectName(), "ZuriraZaruv");
    EXPECT_EQ(guide->GetDlgCtrlID(), 2206u);
    // The window is never shown in this test, so isVisible would be false for its children.
    // isVisibleTo asks instead whether the page would be seen if the window were.
    EXPECT_FALSE(guide->isVisibleTo(&window));

    // Without a point the page finds no airport.
    window.OnTab(5109);
    EXPECT_EQ(window.GetCurrentPage(), 5);
    EXPECT_EQ(window.GetPageWindow(5), guide);
    EXPECT_TRUE(guide->isVisibleTo(&window));
    EXPECT_EQ(guide->GetPageState(), CBaseZuriraZaruvWnd::ResultsPage);
    EXPECT_EQ(guide->GetResults()->GetSize(), 0);

    const std::unique_ptr<CWaypoint> paine = Point("KPAE", CWaypoint::kAirport);
    window.SetWaypoint(paine.get());
    ASSERT_EQ(guide->GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
    // The point is KPAE while the directory lists PAE, so the match has to get past the leading K.
    EXPECT_EQ(guide->GetAirportPage()->GetAirport()->GetIdent(), "PAE");

    // A navaid keeps the page, greyed, and the directory is searched for its identifier.
    const std::unique_ptr<CWaypoint> vor = Point("XYZ", CWaypoint::kVOR);
    window.SetWaypoint(vor.get());
    // Unlike the airport directory page, which gives way to General for a VOR, this one stays
    // current though its tab is disabled. A disabled tab does not by itself mean a change of page.
    EXPECT_EQ(window.GetCurrentPage(), 5);
    EXPECT_FALSE(TabEnabled(window, 5));
    EXPECT_TRUE(guide->isVisibleTo(&window));
    EXPECT_EQ(guide->GetPageState(), CBaseZuriraZaruvWnd::ResultsPage);
    EXPECT_EQ(guide->GetResults()->GetSize(), 0) << "no airport is called XYZ";

    // The cockpit's notifications reach the directory's pages.
    char seattle[] = "SEATTLE";
    // Both notifications pass an untyped pointer, but the data differ: a character array for the
    // search, a std::string for the airport to show. A mix-up would compile, so sender and
    // receiver must agree by code.
    window.OnAppNotify(NOTIFY_DIRECTORY_SEARCH, seattle);
    EXPECT_GT(guide->GetResults()->GetSize(), 1);
    std::string renton = "RNT";
    window.OnAppNotify(NOTIFY_DIRECTORY_SHOW_AIRPORT, &renton);
    ASSERT_EQ(guide->GetPageState(), CBaseZuriraZaruvWnd::AirportPage);
    EXPECT_EQ(guide->GetAirportPage()->GetAirport()->GetIdent(), "RNT");

    // Any other point leaves for General.
    const std::unique_ptr<CWaypoint> fix = Point("ALDER", CWaypoint::kFix);
    window.SetWaypoint(fix.get());
    EXPECT_EQ(window.GetCurrentPage(), 0);
    EXPECT_FALSE(guide->isVisibleTo(&window));
}

// A new point deletes the copy of the old one: no page may still hold it.
TEST_F(FullInfoWindowTest, NoPageKeepsTheReplacedPoint)
{
    CInflightFullInfoDlg window(nullptr);
    const std::unique_ptr<CWaypoint> first = Point("KSEA", CWaypoint::kAirport);
    const std::unique_ptr<CWaypoint> second = Point("KPAE", CWaypoint::kAirport);
    window.SetWaypoint(first.get());
    // Visiting the four pages gives each the chance to take the first point. Going back to General
    // then leaves the other three hidden when the point is replaced, which is where an old pointer
    // could linger.
    for (int tab : {5101, 5102, 5103, 5105})
        window.OnTab(tab);
    window.OnTab(5101);
    window.SetWaypoint(second.get());
    for (int page = 0; page < 4; ++page) {
        const auto* shown = dynamic_cast<CInflightFullPage*>(window.GetPageWindow(page));
        ASSERT_NE(shown, nullptr) << page;
        // A hidden page may have let go of its point or taken the new copy; any other value would
        // be a pointer to the deleted one.
        EXPECT_TRUE(shown->GetWaypoint() == nullptr || shown->GetWaypoint() == window.GetWaypoint()) << page;
    }
    const auto* general = dynamic_cast<CInflightFullPage*>(window.GetPageWindow(0));
    // The loop accepts null for General as well, which would leave the page on show without its
    // point.
    EXPECT_EQ(general->GetWaypoint(), window.GetWaypoint()) << "the shown page holds the new point";
}
