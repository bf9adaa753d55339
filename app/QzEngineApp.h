#pragma once
// The application object of QzEngine: its start (InitInstance), its end
// (ExitInstance), the handlers of the messages workers post to the main
// thread, and the application's own share of the notifications.
//
// Start, in order: the instance guard ("Quazel product already running."
// ends a second start), the folder set, the profile under "Aurifal", the
// preferences and the working folders, the folder move through Shunter, the
// text log, the updater swap, the command line, the data-file access, the
// edition, the data loader's thread, the edition title, the TFR download
// thread, the global objects, the start-up pilot, the wait for the loader's
// first stage, the main frame, then route changed (73).
//
// End: the shut-down window, then every thread stopped and waited for (each
// with a bound, so a hung thread cannot keep the program from ending), the
// download and pending working folders, the data-file access, the globals,
// the instance guard.

#include "AccountLookup.h"
#include "BackupCommands.h"
#include "CommandTarget.h"
#include "CoreObject.h"
#include "DirectoryDataHook.h"
#include "MainFrameHook.h"
#include "QzApp.h"
#include "QzCommandLineInfo.h"
#include "StartupWindowHook.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDataLoader;
class CExtractErrorWatch;
class CLimitSingleInstance;
class CPilot;
class CQzAppClosingDlgThread;
class CTFRDownloadThread;
class CUserInfo;
class CWinThread;

class CQzEngineApp : public CQzApp, public CCommandTarget {
public:
    static constexpr const char* kInstanceName = "QzEngine";
    static constexpr const char* kAlreadyRunning = "Quazel product already running.";
    static constexpr const char* kRegistryKey = "Aurifal";
    static constexpr const char* kClosingText = "Please wait while the application shuts down...";
    static constexpr const char* kDataUpdateReady =
        "Update ready, please restart the program to install the new data files.";
    static constexpr const char* kReady = "Ready";
    // The profile section that records a software update ready and chosen.
    static constexpr const char* kSettingsSection = "Settings";
    static constexpr const char* kPortableDataOutOfDate = "Portions of your data may be out of date.\n";
    static constexpr int kRecentFileCount = 4;
    static constexpr UINT kUpdateTFRsCommand = 32812;

    // Registers the thread-message handlers.
    CQzEngineApp();
    ~CQzEngineApp() override;

    // The command line (without the program's name) and the main frame's maker.
    void SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    void SetMainFrameFactory(MainFrameFactory factory) { m_mainFrameFactory = std::move(factory); }
    // The start-up window's maker; without one the program starts without
    // splash, agreement or account set-up.
    void SetStartupWindowFactory(StartupWindowFactory factory) { m_startupWindowFactory = std::move(factory); }
    // The airport directory's data set: built by the loader, published on
    // the main thread (notification 205), released at shut-down.
    void SetDirectoryDataHook(SDirectoryDataHook hook) { m_directoryData = std::move(hook); }

    bool InitInstance() override;
    int ExitInstance() override;

    // The TFR text (158) is the application's: it replaces the TFR list and
    // announces the change (46) before any window sees the text.
    int OnAppNotify(int code, void* data) override;

    // The application's menu commands, last in the main frame's routing:
    // Update TFRs starts a TFR download unless one runs; a download the pilot
    // asked for that fails is told with its reason. In the portable layout,
    // Backup and Restore.
    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;

    // When the last TFR download arrived (UTC), 0 before the first; a failed
    // download leaves it as it was. The clock is the tests' to set.
    std::time_t GetTFRDownloadTime() const { return m_tTFRDownloaded; }
    void SetClock(std::time_t (*clock)()) { m_clock = clock; }

    // Creates the data loader over the data-file access and starts its thread.
    void StartDataLoader(const std::string& dataRoot, const std::string& servicesFolder);
    CDataLoader* GetDataLoader() const { return m_pDataLoader; }
    // The loader's finished count (read under its lock), all data sets once
    // it has finished, none when no loader ran or it was stopped.
    std::optional<int> GetLoaderFinishedCount() const;
    // Stops the loader and its thread (bounded) and deletes them.
    void StopDataLoader();

    // Entry 0 to 3 of the recently used files; empty when there is none.
    std::string GetRecentFile(int index) const;
    // The pilot list's current pilot: another pilot of the list once the
    // current one is deleted, null only when there is no list or no pilot.
    CPilot* GetCurrentPilot() const;
    void SetCurrentPilot(CPilot* pilot);
    IMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    const CQzCommandLineInfo& GetCommandLineInfo() const { return m_cmdInfo; }

private:
    void RegisterThreadMessageHandlers();

    void OnWindsLoaded(WPARAM wParam);
    void OnTFRReceived(WPARAM wParam);
    void OnWindsImported(WPARAM wParam);
    void OnMetarsLoaded(WPARAM wParam);
    void OnDataUpdateReady();
    void OnNavDataLoaded();
    void OnNavDataProgress();
    // Publishes the loader's directory set once (lock held); true when it did.
    bool TakeDirectoryDataSet();
    void OnReceiverError(WPARAM wParam, LPARAM reason);
    void OnTFRFailed();
    void OnDownloadTick();
    void OnDuatsText(UINT message, WPARAM wParam);
    void OnXMProduct(LPARAM lParam);
    void OnShowWebInfo(WPARAM wParam);
    // Once loaded: data the manager finds expired are told of; the user may
    // go to the Updater.
    void WarnOfExpiredData();
    void OnSoftwareDownload();
    // The installer downloaded in this run is here: Update Now starts it.
    void OnSoftwareUpdateReady();
    void OnSubscriptionsCreated(WPARAM wParam);
    // The start-up lookup's record replaces the program's while it is still
    // the account that was looked up.
    void ApplyLookedUpAccount(std::unique_ptr<CUserInfo> lookedUp);
    // Once loaded, the saved account is looked up on a thread of its own.
    void LookUpSavedAccount();
    // Stops the look-up and waits a bounded time for it to end.
    void EndAccountLookup();
    // Unless in the portable layout, an account without e-mail or password
    // is set up when the server answers.
    void RunStartupAccountSetup();
    // The download manager, the update checker and the account record.
    void CreateUpdateObjects(const std::string& dataRoot);
    void DeleteUpdateObjects();

    // After a restore: the document folders, preferences and pilots are
    // read again and the view reopens the last route.
    void OnRestored(const std::string& lastRoute);
    void ReplaceTFRList(const std::string* text);
    // Waits for the TFR thread and deletes it; returns why it failed, if it did.
    std::string EndTFRThread();
    void StartTFRThread();
    void MakeWorkingFolders() const;
    void DeleteWorkingFolders() const;
    // Waits with the bound, keeping the shut-down window (if any) painting.
    bool WaitForThread(CWinThread* thread);
    void PumpClosingWindow();

    std::unique_ptr<CLimitSingleInstance> m_pInstanceGuard;
    std::unique_ptr<CExtractErrorWatch> m_pExtractErrors;
    std::string m_strAccountPath;
    bool m_bLoadingFinished = false;
    bool m_bExpiredDataToAsk = false;
    StartupWindowFactory m_startupWindowFactory;
    std::unique_ptr<IStartupWindow> m_pStartupWindow;
    CTFRDownloadThread* m_pTFRThread = nullptr;
    // The running TFR download is one the pilot waits for (Update TFRs); the
    // one at start-up fails with no more than its status line.
    bool m_bTFRAsked = false;
    // The receiver error last told, to tell a failure posted twice once.
    WPARAM m_lastReceiverError = 0;
    std::time_t m_tTFRDownloaded = 0;
    std::time_t (*m_clock)() = [] { return std::time(nullptr); };
    int m_nAcceleratorsOn = 0;
    std::string m_strSavedAppName;
    CDataLoader* m_pDataLoader = nullptr;
    CWinThread* m_pLoaderThread = nullptr;
    SAccountLookupRun m_accountLookup;

    std::vector<std::string> m_arguments;
    CQzCommandLineInfo m_cmdInfo;
    MainFrameFactory m_mainFrameFactory;
    SDirectoryDataHook m_directoryData;
    std::unique_ptr<IMainFrame> m_pMainFrame;
    std::unique_ptr<CBackupCommands> m_pBackup;   // portable layout only
    std::unique_ptr<CQzAppClosingDlgThread> m_pClosing;
};
