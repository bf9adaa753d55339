#include "DuatsShellContext.h"

#include "AllPrefs.h"
#include "AppGlobals.h"
#include "DuatsThread.h"
#include "FileException.h"
#include "MainFrame.h"
#include "NotifyCodes.h"
#include "PilotList.h"
#include "PrefsCommands.h"
#include "QzEngineApp.h"
#include "ShellGlobals.h"
#include "WeatherImportRequests.h"
#include "WinApp.h"

#include <QApplication>

namespace {

CPilot* CurrentPilot()
{
    const auto* app = dynamic_cast<const CQzEngineApp*>(CWinApp::GetApp());
    return app ? app->GetCurrentPilot() : nullptr;
}

const CDuatsPrefs* DuatsPrefs()
{
    return theAllPrefs ? theAllPrefs->GetDuatsPrefs() : nullptr;
}

// The product list and the chart catalogues are read from the Services tree,
// which an installed program keeps beside itself and a data set may carry.
std::string DuatsFilesFolder()
{
    return GetServicesFolder(ShellGlobals().programFolder, ShellGlobals().dataRoot);
}

// The main view opens the Preferences dialog with the DUATS set-up.
void ShowDuatsSetup()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = dynamic_cast<CMainFrame*>(window)) {
            frame->RouteCommand(CPrefsCommands::kDuatsSetupCommand);
            return;
        }
    }
}

} // namespace

CDuatsCommands::SContext MakeDuatsSessionContext(QWidget* parent, std::function<void(int panel)> selectPanel,
                                                 std::function<int()> tabCount)
{
    CDuatsCommands::SContext context;
    context.trip = ShellGlobals().route;
    context.pending = ShellGlobals().pending;
    context.pilots = g_pPilots;
    context.pilot = CurrentPilot;
    context.savePilots = [] {
        if (!g_pPilots)
            return;
        try {
            g_pPilots->Save();
        } catch (const CFileException& e) {
            // The codes stay with the pilot for this run; the session goes on.
            AfxMessageBox(std::string("The pilot's DUATS access code and password could not be saved: ") + e.what(),
                          MB_OK | MB_ICONWARNING);
        }
    };
    context.weatherRoot = ShellGlobals().weatherRoot;
    context.applicationFolder = DuatsFilesFolder();
    context.profile = CWinApp::GetApp() ? CWinApp::GetApp()->GetProfile() : nullptr;
    context.prefs = DuatsPrefs();
    context.notify = NotifyApplication;
    context.selectPanel = std::move(selectPanel);
    context.tabCount = std::move(tabCount);
    context.parent = parent;
    return context;
}

CDUATSCommandDlg::SContext MakeDuatsCommandWindowContext()
{
    CDUATSCommandDlg::SContext context;
    context.trip = ShellGlobals().route;
    context.pending = ShellGlobals().pending;
    context.pilot = CurrentPilot;
    context.folders.applicationFolder = DuatsFilesFolder();
    context.folders.dataFolder = ShellGlobals().weatherRoot;
    context.folders.prefs = DuatsPrefs();
    context.folders.profile = CWinApp::GetApp() ? CWinApp::GetApp()->GetProfile() : nullptr;
    context.folders.aircraftList = g_pAircraftList;
    context.runNow = [](CDUATSBase* request) { NotifyApplication(NOTIFY_DUATS_RUN_NOW, request); };
    context.pendingChanged = [] { NotifyApplication(NOTIFY_DUATS_COMMANDS_CHANGED, nullptr); };
    context.connect = [] { NotifyApplication(NOTIFY_DUATS_WINDOW_REQUEST, nullptr); };
    if (theAllPrefs)
        context.setup = ShowDuatsSetup;
    return context;
}

void StartBackgroundWeatherImport(CDuatsThread& thread)
{
    // Most starts have no pilot who can log on: the twelve requests, each
    // reading the product list, are made only for one who can.
    const CPilot* pilot = CurrentPilot();
    if (!thread.CanFetchFor(pilot))
        return;
    static const CDuatsPrefs kDefaults;
    const CDuatsPrefs* prefs = DuatsPrefs();
    CCoreList* requests = nullptr;
    try {
        requests = MakeWeatherImportRequests(DuatsFilesFolder(), prefs ? *prefs : kDefaults,
                                             CWinApp::GetApp() ? CWinApp::GetApp()->GetProfile() : nullptr,
                                             ShellGlobals().route);
    } catch (const CFileException&) {
        // Nothing to ask for; the menu's import tells the pilot why.
        return;
    }
    thread.RequestWeatherImport(requests, pilot);
}
