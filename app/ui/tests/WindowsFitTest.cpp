// The program's main window, in each edition, and its dialogs open on a
// 1280 x 720 screen; the tables are checked against the headers, so a new
// window cannot go unmeasured.
#include "AboutDlg.h"
#include "CutTexts.h"
#include "Edition.h"
#include "FullScreenDlg.h"
#include "HTMLDialog.h"
#include "LaunchDlg.h"
#include "LicenseDlg.h"
#include "MainWindowFixture.h"
#include "PendingList.h"
#include "QzAppClosingDlg.h"
#include "QzPaths.h"
#include "RasterChartDlg.h"
#include "SettingsWizard.h"
#include "ViewScriptDlg.h"
#include "ViewScriptItem.h"
#include "ViewScriptItemDlg.h"
#include "ViewScriptList.h"
#include "WindowFit.h"

#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Holds the table of windows to measure, as factories that build a window when called, together
// with the document, trip data and script item those windows need.
class ProgramWindowsFitTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LoadProgramPrefs();
        OpenDocument();
    }
    void TearDown() override
    {
        // Building a frame overwrites the global edition, so the running one is put back before
        // the base fixture tears down.
        g_nEdition = m_runningEdition;
        MainWindowFixture::TearDown();
    }

    // The factories run after this method has returned. They therefore copy the folder path, and
    // reach other data through the fixture, which must outlive them.
    std::vector<SWindowToMeasure> Windows()
    {
        const std::string folderPath = folder.string() + "/";
        std::vector<SWindowToMeasure> windows = {
            {"CFullScreenDlg", [] { return std::make_unique<CFullScreenDlg>(); }},
            {"CHTMLDialog", [] { return std::make_unique<CHTMLDialog>("Quazel News", 700, 400); }},
            {"CLaunchDlg", [] { return ReadyDialog(std::make_unique<CLaunchDlg>(nullptr)); }},
            {"CLicenseDlg", [folderPath] { return ReadyDialog(std::make_unique<CLicenseDlg>(folderPath)); }},
            {"CRasterChartDlg",
             [this] {
                 return ReadyDialog<CRasterChartDlg>(std::make_unique<CRasterChartDlg>(), [this](auto& dialog) {
                     // The dialog gets plain pointers to the trip and the pending list, so both
                     // have to live longer than it does.
                     dialog.SetRouteData(trip.get(), &pending);
                 });
             }},
            {"CSettingsWizard", [] { return std::make_unique<CSettingsWizard>("", ""); }},
            {"CViewScriptDlg",
             [folderPath] {
                 return ReadyDialog(
                     std::make_unique<CViewScriptDlg>(std::make_unique<CViewScriptList>(folderPath), folderPath));
             }},
            {"CViewScriptItemDlg", [this] { return ReadyDialog(std::make_unique<CViewScriptItemDlg>(scriptItem)); }},
        };
        // Three entries per edition, nine in all, join the eight above for a table of 17. The
        // edition is copied into each factory and set when the window is built, so the order of
        // the table does not matter.
        for (const int edition : {EDITION_AURIFAL, EDITION_AURIFAL_PLUS, EDITION_MAPCRATE_PRO}) {
            const std::string which = "edition " + std::to_string(edition);
            windows.push_back(
                {"CAboutDlg",
                 [folderPath, edition] { return std::make_unique<CAboutDlg>(folderPath, edition, false, nullptr); },
                 which});
            windows.push_back({"CMainFrame", [this, edition] { return MainFrame(edition); }, which});
            // The chart tab's other page, with the map layers the pilot turns
            // on and off beside the map (satellite weather's too in one edition).
            windows.push_back({"CMainFrame",
                               [this, edition] {
                                   // The page is found by its title in whichever tab widget has
                                   // it, so its position may differ between editions. With no such
                                   // page the frame stays as it was built.
                                   auto frame = MainFrame(edition);
                                   for (QTabWidget* tabs : frame->findChildren<QTabWidget*>())
                                       for (int tab = 0; tab < tabs->count(); ++tab)
                                           if (tabs->tabText(tab) == "Map Layers")
                                               tabs->setCurrentIndex(tab);
                                   return frame;
                               },
                               which + " Map Layers"});
        }
        return windows;
    }

    std::unique_ptr<CMainFrame> MainFrame(int edition)
    {
        // The edition is set before the frame is constructed and the document before its initial
        // update, so both are in place when the views are first filled.
        g_nEdition = edition;
        auto frame = std::make_unique<CMainFrame>();
        frame->GetView()->SetDocument(doc.get());
        frame->InitialUpdateFrame();
        return frame;
    }

    // Read when the fixture is constructed, before any factory can change the global.
    const int m_runningEdition = g_nEdition;
    CPendingList pending;
    CViewScriptItem scriptItem{30, 0, 3, 0};
};

// This window needs nothing from the fixture, so its table is a constant of its own and is checked
// against app, not app/ui.
const std::vector<SWindowToMeasure> kAppWindows = {
    {"CQzAppClosingDlg", [] { return std::make_unique<CQzAppClosingDlg>("Waiting for the downloads to stop"); }}};

TEST_F(ProgramWindowsFitTest, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits(Windows(), std::string(qz::SourceDir()) + "/app/ui", {"CSEDialogEx"});
    ExpectEveryWindowFits(kAppWindows, std::string(qz::SourceDir()) + "/app");
}

TEST_F(ProgramWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
    ExpectEveryWindowShowsItsTextsWhole(kAppWindows);
}

} // namespace
