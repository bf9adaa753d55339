// The reports tab's list: the buttons follow the trip and the folder, a new
// report is listed first and shown, and deleting lets the viewer go first
// and removes the files 5 seconds later.

#include "ReportListWnd.h"

#include "TripKitCCDlg.h"

#include "EntireRouteList.h"
#include "FakeMessageBox.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "ScratchFolder.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <fstream>

namespace {

// Hears event 147 and keeps the path it carried ("" for none).
class ReportReceiver : public NotifyRecorder {
public:
    int OnAppNotify(int code, void* data) override
    {
        // The base still records the event, so its own record stays complete beside the paths kept
        // here.
        NotifyRecorder::OnAppNotify(code, data);
        if (code == NOTIFY_REPORT_SELECTED)
            shown.push_back(data ? *static_cast<const std::string*>(data) : "");
        return 0;
    }
    // In the order the events came, so back() is what the viewer was last told to show.
    std::vector<std::string> shown;
};

// Runs the real list window over a scratch folder, with a real trip, a recorded event receiver and
// scripted message box answers. The clock stands still, so each report written in a test falls in
// the same second.
class ReportListWndTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        app = std::make_unique<CWinApp>();
        app->SetNotifyReceiver(&receiver);
        auto box = std::make_unique<CFakeMessageBox>();
        // The application takes the box over on the next line; this pointer is kept to script
        // answers and is good only until the application is reset.
        messages = box.get();
        app->SetMessageBox(std::move(box));
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
        // Touch needs the folder to be there: an ofstream creates no directories and would fail
        // without a word.
        std::filesystem::create_directories(root / "Reports");
        list = std::make_unique<CReportListWnd>(root.string() + "/", nullptr, [] { return std::time_t{1714606200}; });
        list->resize(160, 400);
        list->SetTrip(trip.get());
    }
    void TearDown() override
    {
        // The list goes before the trip it was given a plain pointer to, and the application after
        // both. The profile is left to the fixture's destructor, so it outlives the trip built on
        // it.
        list.reset();
        trip.reset();
        app.reset();
        ScratchFolderTest::TearDown();
    }
    bool Enabled(int id) const { return list->GetButton(id)->isEnabled(); }
    // Only a PDF header: the tests that use it look at names and at whether the file exists. The
    // stream is a temporary, so the file is closed when the statement ends.
    void Touch(const std::string& name) { std::ofstream(At("Reports/" + name)) << "%PDF-1.4\r\n"; }

    ReportReceiver receiver;
    std::unique_ptr<CWinApp> app;
    CFakeMessageBox* messages = nullptr;
    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CEntireRouteList> trip;
    std::unique_ptr<CReportListWnd> list;
};

TEST_F(ReportListWndTest, ButtonsFollowTheTripAndTheFolder)
{
    // The trip has no waypoints and the folder no reports yet, so every one of these is greyed.
    for (int id : {CReportListWnd::kFlightPlanId, CReportListWnd::kFlightLogId, CReportListWnd::kTripKitId,
                   CReportListWnd::kWeightBalanceId, CReportListWnd::kDeleteId, CReportListWnd::kDeleteAllId})
        EXPECT_FALSE(Enabled(id)) << id;
    trip->GetLegAt(0)->Add(new CWaypoint("KSEA", "SEATTLE-TACOMA INTL", CChartPoint(47.45, -122.31), 1, 0, 0, 0));
    // The waypoint went straight into the leg, so the test sends the route event itself.
    list->OnAppNotify(NOTIFY_ROUTE_CHANGED, nullptr);
    EXPECT_TRUE(Enabled(CReportListWnd::kFlightPlanId));
    EXPECT_TRUE(Enabled(CReportListWnd::kWeightBalanceId));

    list->GetButton(CReportListWnd::kWeightBalanceId)->click();
    ASSERT_EQ(list->GetFileNames().size(), 1u);
    EXPECT_EQ(list->GetFileNames()[0].substr(0, 2), "WB");
    // Exactly one event, with the path of the file just written.
    EXPECT_EQ(receiver.shown, std::vector<std::string>{list->GetCurrentReportPath()});
    EXPECT_TRUE(std::filesystem::exists(list->GetCurrentReportPath()));
    EXPECT_TRUE(Enabled(CReportListWnd::kDeleteAllId));
    EXPECT_FALSE(Enabled(CReportListWnd::kDeleteId)) << "nothing selected";
    // A second report in the same second is listed too, above the first.
    list->GetButton(CReportListWnd::kWeightBalanceId)->click();
    ASSERT_EQ(list->GetFileNames().size(), 2u);
    // Both files carry the same time, so their names have to differ in some other way, and the
    // current report is now the second one.
    EXPECT_EQ(list->GetFileNames()[0], std::filesystem::path(list->GetCurrentReportPath()).filename().string());
}

// Every entry of the list can be read whole, its time too, in the pane's
// width: the longest caption with the longest month.
TEST_F(ReportListWndTest, EveryEntryShowsItsKindDateAndTimeUncut)
{
    // Listed by time, newest first: TK of December, WB of September, FP of May. Sorted by whole
    // name, backwards, TK would stand in the middle, where row 1 is checked for WB.
    for (const char* name : {"WB20260930235900.pdf", "FP20260501123400.pdf", "TK20261231000000.pdf"})
        Touch(name);
    list->RefreshList();
    // Shown so that the rows and the viewport have their real sizes before they are measured.
    list->show();
    QListWidget* entries = list->GetList();
    ASSERT_EQ(entries->count(), 3);
    // WB20260930235900 read in pieces: kind WB, date 2026-09-30, time 23:59; the seconds are left
    // out.
    EXPECT_EQ(entries->item(1)->text().toStdString(), "Weight & Balance September 30, 2026 (23:59)");
    const QFontMetrics metrics(entries->font());
    const QRect room = entries->viewport()->rect();
    for (int row = 0; row < entries->count(); ++row) {
        const QString text = entries->item(row)->text();
        const QRect shown = entries->visualItemRect(entries->item(row));
        // Measures the text wrapped to the row's width with 1000 pixels of height to spare. A word
        // too long for the row makes the result too wide, a line too many makes it too high.
        const QRect needed = metrics.boundingRect(QRect(0, 0, shown.width(), 1000), Qt::TextWordWrap, text);
        EXPECT_LE(shown.right(), room.right()) << text.toStdString();
        EXPECT_LE(needed.width(), shown.width()) << text.toStdString();
        EXPECT_LE(needed.height(), shown.height()) << text.toStdString();
    }
}

TEST_F(ReportListWndTest, DeletingShowsTheBlankReportAndRemovesTheFileLater)
{
    Touch("FL20120105143000.pdf");
    Touch("FP20111231235959.pdf");
    list->RefreshList();
    ASSERT_EQ(list->GetList()->count(), 2);
    // January 2012 stands above December 2011, although FP would come after FL by name.
    EXPECT_EQ(list->GetList()->item(0)->text().toStdString(), "Flight Log January 5, 2012 (14:30)");

    list->GetList()->setCurrentRow(0);
    EXPECT_EQ(receiver.shown.back(), At("Reports/FL20120105143000.pdf"));
    list->GetButton(CReportListWnd::kDeleteId)->click();
    EXPECT_EQ(receiver.shown.back(), "") << "the viewer lets go first";
    EXPECT_EQ(list->GetList()->count(), 1) << "hidden at once";
    EXPECT_TRUE(std::filesystem::exists(At("Reports/FL20120105143000.pdf"))) << "removed 5 seconds later";
    // The timer's handler is called directly instead of waiting the 5 seconds.
    list->OnTimer(CReportListWnd::kDeleteTimer);
    EXPECT_FALSE(std::filesystem::exists(At("Reports/FL20120105143000.pdf")));
    EXPECT_EQ(list->GetList()->count(), 1);

    // Set beforehand, since OnDeleteAll asks its question while it runs.
    messages->Answer(IDNO);
    list->OnDeleteAll();
    // Run after No as well, to show that no file was left waiting for removal.
    list->OnTimer(CReportListWnd::kDeleteTimer);
    EXPECT_TRUE(std::filesystem::exists(At("Reports/FP20111231235959.pdf"))) << "No changes nothing";
    messages->Answer(IDYES);
    list->OnDeleteAll();
    list->OnTimer(CReportListWnd::kDeleteTimer);
    EXPECT_FALSE(std::filesystem::exists(At("Reports/FP20111231235959.pdf")));
    EXPECT_FALSE(Enabled(CReportListWnd::kDeleteAllId));
    const auto shown = messages->Shown();
    // One question for each OnDeleteAll; deleting the single report asked none.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, CReportListWnd::kDeleteAllQuestion);
    EXPECT_EQ(shown[0].type, MB_YESNO | MB_ICONWARNING);
}

TEST_F(ReportListWndTest, TripKitWritesOnlyWhatTheDialogConfirms)
{
    trip->GetLegAt(0)->Add(new CWaypoint("KSEA", "SEATTLE-TACOMA INTL", CChartPoint(47.45, -122.31), 1, 0, 0, 0));
    trip->GetLegAt(0)->Add(new CWaypoint("KPAE", "SNOHOMISH CO", CChartPoint(47.91, -122.28), 1, 0, 0, 0));
    // Setting the trip again makes the window look at the new waypoints, in place of a route
    // event.
    list->SetTrip(trip.get());
    // Both start opposite to what is expected, so a dialog that never opens fails the checks.
    bool faaFormTicked = false;
    bool chartsOffered = true;
    // Has to be called before the click that opens the dialog, which blocks until it is closed.
    // accept is copied because the parameter is gone when the timer fires; the flags live on in
    // the test.
    auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            auto* dialog = dynamic_cast<CTripKitCCDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            faaFormTicked = dialog->GetCheck(CTripKitCCDlg::kFAAFormId)->isChecked();
            chartsOffered = dialog->GetCheck(CTripKitCCDlg::kSectionalId)->isEnabled();
            // Ticked in the cancelled run too, so that run shows that ticks alone write nothing.
            dialog->GetCheck(CTripKitCCDlg::kFlightLogId)->setChecked(true);
            static_cast<QPushButton*>(dialog->GetDlgItem(accept ? IDOK : IDCANCEL))->click();
        });
    };
    answer(false);
    list->GetButton(CReportListWnd::kTripKitId)->click();
    EXPECT_TRUE(faaFormTicked) << "the FAA form is ticked by default";
    EXPECT_FALSE(chartsOffered) << "no charts installed";
    EXPECT_TRUE(list->GetFileNames().empty()) << "cancelled";

    answer(true);
    list->GetButton(CReportListWnd::kTripKitId)->click();
    ASSERT_EQ(list->GetFileNames().size(), 1u);
    EXPECT_EQ(list->GetFileNames()[0].substr(0, 2), "TK");
    const std::string file = ReadWholeFile(list->GetCurrentReportPath());
    // The page count of the whole file, one page each. The line end in the search keeps a count
    // such as 20 from matching.
    EXPECT_NE(file.find("/Count 2\r\n"), std::string::npos) << "the FAA form and the flight log";
}

} // namespace
