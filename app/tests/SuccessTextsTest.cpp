// Every text of both programs that tells the pilot a piece of work is done
// (ready, sent, saved, complete, downloaded, connected, ...) is tried with
// that work failing by the test its row names, which expects the failure told
// and the text not shown. The sources are read for such texts: one that no
// row names fails here until it has its trial, or a reason it tells nothing done.

#include "ProgramSources.h"
#include "QzPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>

namespace {

// Collects the string literals of the program sources, keeps those that TellsOfSuccess picks by
// their words, and holds them against two tables. Each kept literal must match a row of kTold,
// which names a test, or of kNotTold, which gives a reason. Then kTold is checked the other way:
// the named test must be defined and the text must still be among the kept literals. No work of
// the programs is run here; the trials are tests of their own.
struct STold {
    const char* path;       // the source that holds it
    const char* text;       // the text, or the part that tells of success, as written there
    const char* triedBy;    // the test that makes its work fail
};

// A row is tied to its source, so the same words in two files need two rows: "Update Ready" stands
// once for ItemStatus.cpp and once for UpdateReadyDlg.cpp. Several rows may name one test, and
// their order does not matter.
const STold kTold[] = {
    {"app/QzEngineApp.h", "Update ready, please restart",
     "SubscriptionMngr.ARoundInWhichEveryDownloadFailsSaysWhatFailedAndNeverReady"},
    {"updates/ItemStatus.cpp", "Update Ready", "SubscriptionMngr.WrongDownloadsEndInDownloadError"},
    {"updates/ItemStatus.cpp", "Downloaded", "SubscriptionMngr.WrongDownloadsEndInDownloadError"},
    {"updates/ui/SubscriptionItemsView.cpp", "Complete",
     "UpdaterViewsTest.TheSoftwareRowIsCompleteOnlyWhenTheInstallerArrived"},
    {"updates/CheckNewSoftware.h", "has finished downloading", "CheckNewSoftwareTest.DownloadCutShortIsNeverOffered"},
    {"updates/ui/UpdateReadyDlg.cpp", "Update Ready", "CheckNewSoftwareTest.DownloadCutShortIsNeverOffered"},
    {"updates/ui/UpdateReadyDlg.cpp", "ready to be installed", "CheckNewSoftwareTest.DownloadCutShortIsNeverOffered"},
    {"updates/ui/UpdateReadyDlg.cpp", "when you are ready", "CheckNewSoftwareTest.DownloadCutShortIsNeverOffered"},
    {"updates/ui/MoveSubscriptionDataDlg.cpp", "ready to apply the updates",
     "PendingInstall.KilledExtractionLeavesNothingToInstallAndTheNextOneInstallsWholeFiles"},
    {"updates/ui/AccountTexts.h", "A confirmation email has been sent",
     "AccountSetupTest.ANewAccountThatDoesNotGoThroughLeavesTheRecordAsItWas"},
    {"updates/ui/AccountTexts.h", "password has been sent",
     "AccountSetupTest.ForgotPasswordSaysSentOnlyWhenTheServerTookTheRequest"},
    {"duats/ProcessCommands.cpp", "Completed", "ProcessCommandsTest.RefusedConnectionEndsTheSessionAtOnceWithTheReason"},
    {"weather/ui/SessionCompleteDlg.cpp", "Session Complete",
     "DuatsCommandsTest.SessionWhoseLineFailsSaysWhyNotThatItIsComplete"},
    {"weather/ui/TFRDlg.cpp", "Downloaded %Y", "AppStartTest.UpdateTfrsThatFailsTellsThePilotWhy"},
    {"prefs-ui/ui/MovingMapConfigDlg.cpp", "Connected", "MovingMapCtrlTest.ReceiverWhosePortFailsIsDiscardedAtTheNextCheck"},
    {"prefs-ui/ui/PrefsTrafficDlg.cpp", "Connected", "TrafficDevice.ReceiverThatCannotStartStaysIdle"},
    {"receivers/SimulateRoute.cpp", "Simulation Complete", "SimulationTest.NothingToFlyEndsWithAStatus"},
};

// Shares the members path and text with STold, which is all that RowNames asks of a row.
struct SNotTold {
    const char* path;
    const char* text;
    // For the reader alone: no check reads it, so look at it again when the use of the text
    // changes.
    const char* why;
};

// Matching heeds case. The row "Ready" of QzEngineApp.h does not cover "Update ready, please
// restart" in the same file, whose r is small, so that text still depends on its row in kTold.
const SNotTold kNotTold[] = {
    {"app/QzEngineApp.h", "Ready", "the status bar's idle prompt; a failed load has its own box"},
    {"app/UserBackup.cpp", ".restore-ready", "the name of the marker a restore writes once both copies are whole"},
    {"app/UserBackup.cpp", "Both restored folders are whole", "the marker file's contents, never shown"},
    {"app/ShunterHandOff.cpp", "Complete", "the profile key Shunter counts its progress in"},
    {"Programs/Applications/Shunter/ShunterJob.cpp", "Complete", "the profile key Shunter counts its progress in"},
    {"core/MachineID.cpp", "connected", "a display connector's state read from the system"},
    {"core/PodArray.h", "moved as bytes", "a compile-time check"},
    {"navdata/TFRObject.cpp", "VERIFIED", "a field name of the TFR file"},
    {"app/ui/TabBriefingLeftPane.h", "None downloaded", "the empty chart list, which tells that nothing is there"},
    {"planning-ui/WeightBalance.cpp", "lb loaded", "the weight aboard"},
    {"planning-ui/ui/WeightBalanceDlg.cpp", "Fuel as Loaded", "a row of the loading"},
    {"reports/PDFWeightBalance.cpp", "Fuel as Loaded", "a row of the loading"},
    {"planning/waypoint/RecordFile.cpp", "written anew", "a text-log line of a damaged file set aside"},
    {"platform/ui/TypedTextCheck.cpp", "It would be saved as", "a question before anything is saved"},
    {"prefs-ui/ui/PrefsDlg.cpp", "XMLink software is installed", "the end of a failure's message"},
    {"reports/ui/ReportListWnd.h", "complete exit", "the middle of a failure's message"},
    {"updates/CheckNewSoftware.h", "These updates are provided", "the download question"},
    {"updates/CheckNewSoftware.h", "complete the update process", "the install question's second sentence"},
    {"updates/PartDownload.cpp", "downloaded part is missing", "a download's failure"},
    {"updates/PartDownload.cpp", "server sent more than", "a download's failure"},
    {"updates/UserInfo.cpp", "created.  Please check", "the end of a failure's message"},
    {"updates/ui/AccountTexts.h", "connected to the Internet", "the failed look-up's message"},
    {"updates/ui/AccountTexts.h", "has been verified", "the reminder of an address not verified"},
    {"updates/ui/AccountTexts.h", "sent you within 48 hours", "the reminder of an address not verified"},
    {"updates/ui/AccountTexts.h", "verified.", "the reminder of an address not verified"},
    {"duats/ui/DuatsSessionDriver.cpp", "pilot sent anything", "the silent session's failure"},
};

// A literal that says some work is done, and says nothing of its failing.
bool TellsOfSuccess(const std::string& text)
{
    // The words must stand whole but in any case: "Update Ready" matches, "already" does not. A
    // hyphen ends a word too, so ".restore-ready" is picked and needs its row in kNotTold. Other
    // forms, such as "completes", have to be listed to be found. Static, so that the pattern is
    // built once and not for each literal.
    static const std::regex success(R"(\b(ready|done|saved|filed|installed|sent|created|complete|completed|succeeded)"
                                    R"(|successful|successfully|updated|restored|backed up|exported|printed|imported)"
                                    R"(|downloaded|uploaded|connected|loaded|finished|accepted|verified|copied|moved)"
                                    R"(|written)\b)",
                                    std::regex::icase);
    // One of these words anywhere drops the whole literal: "could not be saved" has "saved" but
    // also "not". The "n't" stands outside the word boundaries so that it is found at the end of
    // "couldn't". "None downloaded" is still picked, since "no" has to be a whole word, and so has
    // a row in kNotTold.
    static const std::regex failure(R"(\b(not|cannot|unable|failed|fail|error|never|no|without|nothing|before|only)\b|n't)",
                                    std::regex::icase);
    return std::regex_search(text, success) && !std::regex_search(text, failure);
}

template <class Row>
bool RowNames(const Row& row, const SStringLiteral& literal)
{
    // The path must be the same, but the text need only be a part of the literal, so one row can
    // cover several literals of a file.
    return literal.path == row.path && literal.text.find(row.text) != std::string::npos;
}

template <class Rows>
bool Names(const Rows& rows, const SStringLiteral& literal)
{
    return std::any_of(std::begin(rows), std::end(rows), [&](const auto& row) { return RowNames(row, literal); });
}

} // namespace

TEST(SuccessTexts, EachIsTriedWithItsWorkFailing)
{
    const std::filesystem::path root = qz::SourceDir();
    std::vector<SStringLiteral> found;
    for (const SProgramSource& source : ProgramSources(root))
        for (const SStringLiteral& literal : StringLiteralsOf(source))
            if (TellsOfSuccess(literal.text))
                found.push_back(literal);
    // Stops here because with nothing found the next loop would pass without a single check, and
    // the one after it would ask for every row to be dropped.
    ASSERT_FALSE(found.empty()) << "no source was read under " << root;

    for (const SStringLiteral& literal : found)
        EXPECT_TRUE(Names(kTold, literal) || Names(kNotTold, literal))
            << literal.path << ":" << literal.line << " \"" << literal.text
            << "\" tells of work done: give it a row naming the test that makes that work fail";
    for (const STold& row : kTold) {
        EXPECT_TRUE(TestIsDefined(root, row.triedBy)) << row.triedBy << " (the trial of \"" << row.text << "\")";
        // Searched among the picked literals only. A text reworded to "Simulation Complete,
        // nothing flown" still holds its row's words, but "nothing" keeps it out of found, and the
        // row is reported.
        const bool stillThere =
            std::any_of(found.begin(), found.end(), [&](const SStringLiteral& literal) { return RowNames(row, literal); });
        EXPECT_TRUE(stillThere) << row.path << " \"" << row.text << "\" is no longer there: drop its row";
    }
}
