#include "QzEngineApp.h"

#include "AccountLookup.h"
#include "AirportList.h"
#include "AirwayList.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "AppMessages.h"
#include "CheckNewSoftware.h"
#include "Cleanup.h"
#include "ConnectionCheck.h"
#include "DataFileAccess.h"
#include "DataLoader.h"
#include "DirInfo.h"
#include "DirectoryLocPrefs.h"
#include "EntireRouteList.h"
#include "Edition.h"
#include "Exception.h"
#include "ExtractErrorWatch.h"
#include "HTMLBlockList.h"
#include "IApplication.h"
#include "LimitSingleInstance.h"
#include "MasterWindList.h"
#include "MissingDataMessage.h"
#include "MetarList.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "InstalledCharts.h"
#include "NotifyCodes.h"
#include "OBSList.h"
#include "Path.h"
#include "PilotList.h"
#include "QzAppClosingDlgThread.h"
#include "ReceiverError.h"
#include "RecentFileList.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "ServerBase.h"
#include "PendingDataCheck.h"
#include "ShunterHandOff.h"
#include "SidStarList.h"
#include "SubscriptionMngr.h"
#include "TFRDownloadThread.h"
#include "TFRList.h"
#include "TermList.h"
#include "ThreadWait.h"
#include "Token.h"
#include "UpdatesGlobals.h"
#include "UserInfo.h"
#include "VORList.h"
#include "WPTList.h"
#include "XercesXMLParser.h"

#include <gd.h>

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <utility>

namespace {

// Every id this application handles, in the order of its message table.
constexpr UINT kHandledMessages[] = {
    WM_APP_WINDS_LOADED,     WM_APP_TFR_RECEIVED,    WM_APP_WINDS_IMPORTED, WM_APP_METARS_LOADED,
    WM_APP_DATA_UPDATE_READY, WM_APP_NAVDATA_LOADED, WM_APP_NAVDATA_PROGRESS, WM_APP_RECEIVER_ERROR,
    WM_APP_TFR_FAILED,       WM_APP_DOWNLOAD_TICK,   WM_APP_DUATS_STATUS,   WM_APP_DUATS_BYTES,
    WM_APP_XM_PRODUCT,       WM_APP_SHOW_WEBINFO,    WM_APP_SOFTWARE_DOWNLOAD, WM_APP_SUBSCRIPTIONS_CREATED,
    WM_APP_ACCOUNT_INFO,     WM_APP_SOFTWARE_UPDATE_READY, WM_APP_ACCOUNT_LOOKED_UP, WM_APP_WINDS_FAILED,
    WM_APP_DATA_UPDATE_FAILED,
};

// The data-file ids whose download folders are working space only.
constexpr int kNavDataFileId = 1;
constexpr int kTerrainFileId = 134;

// The download manager's catalogue document, below the data root.
constexpr const char* kSubscriptionCatalogue = "SubscriptionData.xml";

// The global that takes a loader row's object.
CObject* InstalledObject(CDataLoader::Row row)
{
    switch (row) {
    case CDataLoader::Airports:
        return theAirportList.load();
    case CDataLoader::VORs:
        return theVORList.load();
    case CDataLoader::NDBs:
        return theNDBList.load();
    case CDataLoader::Fixes:
        return theWPTList.load();
    case CDataLoader::Obstacles:
        return theOBSList.load();
    case CDataLoader::Airways:
        return theAirwayList.load();
    case CDataLoader::Airspace:
        return theSUASList.load();
    case CDataLoader::TerminalAreas:
        return theTermList.load();
    case CDataLoader::SIDs:
        return theSIDList.load();
    case CDataLoader::STARs:
        return theSTARList.load();
    case CDataLoader::Runways:
        return theRunwayList.load();
    case CDataLoader::HTMLBlocks:
        return g_pHTMLBlocks;
    case CDataLoader::Charts:
        return theInstalledCharts;
    case CDataLoader::Directory:   // the application's hook holds it
    case CDataLoader::kRowCount:
        break;
    }
    return nullptr;
}

void Install(CDataLoader::Row row, CObject* object)
{
    switch (row) {
    case CDataLoader::Airports:
        theAirportList = static_cast<CAirportList*>(object);
        break;
    case CDataLoader::VORs:
        theVORList = static_cast<CVORList*>(object);
        break;
    case CDataLoader::NDBs:
        theNDBList = static_cast<CNDBList*>(object);
        break;
    case CDataLoader::Fixes:
        theWPTList = static_cast<CWPTList*>(object);
        break;
    case CDataLoader::Obstacles:
        theOBSList = static_cast<COBSList*>(object);
        break;
    case CDataLoader::Airways:
        theAirwayList = static_cast<CAirwayList*>(object);
        break;
    case CDataLoader::Airspace:
        theSUASList = static_cast<CSUASList*>(object);
        break;
    case CDataLoader::TerminalAreas:
        theTermList = static_cast<CTermList*>(object);
        break;
    case CDataLoader::SIDs:
        theSIDList = static_cast<CSidStarList*>(object);
        break;
    case CDataLoader::STARs:
        theSTARList = static_cast<CSidStarList*>(object);
        break;
    case CDataLoader::Runways:
        theRunwayList = static_cast<CRunwayList*>(object);
        break;
    case CDataLoader::HTMLBlocks:
        g_pHTMLBlocks = static_cast<CHTMLBlockList*>(object);
        break;
    case CDataLoader::Charts:
        // The rows before it have put the airport list in place.
        theInstalledCharts = static_cast<CInstalledCharts*>(object);
        theInstalledCharts->Publish();
        break;
    case CDataLoader::Directory:
    case CDataLoader::kRowCount:
        break;
    }
}

// The text of the first data set still awaited, null when none is.
const char* AwaitedStatusText()
{
    for (int row = 0; row < CDataLoader::kRowCount; ++row) {
        const auto r = static_cast<CDataLoader::Row>(row);
        const char* text = CDataLoader::GetStatusText(r);
        if (text && !InstalledObject(r))
            return text;
    }
    return nullptr;
}

void LogLine(const std::string& text)
{
    try {
        WriteDebugLog(text);
    } catch (const CException&) {
        // The log is a help, never a reason to fail.
    }
}

// A downloaded updater waits as "Updater.000" in the current folder until
// the next start puts it in place of "Updater.exe".
void SwapUpdater()
{
    std::error_code ignored;
    if (!std::filesystem::exists("Updater.000", ignored))
        return;
    std::filesystem::remove("Updater.exe", ignored);
    std::filesystem::rename("Updater.000", "Updater.exe", ignored);
}

// Said before anything saves the preferences, which would write defaults
// over the damaged file.
void TellOfDamagedPrefs(const CAllPrefs& prefs)
{
    if (prefs.GetLoadResult() != CAllPrefs::LoadResult::Damaged)
        return;
    const std::string& copy = prefs.GetDamagedCopyPath();
    if (copy.empty())
        AfxMessageBox("The preferences file " + prefs.GetPrefsPath() +
                      " could not be read and no copy of it could be kept. The program starts with default "
                      "preferences, which replace the file when a setting is changed.");
    else
        AfxMessageBox("The preferences file " + prefs.GetPrefsPath() +
                      " could not be read. It was kept as " + copy + "; the program starts with default preferences.");
}

} // namespace

CQzEngineApp::CQzEngineApp()
{
    RegisterThreadMessageHandlers();
}

CQzEngineApp::~CQzEngineApp()
{
    // A start-up that never reached ExitInstance (tests) may have one running.
    EndAccountLookup();
}

void CQzEngineApp::RegisterThreadMessageHandlers()
{
    SetThreadMessageHandler(WM_APP_WINDS_LOADED, [this](WPARAM w, LPARAM) { OnWindsLoaded(w); });
    SetThreadMessageHandler(WM_APP_TFR_RECEIVED, [this](WPARAM w, LPARAM) { OnTFRReceived(w); });
    SetThreadMessageHandler(WM_APP_WINDS_IMPORTED, [this](WPARAM w, LPARAM) { OnWindsImported(w); });
    SetThreadMessageHandler(WM_APP_WINDS_FAILED, [this](WPARAM, LPARAM) { Notify(NOTIFY_WINDS_FAILED, nullptr); });
    SetThreadMessageHandler(WM_APP_METARS_LOADED, [this](WPARAM w, LPARAM) { OnMetarsLoaded(w); });
    SetThreadMessageHandler(WM_APP_DATA_UPDATE_READY, [this](WPARAM, LPARAM) { OnDataUpdateReady(); });
    SetThreadMessageHandler(WM_APP_DATA_UPDATE_FAILED, [](WPARAM w, LPARAM) {
        AfxMessageBox(*TakePayload<std::string>(w), MB_OK | MB_ICONWARNING);
    });
    SetThreadMessageHandler(WM_APP_NAVDATA_LOADED, [this](WPARAM, LPARAM) { OnNavDataLoaded(); });
    SetThreadMessageHandler(WM_APP_NAVDATA_PROGRESS, [this](WPARAM, LPARAM) { OnNavDataProgress(); });
    SetThreadMessageHandler(WM_APP_RECEIVER_ERROR, [this](WPARAM w, LPARAM l) { OnReceiverError(w, l); });
    SetThreadMessageHandler(WM_APP_TFR_FAILED, [this](WPARAM, LPARAM) { OnTFRFailed(); });
    SetThreadMessageHandler(WM_APP_DOWNLOAD_TICK, [this](WPARAM, LPARAM) { OnDownloadTick(); });
    SetThreadMessageHandler(WM_APP_DUATS_STATUS,
                            [this](WPARAM w, LPARAM) { OnDuatsText(WM_APP_DUATS_STATUS, w); });
    SetThreadMessageHandler(WM_APP_DUATS_BYTES, [this](WPARAM w, LPARAM) { OnDuatsText(WM_APP_DUATS_BYTES, w); });
    SetThreadMessageHandler(WM_APP_XM_PRODUCT, [this](WPARAM, LPARAM l) { OnXMProduct(l); });
    SetThreadMessageHandler(WM_APP_SHOW_WEBINFO, [this](WPARAM w, LPARAM) { OnShowWebInfo(w); });
    SetThreadMessageHandler(WM_APP_SOFTWARE_DOWNLOAD, [this](WPARAM, LPARAM) { OnSoftwareDownload(); });
    SetThreadMessageHandler(WM_APP_SUBSCRIPTIONS_CREATED, [this](WPARAM w, LPARAM) { OnSubscriptionsCreated(w); });
    SetThreadMessageHandler(WM_APP_SOFTWARE_UPDATE_READY, [this](WPARAM, LPARAM) { OnSoftwareUpdateReady(); });
    SetThreadMessageHandler(WM_APP_ACCOUNT_LOOKED_UP,
                            [this](WPARAM w, LPARAM) { ApplyLookedUpAccount(TakePayload<CUserInfo>(w)); });
    SetThreadMessageHandler(WM_APP_ACCOUNT_INFO, [this](WPARAM, LPARAM) {
        if (m_pMainFrame)
            m_pMainFrame->OpenAccountSetup();
    });
}

bool CQzEngineApp::InitInstance()
{
    m_pInstanceGuard = std::make_unique<CLimitSingleInstance>(kInstanceName);
    if (m_pInstanceGuard->IsAnotherInstanceRunning()) {
        AfxMessageBox(kAlreadyRunning);
        return false;
    }
    if (!InitCommon("QzEngine"))
        return false;
    SetRegistryKey(kRegistryKey);
    if (g_pAppPaths->IsPortable())
        CBackupCommands::FinishInterruptedJobs(CBackupCommands::PortableFolders(*g_pAppPaths));

    theAllPrefs = new CAllPrefs(1, *g_pAppPaths, GetProfile());
    TellOfDamagedPrefs(*theAllPrefs);
    g_pAppPaths->SetFromPrefs(*theAllPrefs->GetDirectoryLocPrefs());
    MakeWorkingFolders();
    CShunterHandOff handOff(*GetProfile(), g_pAppPaths->GetAppPath());
    if (handOff.RunFolderMove(*g_pAppPaths)) {
        // Shunter sets a group of folders it could not move back to its old
        // root in the preferences, and a move cut short leaves them whole at
        // the recorded roots: this run works where the files are.
        delete theAllPrefs;
        theAllPrefs = new CAllPrefs(1, *g_pAppPaths, GetProfile());
        g_pAppPaths->SetFromPrefs(*theAllPrefs->GetDirectoryLocPrefs());
        handOff.UseRecordedRootsWhileUnmoved(*g_pAppPaths);
        MakeWorkingFolders();
    }

    const std::string programFolder = g_pAppPaths->GetAppPath();
    const std::string dataRoot = g_pAppPaths->GetDataPath();
    SetDebugLogPath(NativePath(JoinPath(g_pAppPaths->GetWorkPath(), "QzLog.txt")));
    SwapUpdater();
    m_cmdInfo.ParseCommandLine(m_arguments);
    // Read before any thread that asks the server starts.
    LoadServerBase(*GetProfile());
    if (m_startupWindowFactory) {
        m_pStartupWindow = m_startupWindowFactory(programFolder, dataRoot);
        if (m_pStartupWindow && !m_pStartupWindow->ShowLicenseAgreement(false))
            return false;
    }

    const std::string services = GetServicesFolder(programFolder, dataRoot);
    theDataFileAccess = new CDataFileAccess(services);

    const bool portable = g_pAppPaths->IsPortable();
    g_nEdition = FixEdition(m_cmdInfo.m_nProduct, portable);
    StartDataLoader(dataRoot, services);

    m_strSavedAppName = GetAppName();
    SetAppName(GetEditionInfo(g_nEdition, portable).title);

    CreateUpdateObjects(dataRoot);
    StartTFRThread();
    CreateGlobalObjects(programFolder, dataRoot, g_pAppPaths->GetDocumentPath(), theAllPrefs, GetProfile());
    g_pPilots->GetStartUpPilot(*GetProfile());
    if (portable) {
        m_pBackup = std::make_unique<CBackupCommands>(
            CBackupCommands::PortableFolders(*g_pAppPaths),
            [this](const std::string& lastRoute) { OnRestored(lastRoute); });
    }

    // The loader thread waits for the pending-data question, asked on this
    // thread, so the event loop keeps turning while the first stage runs.
    while (m_pDataLoader && m_pLoaderThread) {
        CSingleLock* lock = m_pDataLoader->Lock();
        const bool done = m_pDataLoader->IsFirstStageDone();
        m_pDataLoader->Unlock(lock);
        if (done)
            break;
        QCoreApplication::processEvents();
        Sleep(CDataLoader::kFirstStagePollMs);
    }
    // After the pending-data question, so that the two never stand over each other.
    RunStartupAccountSetup();

    if (m_mainFrameFactory)
        m_pMainFrame = m_mainFrameFactory(*this);
    if (!m_pMainFrame)
        return false;
    SetFrameNotifyReceiver(m_pMainFrame.get());
    const CCleanup cleanup(g_pAppPaths->GetWorkPath(), *theAllPrefs->GetDuatsPrefs());
    cleanup.DeleteOldBriefings();
    cleanup.DeleteOldWeatherCharts();
    m_pMainFrame->ShowMaximized();
    m_nAcceleratorsOn = 1;
    Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    // The route named at start was read before the map existed to show it.
    if (!GetCommandLineInfo().m_strFileName.empty())
        Notify(NOTIFY_SHOW_ROUTE, nullptr);
    if (m_pStartupWindow)
        m_pStartupWindow->DestroyWindow();
    // Asked from the event loop, over the window the pilot sees.
    if (std::exchange(m_bExpiredDataToAsk, false))
        QTimer::singleShot(0, [this] { WarnOfExpiredData(); });
    return true;
}

void CQzEngineApp::RunStartupAccountSetup()
{
    if (!m_pStartupWindow || !g_pUserInfo || g_pAppPaths->IsPortable())
        return;
    if (!g_pUserInfo->m_strEmail.empty() && !g_pUserInfo->m_strPassword.empty())
        return;
    // Asks nothing while the server address is unset.
    if (!CheckConnectionKeepingWindowsAlive())
        return;
    CUserInfo& record = *g_pUserInfo;
    const std::string path = m_strAccountPath;
    m_pStartupWindow->RunAccountSetup(record, [&record, path] { return record.Save(path); });
}

int CQzEngineApp::ExitInstance()
{
    // Messages posted from here on are lost, their payloads freed.
    for (const UINT message : kHandledMessages)
        SetThreadMessageHandler(message, nullptr);
    SetFrameNotifyReceiver(nullptr);
    m_pMainFrame.reset();
    m_pStartupWindow.reset();

    m_pClosing = std::make_unique<CQzAppClosingDlgThread>(kClosingText, nullptr);
    // Nobody waits for the TFRs any more; a silent server would hold the quit.
    if (m_pTFRThread)
        m_pTFRThread->Stop();
    EndAccountLookup();
    const bool loaderStopped = [this] {
        StopDataLoader();
        return m_pDataLoader == nullptr;
    }();

    DeleteUpdateObjects();
    if (g_pAppPaths && theDataFileAccess)
        DeleteWorkingFolders();
    // A loader left running still reads through the data-file access.
    if (loaderStopped) {
        delete theDataFileAccess;
        theDataFileAccess = nullptr;
    }
    if (!m_strSavedAppName.empty())
        SetAppName(m_strSavedAppName);
    EndTFRThread();

    if (loaderStopped) {
        // The windows that showed its airports are gone.
        if (m_directoryData.IsSet())
            m_directoryData.release();
        DeleteGlobalObjects();
    }
    gdFontCacheShutdown();
    m_pInstanceGuard.reset();
    m_pClosing.reset();
    return CQzApp::ExitInstance();
}

bool CQzEngineApp::WaitForThread(CWinThread* thread)
{
    return WaitForThreadEnd(thread, kThreadEndBound, [this] { PumpClosingWindow(); });
}

void CQzEngineApp::PumpClosingWindow()
{
    if (m_pClosing)
        m_pClosing->Pump();
}

void CQzEngineApp::StartDataLoader(const std::string& dataRoot, const std::string& servicesFolder)
{
    m_pDataLoader = new CDataLoader(theDataFileAccess, dataRoot, servicesFolder);
    if (m_directoryData.IsSet())
        m_pDataLoader->SetDirectoryBuilder(m_directoryData.build);
    CRegistryProfile* profile = GetProfile();
    const std::string programFolder = g_pAppPaths ? g_pAppPaths->GetAppPath() : std::string();
    if (profile) {
        // The start-up window outlives the first stage, which the main thread waits for.
        IStartupWindow* startupWindow = m_pStartupWindow.get();
        m_pDataLoader->SetPendingInstall([profile, programFolder, dataRoot, startupWindow] {
            // The download manager, handed to the main thread with its list built.
            auto manager = std::make_unique<CSubscriptionMngr>(dataRoot, theDataFileAccess);
            manager->BuildItemList();
            // Asked over the start-up window; the main thread keeps its events turning meanwhile.
            CPendingDataCheck pending(*manager, [startupWindow] {
                return startupWindow && startupWindow->AskToInstallPendingData();
            });
            CShunterHandOff(*profile, programFolder).RunPendingInstall(&pending);
            // Only a catalogue that is there is read: the start writes nothing into the data root.
            const std::string catalogue = dataRoot + kSubscriptionCatalogue;
            std::error_code ignored;
            if (std::filesystem::exists(NativePath(catalogue), ignored))
                manager->LoadCatalog(catalogue);
            if (IApplication* app = AfxGetApp())
                app->PostThreadMessage(WM_APP_SUBSCRIPTIONS_CREATED, std::move(manager));
        });
    }
    if (g_pAppPaths)
        m_strAccountPath = JoinPath(g_pAppPaths->GetSettingsPath(), CUserInfo::kFileName);
    m_pLoaderThread = m_pDataLoader->StartThread();
}

void CQzEngineApp::LookUpSavedAccount()
{
    if (m_strAccountPath.empty() || m_accountLookup.thread)
        return;
    // The look-up's own copy of the saved record: the program's belongs to the main thread.
    m_accountLookup = StartAccountLookup([accountPath = m_strAccountPath](const std::atomic<bool>& stop) {
        return ::LookUpSavedAccount(accountPath, stop);
    });
}

void CQzEngineApp::EndAccountLookup()
{
    if (!m_accountLookup.thread)
        return;
    if (!StopAccountLookup(m_accountLookup, kThreadEndBound, [this] { PumpClosingWindow(); })) {
        // Left to the end of the process: the thread owns all it reads.
        LogLine("The account look-up did not end in time; shutting down without it.");
        m_accountLookup = {};
    }
}

std::optional<int> CQzEngineApp::GetLoaderFinishedCount() const
{
    if (!m_pDataLoader)
        return m_bLoadingFinished ? std::optional<int>(CDataLoader::kDataSetCount) : std::nullopt;
    CSingleLock* lock = m_pDataLoader->Lock();
    const int finished = m_pDataLoader->GetFinishedCount();
    m_pDataLoader->Unlock(lock);
    return finished;
}

void CQzEngineApp::StopDataLoader()
{
    if (m_pDataLoader) {
        m_pDataLoader->Stop();
        if (!WaitForThread(m_pLoaderThread)) {
            // Left to the end of the process: deleting either now would pull
            // the loader's data from under its thread.
            LogLine("The data loader did not stop in time; shutting down without it.");
            m_pLoaderThread = nullptr;
            return;
        }
        delete m_pDataLoader;
        m_pDataLoader = nullptr;
    }
    if (m_pLoaderThread && WaitForThread(m_pLoaderThread)) {
        delete m_pLoaderThread;
        m_pLoaderThread = nullptr;
    }
}

void CQzEngineApp::StartTFRThread()
{
    auto* thread = new CTFRDownloadThread;
    if (!thread->CreateThread(CREATE_SUSPENDED)) {
        delete thread;
        return;
    }
    m_pTFRThread = thread;
    m_pTFRThread->ResumeThread();
}

std::string CQzEngineApp::EndTFRThread()
{
    m_bTFRAsked = false;
    if (!m_pTFRThread)
        return {};
    std::string failure;
    if (WaitForThread(m_pTFRThread)) {
        failure = m_pTFRThread->GetFailure();
        delete m_pTFRThread;
    } else {
        LogLine("The TFR download did not end in time; shutting down without it.");
    }
    m_pTFRThread = nullptr;
    return failure;
}

void CQzEngineApp::MakeWorkingFolders() const
{
    const std::string settings = g_pAppPaths->GetSettingsPath();
    const std::string documents = g_pAppPaths->GetDocumentPath();
    const std::string work = g_pAppPaths->GetWorkPath();
    std::vector<std::string> folders{JoinPath(settings, "Local")};
    for (const char* name : {"FlightPlans", "Reports", "Tracks", "Preview", "Aircraft"})
        folders.push_back(JoinPath(documents, name));
    for (const char* name : {"WeatherBriefings", "WeatherCharts", "TempWX"})
        folders.push_back(JoinPath(work, name));
    for (const std::string& folder : folders) {
        std::error_code ignored;
        std::filesystem::create_directories(NativePath(folder), ignored);
    }
}

void CQzEngineApp::DeleteWorkingFolders() const
{
    const std::string data = g_pAppPaths->GetDataPath();
    for (const int fileId : {kNavDataFileId, kTerrainFileId}) {
        // Without a catalogue folder the whole download folder would be
        // named: leave it alone rather than remove more than the working space.
        const std::string folder = theDataFileAccess->GetDataFileFolder(fileId);
        if (!folder.empty())
            DeleteDirectory(NativePath(JoinPath(data, "Download\\" + folder)), false);
    }
    DeleteDirectory(NativePath(JoinPath(data, "Pending\\")), true);
}

std::string CQzEngineApp::GetRecentFile(int index) const
{
    return CRecentFileList(GetProfile()).GetFile(index);
}

bool CQzEngineApp::HasCommand(UINT id) const
{
    return id == kUpdateTFRsCommand || (m_pBackup && m_pBackup->HasCommand(id));
}

bool CQzEngineApp::OnCommand(UINT id)
{
    if (m_pBackup && m_pBackup->OnCommand(id))
        return true;
    if (id != kUpdateTFRsCommand)
        return false;
    // A download already running answers the pilot just as well.
    if (!m_pTFRThread)
        StartTFRThread();
    m_bTFRAsked = m_pTFRThread != nullptr;
    return true;
}

void CQzEngineApp::OnRestored(const std::string& lastRoute)
{
    MakeWorkingFolders();
    if (theAllPrefs)
        theAllPrefs->Load();
    if (g_pPilots) {
        // The list object stays: the Preferences dialog's pilot page keeps it.
        CPilotList restored(GetUserFilesFolder(g_pAppPaths->GetDataPath()));
        g_pPilots->DeleteAll();
        for (int i = 0; i < restored.GetSize(); ++i)
            g_pPilots->Add(restored.GetAt(i));
        restored.RemoveAll();
        g_pPilots->GetStartUpPilot(*GetProfile());
    }
    std::string path = lastRoute;
    Notify(NOTIFY_RESTORE_FINISHED, &path);
}

CPilot* CQzEngineApp::GetCurrentPilot() const
{
    return g_pPilots ? g_pPilots->GetCurrent() : nullptr;
}

void CQzEngineApp::SetCurrentPilot(CPilot* pilot)
{
    if (g_pPilots)
        g_pPilots->SetCurrent(pilot);
}

int CQzEngineApp::OnAppNotify(int code, void* data)
{
    if (code == NOTIFY_TFR_TEXT)
        ReplaceTFRList(static_cast<const std::string*>(data));
    return 0;
}

void CQzEngineApp::ReplaceTFRList(const std::string* text)
{
    auto* parser = new CXercesXMLParser;
    if (text)
        parser->SetDoc(*text);
    auto* list = new CTFRList;
    list->ReadXml(parser);
    {
        const std::lock_guard<std::mutex> guard(TFRListMutex());
        if (g_pTFRList) {
            g_pTFRList->DeleteAll();
            delete g_pTFRList;
        }
        g_pTFRList = list;
    }
    Notify(NOTIFY_NAVDATA_CHANGED, nullptr);
}

void CQzEngineApp::OnWindsLoaded(WPARAM wParam)
{
    std::unique_ptr<CMasterWindList> winds = TakePayload<CMasterWindList>(wParam);
    if (g_pWinds) {
        g_pWinds->DeleteAll();
        delete g_pWinds;
    }
    g_pWinds = winds.release();
    Notify(NOTIFY_WINDS_OKAY, nullptr);
    Notify(NOTIFY_WINDS_REPLACED, nullptr);
}

void CQzEngineApp::OnTFRReceived(WPARAM wParam)
{
    // The text stays the TFR thread's, which lives until it is deleted below.
    auto* text = reinterpret_cast<std::string*>(wParam);
    m_tTFRDownloaded = m_clock();
    g_bTFRFailed = false;
    Notify(NOTIFY_TFR_TEXT, text);
    Notify(NOTIFY_MAPS_REDRAW, nullptr);
    EndTFRThread();
}

void CQzEngineApp::OnWindsImported(WPARAM wParam)
{
    int count = static_cast<int>(wParam);
    Notify(NOTIFY_WINDS_IMPORTED, &count);
}

void CQzEngineApp::OnMetarsLoaded(WPARAM wParam)
{
    std::unique_ptr<CMetarList> metars = TakePayload<CMetarList>(wParam);
    if (g_pMetars) {
        g_pMetars->DeleteAll();
        delete g_pMetars;
    }
    g_pMetars = metars.release();
    Notify(NOTIFY_METARS_REPLACED, nullptr);
}

void CQzEngineApp::OnDataUpdateReady()
{
    AfxMessageBox(kDataUpdateReady);
}

void CQzEngineApp::OnNavDataProgress()
{
    if (!m_pDataLoader)
        return;
    CSingleLock* lock = m_pDataLoader->Lock();
    if (m_pDataLoader->IsStopped()) {
        m_pDataLoader->Unlock(lock);
        return;
    }
    bool airwaysTaken = false;
    const bool directoryTaken = TakeDirectoryDataSet();
    for (int row = 0; row < CDataLoader::kRowCount; ++row) {
        const auto r = static_cast<CDataLoader::Row>(row);
        if (r == CDataLoader::Directory || InstalledObject(r))
            continue;
        CObject* object = m_pDataLoader->Take(r);
        if (!object)
            continue;
        Install(r, object);
        if (r == CDataLoader::VORs)
            Notify(NOTIFY_VOR_LIST_LOADED, nullptr);
        if (r == CDataLoader::Charts) {
            Notify(NOTIFY_PLATES_LOADED, nullptr);
            Notify(NOTIFY_RASTER_CHARTS_LOADED, nullptr);
            Notify(NOTIFY_DIRECTORY_BOOKS_LOADED, nullptr);
        }
        airwaysTaken |= r == CDataLoader::Airways;
    }
    m_pDataLoader->Unlock(lock);

    // A trip opened before the airways arrived has legs without their airway names.
    if (airwaysTaken && g_pRoute) {
        g_pRoute->AssignAirways();
        Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    }

    if (directoryTaken)
        Notify(NOTIFY_DIRECTORY_DATA_LOADED, nullptr);
    Notify(NOTIFY_MAPS_REDRAW, nullptr);
    if (const char* awaited = AwaitedStatusText()) {
        std::string text = awaited;
        Notify(NOTIFY_STARTUP_STATUS, &text);
    }
}

bool CQzEngineApp::TakeDirectoryDataSet()
{
    if (!m_directoryData.IsSet() || m_directoryData.published())
        return false;
    CObject* set = m_pDataLoader->Take(CDataLoader::Directory);
    if (set)
        m_directoryData.publish(set);
    return set != nullptr;
}

void CQzEngineApp::OnNavDataLoaded()
{
    m_bLoadingFinished = true;
    std::string ready = kReady;
    Notify(NOTIFY_STARTUP_STATUS, &ready);
    WarnOfExpiredData();
    std::string missingData;
    if (m_pDataLoader) {
        CSingleLock* lock = m_pDataLoader->Lock();
        missingData = MissingDataMessage(m_pDataLoader->GetDataRoot(), m_pDataLoader->HasNavigationPoints(),
                                         m_pDataLoader->GetBadFiles());
        m_pDataLoader->Unlock(lock);
    }
    if (m_pDataLoader && WaitForThread(m_pLoaderThread)) {
        delete m_pDataLoader;
        m_pDataLoader = nullptr;
        delete m_pLoaderThread;
        m_pLoaderThread = nullptr;
    }
    Notify(NOTIFY_LOADER_MAPS_DONE, nullptr);
    Notify(NOTIFY_LOADING_FINISHED, nullptr);
    // Its answer is applied when it comes; a slow server holds nothing back.
    LookUpSavedAccount();
    if (!missingData.empty())
        AfxMessageBox(missingData);
}

void CQzEngineApp::WarnOfExpiredData()
{
    if (!g_pSubscriptions || g_pSubscriptions->IsDataCurrent())
        return;
    if (g_pAppPaths && g_pAppPaths->IsPortable())
        AfxMessageBox(kPortableDataOutOfDate, MB_ICONWARNING);
    else if (!m_pMainFrame)
        m_bExpiredDataToAsk = true;   // the data loaded while the main window was made: asked once it shows
    else if (m_pMainFrame->AskToViewExpiredData())
        Notify(NOTIFY_SHOW_EXPIRED_DATA, nullptr);
}

void CQzEngineApp::OnReceiverError(WPARAM wParam, LPARAM reason)
{
    // A serial port that could not be set up is one failure, posted as the
    // failed step and then as no connection: the pilot gets one box for it.
    const bool toldAlready = FollowsSetUpFailure(m_lastReceiverError, wParam);
    m_lastReceiverError = toldAlready ? 0 : wParam;
    if (!toldAlready)
        AfxMessageBox(GetReceiverErrorText(wParam, reason));
}

void CQzEngineApp::OnTFRFailed()
{
    g_bTFRFailed = true;
    Notify(NOTIFY_TFR_FAILED, nullptr);
    const bool asked = m_bTFRAsked;
    const std::string failure = EndTFRThread();
    if (asked)
        AfxMessageBox("The TFRs could not be updated: " + (failure.empty() ? std::string("the download failed") : failure) +
                          ".\nThe map keeps the TFRs it had.",
                      MB_ICONWARNING);
}

void CQzEngineApp::OnDownloadTick()
{
    Notify(NOTIFY_DOWNLOAD_TICK, nullptr);
    if (g_pSubscriptions && m_pExtractErrors && m_pExtractErrors->HasNewError(g_pSubscriptions->GetItems()))
        AfxMessageBox(CExtractErrorWatch::kMessage, MB_ICONERROR);
}

void CQzEngineApp::OnSubscriptionsCreated(WPARAM wParam)
{
    std::unique_ptr<CSubscriptionMngr> manager = TakePayload<CSubscriptionMngr>(wParam);
    if (!manager || g_pSubscriptions)
        return;
    g_pSubscriptions = manager.release();
    Notify(NOTIFY_DOWNLOAD_TICK, nullptr);
}

void CQzEngineApp::ApplyLookedUpAccount(std::unique_ptr<CUserInfo> lookedUp)
{
    if (!lookedUp || !g_pUserInfo || lookedUp->m_strEmail != g_pUserInfo->m_strEmail
        || lookedUp->m_strPassword != g_pUserInfo->m_strPassword)
        return;
    *g_pUserInfo = *lookedUp;
    g_pUserInfo->Save(m_strAccountPath);
}

void CQzEngineApp::CreateUpdateObjects(const std::string& dataRoot)
{
    m_pExtractErrors = std::make_unique<CExtractErrorWatch>();
    // Nothing is asked of a server that is not configured.
    if (IsServerBaseSet())
        g_pSoftwareCheck = new CCheckNewSoftware(dataRoot, theServerBase);
    g_pUserInfo = new CUserInfo;
    m_strAccountPath = JoinPath(g_pAppPaths->GetSettingsPath(), CUserInfo::kFileName);
    g_pUserInfo->Load(m_strAccountPath);
}

void CQzEngineApp::DeleteUpdateObjects()
{
    delete g_pSoftwareCheck;
    g_pSoftwareCheck = nullptr;
    // The manager's threads read through the data-file access: it goes first.
    delete g_pSubscriptions;
    g_pSubscriptions = nullptr;
    delete g_pUserInfo;
    g_pUserInfo = nullptr;
}

void CQzEngineApp::OnDuatsText(UINT message, WPARAM wParam)
{
    // The text is this handler's and goes when it returns; the frame copies it.
    const std::unique_ptr<std::string> text = TakePayload<std::string>(wParam);
    if (m_pMainFrame && text)
        m_pMainFrame->ShowDuatsText(message, *text);
}

void CQzEngineApp::OnXMProduct(LPARAM lParam)
{
    Notify(static_cast<int>(lParam), nullptr);
}

void CQzEngineApp::OnShowWebInfo(WPARAM wParam)
{
    Notify(NOTIFY_SHOW_WEB_PANEL, reinterpret_cast<void*>(wParam));
}

void CQzEngineApp::OnSoftwareDownload()
{
    Notify(NOTIFY_SHOW_UPDATER, nullptr);
}

void CQzEngineApp::OnSoftwareUpdateReady()
{
    WriteProfileInt(kSettingsSection, "UpdateReady", 1);
    if (!m_pMainFrame || !m_pMainFrame->AskToInstallUpdate())
        return;
    WriteProfileInt(kSettingsSection, "InstallIt", 1);
    // The checked installer starts and the program closes for it.
    if (g_pSoftwareCheck)
        g_pSoftwareCheck->InstallNow();
}
