// The Preferences dialog opens on a 1280 x 720 screen in every edition with
// each of its pages shown, the settings grid's groups among them; the table
// is checked against the library's headers, so a new window cannot go
// unmeasured.
#include "AircraftList.h"
#include "AircraftProfiles.h"
#include "CutTexts.h"
#include "FakeMessageBox.h"
#include "PilotList.h"
#include "PrefsDlg.h"
#include "QzPaths.h"
#include "WinApp.h"
#include "WindowFit.h"
#include "WorkingPrefs.h"

#include <QTabBar>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

class PrefsWindowsFitTest : public WorkingPrefsTest
{
protected:
    void SetUp() override
    {
        WorkingPrefsTest::SetUp();
        app.SetMessageBox(std::make_unique<CFakeMessageBox>());
        std::filesystem::create_directories(folders->GetSettingsPath() + "Local");
        pilots = std::make_unique<CPilotList>(FolderAt(""));
        aircraft = std::make_unique<CAircraftList>(FolderAt("documents"));
        profiles = std::make_unique<CAircraftProfiles>(*aircraft, nullptr, prefs.get());
    }
    void TearDown() override
    {
        profiles.reset();
        aircraft.reset();
        pilots->DeleteAll();   // the list does not own its pilots
        pilots.reset();
        WorkingPrefsTest::TearDown();
    }

    SPrefsServices Services(int edition) const
    {
        SPrefsServices services;
        services.edition = edition;
        services.folders = folders.get();
        services.pilots = pilots.get();
        services.aircraft = profiles.get();
        services.documentsFolder = FolderAt("documents");
        return services;
    }
    // The dialog of the edition showing the page of the tab.
    std::unique_ptr<QWidget> OpenAt(int edition, int tab) const
    {
        auto dialog = std::make_unique<CPrefsDlg>(Services(edition));
        dialog->SetPrefs(prefs.get(), 0);
        dialog->Create();
        qobject_cast<QTabBar*>(dialog->GetDlgItem(CPrefsDlg::kTabId))->setCurrentIndex(tab);
        return dialog;
    }

    // The dialog at every page of every edition.
    std::vector<SWindowToMeasure> Windows()
    {
        std::vector<SWindowToMeasure> windows;
        for (const int edition : {40, 41, 42}) {
            const auto shown = OpenAt(edition, 0);
            const auto* tabs = qobject_cast<QTabBar*>(static_cast<CPrefsDlg&>(*shown).GetDlgItem(CPrefsDlg::kTabId));
            for (int tab = 0; tab < tabs->count(); ++tab)
                windows.push_back({"CPrefsDlg", [this, edition, tab] { return OpenAt(edition, tab); },
                                   "edition " + std::to_string(edition) + ", " + tabs->tabText(tab).toStdString()});
        }
        return windows;
    }

    CWinApp app;
    std::unique_ptr<CPilotList> pilots;
    std::unique_ptr<CAircraftList> aircraft;
    std::unique_ptr<CAircraftProfiles> profiles;
};

TEST_F(PrefsWindowsFitTest, EveryWindowFitsALowScreen)
{
    const std::vector<SWindowToMeasure> windows = Windows();
    ASSERT_GE(windows.size(), 3u * 5u);
    ExpectEveryWindowFits(windows, std::string(qz::SourceDir()) + "/prefs-ui/ui");
}

TEST_F(PrefsWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
}

} // namespace
