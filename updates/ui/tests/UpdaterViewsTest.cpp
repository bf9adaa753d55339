// The Updater tab's views over a download manager whose working list the
// test fills: rows, filters, check marks, buttons and the progress band.

#include "CheckNewSoftware.h"
#include "CutTableTexts.h"
#include "DownloadServer.h"
#include "ItemStatus.h"
#include "NotifyCodes.h"
#include "ScratchFolder.h"
#include "SubscriptionItem.h"
#include "SubscriptionItemsView.h"
#include "SubscriptionMngr.h"
#include "SubscriptionProductsView.h"
#include "SubscriptionStatusView.h"
#include "TestHttpServer.h"
#include "UpdateDisk.h"
#include "UpdateDiskSearch.h"
#include "UpdaterGrid.h"
#include "UpdatesGlobals.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>

namespace {

using namespace ItemStatus;

// Fills a download manager's working list, publishes it through g_pSubscriptions and then builds
// the views, whose grid texts, colours, buttons and bars are read back. The views share state only
// through that manager: the products view sets the region filter there, and the items view applies
// it at its next refresh. Items therefore go in before a view is built, or a refresh must follow.
// The manager runs a thread of its own that acts on queued items, so tests that need states to
// stand still hold its lock. The global pointer has to be cleared before the manager is destroyed.
class UpdaterViewsTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        manager = std::make_unique<CSubscriptionMngr>(FolderAt("data"), nullptr);
    }
    void TearDown() override
    {
        // Cleared first so that nothing reaches a destroyed manager through it; the scratch folder
        // goes last, since the manager's data lies in it.
        g_pSubscriptions = nullptr;
        manager.reset();
        ScratchFolderTest::TearDown();
    }
    // Returns the item while it is already in the list, so that a test can set further fields. A
    // state such as kDownloadPending may be acted on at once, so tests that must keep it hold the
    // manager's lock around the call.
    CSubscriptionItem* AddItem(int id, const char* name, const char* folder, int status, int offered, int priority = 0)
    {
        auto* item = new CSubscriptionItem;
        item->m_nID = id;
        item->m_nPriority = priority;
        item->m_strName = name;
        item->m_strInstallPath = folder;
        item->SetStatus(status);
        item->m_nUpdateAvailable = offered;
        // Shown in the grid as "2.00 KB" unless a test sets another size.
        item->m_nFileSize = 2048;
        const CSingleLock lock = manager->ScopedLock();
        manager->GetItems().AddOrMerge(item);
        return item;
    }
    std::vector<std::string> Column(const CUpdaterGrid& grid, int column) const
    {
        std::vector<std::string> texts;
        // Item rows count from 1 up to and including the row count, which leaves the header out.
        for (int row = 1; row <= grid.GetItemRowCount(); ++row)
            texts.push_back(grid.GetText(row, column));
        return texts;
    }

    std::unique_ptr<CSubscriptionMngr> manager;
};

} // namespace

TEST_F(UpdaterViewsTest, WithoutAManagerOnlyTheHeaderAndTheCheckButtonsShow)
{
    // The fixture has made a manager but g_pSubscriptions is still null, so the view has to cope
    // with having no list at all.
    CSubscriptionItemsView view;
    view.resize(700, 400);
    EXPECT_EQ(view.GetGrid()->GetItemRowCount(), 0);
    for (const int id : {CSubscriptionItemsView::kCheckedId, CSubscriptionItemsView::kAllId,
                         CSubscriptionItemsView::kStopId})
        EXPECT_FALSE(view.GetButton(id)->isEnabled()) << id;
    EXPECT_TRUE(view.GetButton(CSubscriptionItemsView::kCheckAllId)->isEnabled());
    EXPECT_TRUE(view.GetButton(CSubscriptionItemsView::kUncheckAllId)->isEnabled());
}

TEST_F(UpdaterViewsTest, RowsShowSizesStatesAndFollowTheRegionFilter)
{
    // The region is the folder after "Charts": AK for Anchorage, US for Dallas. Terrain has no
    // such part, so the Alaska filter below drops it too.
    CSubscriptionItem* alaska = AddItem(1, "Anchorage", "Charts\\AK\\Sectionals", kCurrent, 1);
    CSubscriptionItem* conus = AddItem(2, "Dallas", "Charts\\US\\Sectionals", kDownloading, 0);
    CSubscriptionItem* unknown = AddItem(3, "Terrain", "Terrain", kNotInstalled, 0);
    // A download under way shows both figures in one unit: 512 of 2048 bytes becomes "0.50 / 2.00
    // KB". The size of -1 below stands for one not known.
    conus->m_nDownloadedBytes = 512;
    unknown->m_nFileSize = -1;
    // The catalogue writes year, month and day without padding; the grid turns this into
    // "03/01/2027".
    alaska->m_strEndDate = "2027:3:1";
    g_pSubscriptions = manager.get();

    CSubscriptionItemsView view;
    view.resize(700, 400);
    const CUpdaterGrid& grid = *view.GetGrid();
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"Anchorage", "Dallas", "Terrain"}));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"03/01/2027", "n/a", "n/a"}));
    EXPECT_EQ(Column(grid, 3), (std::vector<std::string>{"2.00 KB", "0.50 / 2.00 KB", "Unknown"}));
    // Anchorage is in state kCurrent, yet its offered update decides the text shown.
    EXPECT_EQ(Column(grid, 4), (std::vector<std::string>{"Update Available", "Downloading", "Not Installed"}));
    EXPECT_EQ(grid.GetRowColour(1), 0xF0F050u);
    EXPECT_EQ(grid.GetRowColour(2), 0x50A0F0u);

    CSubscriptionProductsView products(1);
    // Choosing the entry is enough to store the filter: "US-Alaska" arrives in the manager as the
    // folder name "AK", with no subscription selected.
    products.GetRegionList()->setCurrentText("US-Alaska");
    EXPECT_EQ(manager->GetFilters().GetRegionFilter(), "AK");
    EXPECT_EQ(manager->GetFilters().GetSelectedSubscription(), -1);
    // The items view was filled before the filter changed and is refreshed here by hand.
    view.RefreshGrid();
    EXPECT_EQ(Column(grid, 1), std::vector<std::string>{"Anchorage"});
}

// A download kept whole for want of room to join its parts or unpack it
// waits in an error state, offered again; its row says the disk is full,
// not that the download or its unpacking went wrong, as the rows of real
// failures do.
TEST_F(UpdaterViewsTest, ADownloadKeptUntilThereIsRoomSaysTheDiskIsFull)
{
    // Each error state appears once with the package kept and once without, so the text must come
    // from the kept mark and not from the state alone.
    const struct {
        const char* name;
        int status;
        bool kept;
        const char* shown;
    } rows[] = {
        {"Parts kept", kDownloadError, true, kKeptForRoomStatusName},
        {"Package kept", kExtractError, true, kKeptForRoomStatusName},
        {"Transfer failed", kDownloadError, false, "Download Error"},
        {"Package damaged", kExtractError, false, "Extract Error"},
    };
    std::vector<std::string> shown;
    for (const auto& row : rows) {
        CSubscriptionItem* item = AddItem(static_cast<int>(shown.size()) + 1, row.name, "Charts", kUpdateAvailable, 1);
        // The mark is set before the error state, and the expected text shows that it has to
        // survive the status change.
        if (row.kept)
            item->KeepUntilThereIsRoom("unpacking it needs 2.00 KB free in /data/");
        item->SetStatus(row.status);
        shown.push_back(row.shown);
    }
    g_pSubscriptions = manager.get();
    CSubscriptionItemsView view;
    view.resize(700, 400);
    EXPECT_EQ(Column(*view.GetGrid(), 4), shown);
    // Only the text differs for a kept download; its row keeps the colour of a download error.
    EXPECT_EQ(view.GetGrid()->GetRowColour(1), GetItemStatusColor(kDownloadError, 0)) << "the pilot has to act";
}

// Every state an item can be in, and the catalogue's long names and sizes,
// are read whole in the grid.
TEST_F(UpdaterViewsTest, EveryColumnShowsItsLongestTextsWhole)
{
    // The list is written out by hand: a new state has its name measured only once it is added
    // here.
    const int states[] = {kUnknownError,   kNotInstalled,     kServerUnavailable, kCurrent,     kUpdateAvailable,
                          kDownloadPending, kDownloaded,      kCancelled,         kExtracting,  kUpdateReady,
                          kDownloadError,  kOnMediaDisk,      kMergingDownload,   kOnLocalDisk, kExtractPending,
                          kDownloadRequested, kDownloading,   kCopying,           kExtractError};
    int id = 0;
    for (const int state : states) {
        // Every other item has an update offered, the first none.
        const int offered = id % 2;
        // The offer was worked out before this increment: item 1 gets 0 % 2 = 0, item 2 gets 1,
        // and so on.
        CSubscriptionItem* item = AddItem(++id, "Seattle Terminal Area Chart", "Charts\\US\\TAC", state, offered);
        // 700 MiB in full and 350 MiB done, so a row that shows progress has to fit two
        // three-digit figures.
        item->m_nFileSize = 734003200;
        item->m_nDownloadedBytes = 367001600;
        item->m_strEndDate = "2027:12:31";
    }
    g_pSubscriptions = manager.get();
    CSubscriptionItemsView view;
    view.resize(900, 400);
    // Showing the view and handling the pending events settles the layout, so the column widths
    // measured are the real ones.
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(CutTableTexts(*view.GetGrid()), std::vector<std::string>{});
}

TEST_F(UpdaterViewsTest, OnlyOfferedItemsTakeACheckMarkAndCheckedNeedsOne)
{
    AddItem(1, "Offered", "A", kCurrent, 1);
    AddItem(2, "Plain", "B", kCurrent, 0);
    g_pSubscriptions = manager.get();
    CSubscriptionItemsView view;
    CUpdaterGrid& grid = *view.GetGrid();
    QPushButton* checked = view.GetButton(CSubscriptionItemsView::kCheckedId);

    // A click on an item without an offer must leave both the mark and the button alone; on an
    // offered one, each click toggles the mark and the button follows.
    view.OnGridClick(2);
    EXPECT_FALSE(grid.IsChecked(2));
    EXPECT_FALSE(checked->isEnabled());
    view.OnGridClick(1);
    EXPECT_TRUE(grid.IsChecked(1));
    EXPECT_TRUE(checked->isEnabled());
    view.OnGridClick(1);
    EXPECT_FALSE(grid.IsChecked(1));
    EXPECT_FALSE(checked->isEnabled());

    // Check All goes by the same rule as a click and passes over row 2, which has nothing offered.
    view.GetButton(CSubscriptionItemsView::kCheckAllId)->click();
    EXPECT_TRUE(grid.IsChecked(1));
    EXPECT_FALSE(grid.IsChecked(2));
    EXPECT_TRUE(view.GetButton(CSubscriptionItemsView::kAllId)->isEnabled());
    view.GetButton(CSubscriptionItemsView::kUncheckAllId)->click();
    EXPECT_FALSE(grid.IsChecked(1));
}

TEST_F(UpdaterViewsTest, ACheckMarkAndTheHighlightStayOnTheirItemsThroughFilterAndRefill)
{
    // The last argument is the priority, and lower ones are listed first: 5 before 6 here, and
    // later 1 before both.
    AddItem(1, "Anchorage Sectional", "Charts\\AK\\Sectionals", kCurrent, 1, 5);
    AddItem(2, "Dallas Sectional", "Charts\\US\\Sectionals", kCurrent, 1, 6);
    {
        // Nothing may leave the machine should a download start.
        const CSingleLock lock = manager->ScopedLock();
        manager->GetServers().AddServer(new CDownloadServer("http://127.0.0.1:9"));
    }
    // The manager's thread takes a queued item on at once, so what was
    // queued is told by each item's walk of states.
    std::mutex queuedLock;
    std::set<int> queued;
    // The observer holds queued and queuedLock by reference, so those locals have to outlive the
    // manager's threads.
    const auto watch = [&](int id) {
        manager->GetItems().FindById(id)->SetStatusObserver([&, id](int status) {
            const std::lock_guard<std::mutex> guard(queuedLock);
            if (status == kDownloadPending)
                queued.insert(id);
        });
    };
    // Returns a copy made under the lock, so the comparison afterwards needs none.
    const auto queuedIds = [&] {
        const std::lock_guard<std::mutex> guard(queuedLock);
        return queued;
    };
    watch(1);
    watch(2);
    g_pSubscriptions = manager.get();
    CSubscriptionItemsView view;
    CSubscriptionProductsView products(1);
    CUpdaterGrid& grid = *view.GetGrid();
    // Names are compared and not row numbers, since filtering and new items move the rows.
    const auto checkedNames = [&] {
        std::vector<std::string> names;
        for (int row = 1; row <= grid.GetItemRowCount(); ++row)
            if (grid.IsChecked(row))
                names.push_back(grid.GetText(row, 1));
        return names;
    };
    const auto highlightedName = [&] {
        // Row 0 means that nothing is highlighted.
        const int row = grid.GetSelectedRow();
        return row ? grid.GetText(row, 1) : std::string();
    };
    view.OnGridClick(1);
    ASSERT_EQ(checkedNames(), std::vector<std::string>{"Anchorage Sectional"});
    // selectRow counts from 0 while the grid's own calls count from 1, so this is item row 2. Mark
    // and highlight now sit on different items and can be told apart.
    grid.selectRow(1);   // the pilot's click highlights Dallas
    ASSERT_EQ(highlightedName(), "Dallas Sectional");

    // Anchorage vanishes and Dallas moves from row 2 to row 1, the row that carried the mark. The
    // highlight has to move with Dallas, and the mark must not pass to it.
    products.GetRegionList()->setCurrentText("US-CONUS");
    view.OnAppNotify(NOTIFY_DOWNLOAD_TICK, nullptr);   // the refresh of every tick
    EXPECT_EQ(Column(grid, 1), std::vector<std::string>{"Dallas Sectional"});
    EXPECT_EQ(checkedNames(), std::vector<std::string>{});
    EXPECT_EQ(highlightedName(), "Dallas Sectional");
    EXPECT_FALSE(view.GetButton(CSubscriptionItemsView::kCheckedId)->isEnabled());
    // Called directly because the button is disabled and a click on it would do nothing; the
    // handler itself must also ignore the hidden mark.
    view.OnDownloadChecked();
    EXPECT_EQ(queuedIds(), std::set<int>{}) << "Dallas was never checked; a hidden mark downloads nothing";

    // Back to every region, with an item listed before the others meanwhile.
    AddItem(3, "Seattle Sectional", "Charts\\US\\Sectionals", kCurrent, 1, 1);
    watch(3);
    // The text has to match an entry of the list, or the selection would not change.
    products.GetRegionList()->setCurrentText("- All Regions -");
    view.OnAppNotify(NOTIFY_DOWNLOAD_TICK, nullptr);   // the refresh of every tick
    // Anchorage is now in row 2 and Dallas in row 3; a mark kept by row number would have landed
    // on Seattle.
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"Seattle Sectional", "Anchorage Sectional", "Dallas Sectional"}));
    EXPECT_EQ(checkedNames(), std::vector<std::string>{"Anchorage Sectional"});
    EXPECT_EQ(highlightedName(), "Dallas Sectional");
    EXPECT_TRUE(view.GetButton(CSubscriptionItemsView::kCheckedId)->isEnabled());
    view.GetButton(CSubscriptionItemsView::kCheckedId)->click();
    EXPECT_EQ(queuedIds(), std::set<int>{1});
    // Its threads ended before what the observers hold goes.
    g_pSubscriptions = nullptr;
    // Leaving this to TearDown would be too late, as queued and queuedLock are gone once the test
    // body returns.
    manager.reset();
}

// Uncheck All leaves no mark, also none a filter hid; Check All marks the
// offered items shown.
TEST_F(UpdaterViewsTest, UncheckAllLeavesNoMarkBehindAFilter)
{
    AddItem(1, "Anchorage Sectional", "Charts\\AK\\Sectionals", kCurrent, 1, 5);
    AddItem(2, "Dallas Sectional", "Charts\\US\\Sectionals", kCurrent, 1, 6);
    g_pSubscriptions = manager.get();
    CSubscriptionItemsView view;
    CSubscriptionProductsView products(1);
    const CUpdaterGrid& grid = *view.GetGrid();
    const auto checkedRows = [&] {
        int count = 0;
        for (int row = 1; row <= grid.GetItemRowCount(); ++row)
            count += grid.IsChecked(row) ? 1 : 0;
        return count;
    };
    view.GetButton(CSubscriptionItemsView::kCheckAllId)->click();
    ASSERT_EQ(checkedRows(), 2);
    // Hides Anchorage while it still carries its mark, so the Uncheck All that follows has to
    // reach a row the grid does not show.
    products.GetRegionList()->setCurrentText("US-CONUS");
    view.Refresh();
    view.GetButton(CSubscriptionItemsView::kUncheckAllId)->click();
    EXPECT_EQ(checkedRows(), 0);
    view.GetButton(CSubscriptionItemsView::kCheckAllId)->click();
    // Dallas alone is marked, being the only row shown.
    EXPECT_EQ(checkedRows(), 1);
    // Takes Dallas's mark away again, so that a mark found at the end could only be Anchorage's.
    view.GetButton(CSubscriptionItemsView::kUncheckAllId)->click();
    products.GetRegionList()->setCurrentText("- All Regions -");
    view.Refresh();
    EXPECT_EQ(checkedRows(), 0) << "Anchorage's mark was hidden by the filter, and stays cleared";
    EXPECT_FALSE(view.GetButton(CSubscriptionItemsView::kCheckedId)->isEnabled());
}

// The Updater's Update from Disk takes the offered items whose packages the
// mounted update disk holds.
TEST_F(UpdaterViewsTest, UpdateFromDiskTakesWhatTheMountedDiskHolds)
{
    // The disk's folders mirror the items' install paths; only Dallas has its package there, so
    // Houston must stay on offer.
    const std::string disk = At("system/mnt/US-CONUS");
    WriteWholeFile(std::filesystem::path(disk) / "Charts/US/Sectionals/dallas.bin", "package");
    UpdateDiskSearch::SetSystemRoot(At("system"));
    const CSingleLock hold = manager->ScopedLock();   // nothing is copied meanwhile
    // AddItem takes the manager's lock again while hold has it on this same thread, so the lock
    // must allow nesting. Holding it also lets the file name be set after the item is in the list.
    AddItem(1, "Dallas Sectional", "Charts\\US\\Sectionals", kCurrent, 1)->m_strFilename = "dallas.bin";
    AddItem(2, "Houston Sectional", "Charts\\US\\Sectionals", kCurrent, 1)->m_strFilename = "houston.bin";
    g_pSubscriptions = manager.get();
    CSubscriptionItemsView view;
    view.resize(800, 400);
    ASSERT_TRUE(view.GetButton(CSubscriptionItemsView::kFromDiskId)->isEnabled());
    view.GetButton(CSubscriptionItemsView::kFromDiskId)->click();
    UpdateDiskSearch::SetSystemRoot("/");
    EXPECT_EQ(Column(*view.GetGrid(), 4), (std::vector<std::string>{"On Media Disk", "Update Available"}));
    // The mount's own folder is recorded, and the install path is not part of it.
    EXPECT_EQ(manager->GetItems().FindById(1)->m_strMediaPath, disk);
}

// The order page rebuilds the working list from the data catalogue (a
// subscription may have been bought); what the catalogue document offers
// stays offered, where the rebuilt list held only what lay on the disk.
TEST_F(UpdaterViewsTest, TheOrderPageKeepsTheCataloguesOffers)
{
    WriteWholeFile(root / "catalogue.xml",
                   "<SubscriptionData Version=\"1\"><ActiveSubscriptions><SubscriptionProduct ID=\"7\"><DownloadContents>"
                   "<SubscriptionItem ID=\"41\" FileType=\"1\" Filename=\"dallas.bin\" "
                   "InstallPath=\"Charts\\US\\Sectionals\"><ID>41</ID><RevisionNum>3</RevisionNum></SubscriptionItem>"
                   "</DownloadContents></SubscriptionProduct></ActiveSubscriptions></SubscriptionData>");
    // The offer comes from the document alone: item 41 has no package in the data folder, so a
    // list rebuilt just from the disk would lose it.
    ASSERT_TRUE(manager->LoadCatalog(At("catalogue.xml")));
    ASSERT_TRUE(manager->HasUpdateAvailable());
    g_pSubscriptions = manager.get();
    CSubscriptionProductsView products(1);
    // Replaces the opening of the page with nothing, so the test starts no browser.
    products.SetPageOpener([](const std::string&, const std::string&) {});
    products.OnViewInfo();
    EXPECT_TRUE(manager->HasUpdateAvailable());
    const CSingleLock lock = manager->ScopedLock();
    // Makes sure that the offer still standing belongs to the catalogue's item, looked up under
    // the lock.
    ASSERT_NE(manager->GetItems().FindById(41), nullptr);
}

// The software row tells how the installer's download ended: "Complete" only
// when the offered installer arrived whole; a refused, cut or other file is
// a download error.
TEST_F(UpdaterViewsTest, TheSoftwareRowIsCompleteOnlyWhenTheInstallerArrived)
{
    const std::string installer = "#!/bin/sh\necho installing\n";
    WriteWholeFile(At("reference"), installer);
    // Every row's offer promises this digest. "Another file" arrives in full with status 200, so
    // only the digest can tell it from the real installer.
    const std::string digest = Sha256OfFile(At("reference"));
    STestHttpResponse cut{200, installer, {}};
    // The connection delivers 5 of the installer's 26 bytes, although the status says 200.
    cut.cutBodyAtBytes = 5;
    const struct {
        const char* name;
        STestHttpResponse reply;
        const char* told;
    } rows[] = {
        {"arrived", {200, installer, {}}, "Complete"},
        {"not found", {404, "gone", {}}, "Download Error"},
        {"server error", {500, "Internal error", {}}, "Download Error"},
        {"another file", {200, installer + "# changed\n", {}}, "Download Error"},
        {"cut short", cut, "Download Error"},
    };
    g_pSubscriptions = manager.get();
    int run = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Server, checker and download folder are new for each row, so no file from an earlier row
        // can pass for this one's.
        CTestHttpServer server;
        // BaseUrl ends in a slash, which is cut off here because the offer line gives the origin
        // and the path as separate fields.
        const std::string origin = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
        // The offer is one line with tabs between its fields: origin, path, revision and digest.
        // Its revision 1033 is one above the 1032 passed to StartCheck.
        server.SetResponse("/updatesoftware.php?softwareid=9&rev=1",
                           200, origin + "\tfiles/QzSetup-1033.run\t1033\t" + digest + "\n");
        server.SetResponse("/files/QzSetup-1033.run", row.reply);
        CCheckNewSoftware checker(FolderAt("software" + std::to_string(++run)), server.BaseUrl());
        // Answers yes in the user's place, so the download starts without a box waiting for a
        // click.
        checker.SetAsk([](const std::string&) { return true; });
        checker.StartCheck(9, 1032);
        // qWaitFor keeps handling events while it waits, which the check may need to finish; after
        // 10 seconds the test stops, since the next step relies on the result.
        ASSERT_TRUE(QTest::qWaitFor([&] { return checker.IsCheckFinished(); }, 10000));
        checker.OfferInstall();
        ASSERT_TRUE(QTest::qWaitFor([&] { return checker.HasDownloadEnded(); }, 10000));
        // Set only while the view is built, which is when the row gets its text. It is cleared at
        // once because checker is gone at the end of this pass.
        g_pSoftwareCheck = &checker;
        CSubscriptionItemsView view;
        g_pSoftwareCheck = nullptr;
        EXPECT_EQ(view.GetGrid()->GetText(1, 1), "Software Download");
        EXPECT_EQ(view.GetGrid()->GetText(1, 4), row.told);
        // Compares two truths, so white is required for "Complete" and forbidden for any other
        // text.
        EXPECT_EQ(view.GetGrid()->GetRowColour(1) == 0xFFFFFFu, std::string(row.told) == "Complete");
    }
}

TEST_F(UpdaterViewsTest, ProgressBandShowsTheTotalsOfFinishedAndPendingItems)
{
    // Held so that the manager's thread does not start the queued download
    // (and change its totals) while the band is read.
    const CSingleLock holdManager = manager->ScopedLock();
    AddItem(1, "Ready", "A", kUpdateReady, 0)->m_nFileSize = 4000;
    AddItem(2, "Queued", "B", kDownloadPending, 1)->m_nFileSize = 6000;
    g_pSubscriptions = manager.get();
    CSubscriptionStatusView view;
    view.resize(600, 120);
    EXPECT_EQ(view.GetBar(0)->maximum(), 1000);
    // 4000 of 4000 + 6000 bytes are finished, which is 400 on a scale of 1000.
    EXPECT_EQ(view.GetBar(0)->value(), 400);
    EXPECT_EQ(view.GetBar(1)->value(), 0);
    // Qt draws a bar whose minimum and maximum are both 0 as a busy indicator, so an idle bar
    // needs a maximum above 0.
    EXPECT_EQ(view.GetBar(1)->maximum(), 1) << "an empty bar, not a busy one";
}

// The bars count in int: a run of many gigabytes still fills its bar in
// proportion, as the percentage beside it says.
TEST_F(UpdaterViewsTest, ProgressBarsFollowRunsOfManyGigabytes)
{
    const CSingleLock holdManager = manager->ScopedLock();
    constexpr std::int64_t kGiB = 1024LL * 1024 * 1024;
    struct Case {
        std::int64_t readyBytes;
        std::int64_t queuedBytes;
        double filled;
    };
    // The totals are 3, 30 and 400 GiB, all beyond what an int holds; 400 GiB cut to 32 bits would
    // even be 0. The shares follow as 1/(1+2), 5/(5+25) and 300/(300+100).
    const Case cases[] = {{1 * kGiB, 2 * kGiB, 1.0 / 3}, {5 * kGiB, 25 * kGiB, 1.0 / 6}, {300 * kGiB, 100 * kGiB, 0.75}};
    g_pSubscriptions = manager.get();
    int id = 0;
    for (const Case& c : cases) {
        // Empties the list so that the totals count this case's two items only.
        manager->GetItems().DeleteAll();
        AddItem(++id, "Ready", "A", kUpdateReady, 0)->m_nFileSize = c.readyBytes;
        AddItem(++id, "Queued", "B", kDownloadPending, 1)->m_nFileSize = c.queuedBytes;
        CSubscriptionStatusView view;
        view.resize(600, 120);
        const QProgressBar& bar = *view.GetBar(0);
        // Rules out the maximum of 1 that an empty bar has, and a division by zero below.
        ASSERT_GT(bar.maximum(), 1) << c.queuedBytes;
        // The tolerance asks for a fine scale: a maximum of 1000 would give 333/1000 for a third,
        // off by about 3e-4.
        EXPECT_NEAR(static_cast<double>(bar.value()) / bar.maximum(), c.filled, 1e-6) << c.queuedBytes;
    }
}

// Stars and blanks go from both ends in any mixture, but those inside a name stay, as in "US *
// Plates". A name made of nothing else becomes empty.
TEST(UpdaterProductsTest, CatalogueNamesLoseTheirOuterStarsAndBlanks)
{
    const std::pair<const char*, const char*> rows[] = {
        {"** Sectionals **", "Sectionals"}, {"*US * Plates*", "US * Plates"}, {"Plain", "Plain"}, {"* *", ""}};
    for (const auto& [name, shown] : rows)
        EXPECT_EQ(CSubscriptionProductsView::TrimmedName(name), shown) << name;
}

// The labels the views paint stand clear of their controls at the sizes the
// Updater tab gives them: no label runs under a list, a button or a choice.
TEST_F(UpdaterViewsTest, PaintedLabelsStandClearOfTheControls)
{
    g_pSubscriptions = manager.get();
    CSubscriptionProductsView products(1);
    CSubscriptionItemsView items;
    const struct {
        QWidget* view;
        QSize size;
    } cases[] = {{&products, {520, 960}}, {&products, {400, 600}}, {&items, {1050, 960}}, {&items, {800, 400}}};
    for (const auto& c : cases) {
        c.view->resize(c.size);
        QApplication::processEvents();
        // The view's own painting, without its controls on top.
        QImage painted(c.size, QImage::Format_RGB32);
        // Leaving out the flag that draws children keeps the controls off the image, so dark
        // pixels in a control's area can only come from the view's own painting.
        c.view->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // geometry() is relative to the parent, so it matches the image's coordinates for direct
        // children only.
        for (const QWidget* control : c.view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The views are never shown, so isVisible() would be false for every control;
            // isHidden() is true only for those hidden on purpose.
            if (control->isHidden())
                continue;
            // Clipped to the image, so that a control reaching past the edge does not lead to
            // pixels outside it.
            const QRect area = control->geometry().intersected(painted.rect());
            int ink = 0;
            // QRect's bottom and right are the last row and column inside, hence "<="; an empty
            // area has its bottom above its top and is not scanned.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ink += qGray(painted.pixel(x, y)) < 96 ? 1 : 0;
            EXPECT_EQ(ink, 0) << control->metaObject()->className() << " " << control->objectName().toStdString()
                              << " at " << c.size.width() << "x" << c.size.height();
        }
        // A choice shows its whole text.
        for (const QRadioButton* button : c.view->findChildren<QRadioButton*>())
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
}
