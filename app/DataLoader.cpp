#include "DataLoader.h"

#include "AirportList.h"
#include "InstalledCharts.h"
#include "AirwayList.h"
#include "AppMessages.h"
#include "DataFileAccess.h"
#include "DataFileLog.h"
#include "Exception.h"
#include "HTMLBlockList.h"
#include "IApplication.h"
#include "NDBList.h"
#include "NavInfoData.h"
#include "OBSList.h"
#include "Path.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "SidStarList.h"
#include "TermList.h"
#include "Token.h"
#include "VORList.h"
#include "WPTList.h"
#include "WinThread.h"

#include <exception>

namespace {

// Runs with the loader as its parameter; the thread's exit code is 0.
UINT LoaderThreadProc(void* param)
{
    static_cast<CDataLoader*>(param)->Run();
    return 0;
}

void PostToApp(UINT message)
{
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(message, 0, 0);
}

// The finished count once a row is read, the data sets counted in the
// status window's order: the lists one each; the HTML blocks (16th) are read
// before the charts, which hold the diagrams, raster charts, plates and
// AFD (12th to 15th); the directory is the last.
constexpr int kFinishedAfter[CDataLoader::kRowCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 16, 17};

void LogLoadError(const std::string& what, const std::string& why)
{
    try {
        WriteDebugLog("Data loader: " + what + " not loaded: " + why);
    } catch (const CException&) {
        // Nowhere to tell it.
    }
}

} // namespace

CDataLoader::CDataLoader(const CDataFileAccess* access, std::string dataRoot, std::string servicesFolder)
    : m_pAccess(access), m_strDataRoot(std::move(dataRoot)), m_strServicesFolder(std::move(servicesFolder))
{
}

CDataLoader::~CDataLoader()
{
    for (int row = 0; row < kRowCount; ++row)
        DeleteResult(static_cast<Row>(row), m_results[row]);
}

void CDataLoader::Stop()
{
    CSingleLock* lock = Lock();
    m_bStop = true;
    Unlock(lock);
}

void CDataLoader::SetFirstStageDone()
{
    CSingleLock* lock = Lock();
    m_bFirstStageDone = true;
    Unlock(lock);
}

CObject* CDataLoader::Take(Row row)
{
    CObject* object = m_results[row];
    m_results[row] = nullptr;
    return object;
}

bool CDataLoader::TestStopped()
{
    CSingleLock* lock = Lock();
    const bool stopped = m_bStop;
    Unlock(lock);
    return stopped;
}

void CDataLoader::Run()
{
    // First stage: install pending downloads, which the start-up waits for.
    if (TestStopped())
        return;
    if (m_pendingInstall)
        m_pendingInstall();
    SetFirstStageDone();
    for (;;) {
        CSingleLock* lock = Lock();
        const bool stopped = m_bStop;
        const bool done = m_bFirstStageDone;
        Unlock(lock);
        if (stopped)
            return;
        if (done)
            break;
        Sleep(kFirstStagePollMs);
    }

    // Second stage: each data set in turn, handed over as soon as it is read.
    CBadDataFileRecorder badFiles;
    bool navigationPoints = false;
    std::array<const CObject*, kRowCount> handedOver{};
    for (int row = 0; row < kRowCount; ++row) {
        CObject* object = nullptr;
        try {
            object = Build(static_cast<Row>(row));
            navigationPoints = navigationPoints || HoldsNavigationPoints(static_cast<Row>(row), object);
        } catch (const std::exception& e) {
            // A list that cannot be read stays missing; the others still load.
            LogLoadError("row " + std::to_string(row), e.what());
            badFiles.Add(e.what());
        }
        handedOver[row] = object;
        CSingleLock* lock = Lock();
        m_results[row] = object;
        m_nFinished = kFinishedAfter[row];
        const bool stopped = m_bStop;
        Unlock(lock);
        if (stopped)
            return;
        PostToApp(WM_APP_NAVDATA_PROGRESS);
    }
    // Everything is in the pilot's hands; the first route and the first map
    // find their work done, unless they ask before it is.
    for (int row = 0; row < kRowCount && !TestStopped(); ++row)
        if (handedOver[row])
            Prepare(static_cast<Row>(row), handedOver[row]);
    CSingleLock* lock = Lock();
    m_badFiles = badFiles.GetProblems();
    m_bNavigationPoints = navigationPoints;
    Unlock(lock);
    if (!TestStopped())
        PostToApp(WM_APP_NAVDATA_LOADED);
}

CWinThread* CDataLoader::StartThread()
{
    CWinThread* thread = AfxBeginThread(&LoaderThreadProc, this, 0, 0, CREATE_SUSPENDED);
    if (!thread)
        return nullptr;
    thread->m_bAutoDelete = false;
    thread->ResumeThread();
    return thread;
}

CObject* CDataLoader::Build(Row row) const
{
    const std::string& root = m_strDataRoot;
    switch (row) {
    case Airports:
        return new CAirportList(root, m_pAccess);
    case VORs:
        return new CVORList(root, m_pAccess);
    case NDBs:
        return new CNDBList(root, m_pAccess);
    case Fixes:
        return new CWPTList(root, m_pAccess);
    case Obstacles:
        return new COBSList(root, m_pAccess);
    case Airways:
        return new CAirwayList(root, m_pAccess);
    case Airspace:
        return new CSUASList(root, m_pAccess);
    case TerminalAreas:
        return new CTermList(root, m_pAccess);
    case SIDs:
        return new CSidStarList(root, "sid.dat", m_pAccess);
    case STARs:
        return new CSidStarList(root, "star.dat", m_pAccess);
    case Runways:
        return new CRunwayList(root, false, m_pAccess);
    case HTMLBlocks: {
        // Missing blocks leave an empty list: the directory shows no pages.
        auto* blocks = new CHTMLBlockList;
        try {
            blocks->Load(NativePath(JoinPath(m_strServicesFolder, "Services\\ZuriraZaruv\\")));
        } catch (const std::exception& e) {
            LogLoadError("HTML blocks", e.what());
        }
        return blocks;
    }
    case Charts: {
        // Plates, diagrams, directory books and scanned charts; a set that
        // cannot be read stays empty.
        auto* charts = new CInstalledCharts;
        const bool separator = !root.empty() && (root.back() == '/' || root.back() == '\\');
        charts->Load(separator ? root : root + "/", m_pAccess);
        return charts;
    }
    case Directory:
        return m_buildDirectory ? m_buildDirectory(GetDirectoryFolder()) : nullptr;
    case kRowCount:
        break;
    }
    return nullptr;
}

void CDataLoader::Prepare(Row row, const CObject* object)
try {
    if (row == Airways) {
        if (const auto* airways = dynamic_cast<const CAirwayList*>(object))
            airways->BuildGraph();
    } else if (row == Airports || row == VORs || row == NDBs || row == Fixes) {
        if (const auto* points = dynamic_cast<const CNavInfoData*>(object))
            points->CopyRecordTexts();
    }
} catch (const std::exception& e) {
    // The list was read; it does the work at its first use instead.
    LogLoadError("row " + std::to_string(row) + " preparation", e.what());
}

std::string CDataLoader::GetDirectoryFolder() const
{
    constexpr std::int32_t kDirectoryFileId = 246;
    const std::string catalogueFolder = m_pAccess ? m_pAccess->GetDataFileFolder(kDirectoryFileId) : std::string();
    return JoinPath(m_strDataRoot, catalogueFolder + "US\\FG\\");
}

bool CDataLoader::HoldsNavigationPoints(Row row, const CObject* object)
{
    const bool pointList = row == Airports || row == VORs || row == NDBs || row == Fixes;
    const auto* list = pointList ? dynamic_cast<const CNavInfoData*>(object) : nullptr;
    return list && list->GetRecordCount() > 0;
}

void CDataLoader::DeleteResult(Row row, CObject* object)
{
    if (row == HTMLBlocks && object)
        static_cast<CHTMLBlockList*>(object)->DeleteAll();
    delete object;
}

const char* CDataLoader::GetStatusText(Row row)
{
    switch (row) {
    case Airports:
        return "Loading Airports";
    case VORs:
        return "Loading VORs";
    case NDBs:
        return "Loading NDBs";
    case Fixes:
        return "Loading WPTs";
    case Obstacles:
        return "Loading OBSs";
    case Airways:
        return "Loading Airwayss";
    case Airspace:
        return "Loading Airspace";
    case TerminalAreas:
        return "Loading Terminal Data";
    case SIDs:
        return "Loading SIDs";
    case STARs:
        return "Loading STARs";
    case HTMLBlocks:
        return "Loading Vidavu Verev Data";
    case Runways:
    case Charts:
    case Directory:
    case kRowCount:
        break;
    }
    return nullptr;
}
