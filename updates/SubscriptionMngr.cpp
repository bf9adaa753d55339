/*
 * Moves data packages from a catalogue's offer to an installed state. Each item in the working
 * list carries a status, and a background thread repeatedly steps the items, starts the worker
 * that fits a status (download, copy or extraction) and lets the worker's new status decide the
 * next step. Commands such as queueing or taking from a disk mostly change statuses and then wake
 * that thread. Installation is the exception: it runs on the caller's thread. The manager's lock
 * covers each pass, so commands that take it see an item either before or after a step, and
 * workers must have ended before items are deleted.
 */
#include "SubscriptionMngr.h"

#include "AppMessages.h"
#include "AtomicFile.h"
#include "CoreThread.h"
#include "DataFileAccess.h"
#include "DataFileLog.h"
#include "DownloadServer.h"
#include "File.h"
#include "FileMaster.h"
#include "IApplication.h"
#include "ItemStatus.h"
#include "PackageExtraction.h"
#include "PartDownload.h"
#include "Path.h"
#include "PendingInstall.h"
#include "SubscriptionItem.h"
#include "SubscriptionProduct.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace ItemStatus;

namespace {

// BuildItemList passes over this id even when the data catalogue gives it a package name.
constexpr int kExcludedFileId = 401;
// Compared with m_nFileType; GetSoftwareInstallerPath looks at items of this type alone.
constexpr int kSoftwareInstaller = 2;
// Longest single sleep of the polling loops. A stop request is noticed after about one slice
// instead of after a whole cycle.
constexpr auto kWaitSlice = std::chrono::milliseconds(50);

// An item on its way in: fetched, copied or unpacked right now, waiting
// for the next of those steps, or unpacked and waiting to be installed.
// Queueing it again would fetch it a second time beside itself.
bool IsUnderWay(int status)
{
    // kDownloadPending is absent: an item waiting for its first step may be queued again, which
    // merely sets the same status. Callers that must leave such an item alone, like
    // TakeFromUpdateDisk, test for it themselves.
    switch (status) {
    case kDownloadingQueued: case kDownloaded: case kExtracting: case kOnMediaDisk: case kMergingDownload:
    case kOnLocalDisk: case kExtractPending: case kDownloadRequested: case kDownloading: case kCopying:
    case kUpdateReady:
        return true;
    default:
        return false;
    }
}

// Given to the media-copy thread, which frees it.
struct SMediaCopyJob {
    // Not owned: the item belongs to the working list. It stays valid during the copy because both
    // the destructor and BuildItemList wait for the media thread before they delete items.
    CSubscriptionItem* item;
    std::string source;   // Linux paths
    std::string target;
    std::int64_t size;    // the catalogue's, when it gives one (above 0)
    std::string checksum;
};

// Copies the package from the update disk beside its place in the download
// folder and puts it there only once it is whole and is the package the
// catalogue offers; what is wrong with it otherwise, for the pilot.
std::string CopyFromUpdateDisk(const SMediaCopyJob& job)
{
    CFile source(job.source, CFile::modeRead | CFile::modeDiskPath);
    CAtomicFile copy(job.target, CFile::modeWrite | CFile::modeDiskPath);
    std::vector<char> buffer(1 << 20);
    // Reads pieces of up to 1 MiB (1 << 20 bytes) until a read returns 0. Writing got bytes and
    // not the buffer's size keeps a short last piece from dragging along bytes of the piece before
    // it.
    for (unsigned got; (got = source.Read(buffer.data(), static_cast<unsigned>(buffer.size()))) > 0;)
        copy.Write(buffer.data(), got);
    // Sealed before the check, because PackageProblem opens the temporary file by its path and has
    // to find all the bytes there.
    copy.Seal();
    // Without a size above 0 there is nothing to compare with, so a copy that ran to its end is
    // accepted as it is.
    if (job.size > 0) {
        const std::string problem = CPartDownload::PackageProblem(copy.GetTemporaryPath(), job.size, job.checksum);
        if (!problem.empty())
            return "the package on the update disk is not the one the catalogue offers (" + problem + ")";
    }
    // Reached only when no problem was found. The early return above leaves the target name
    // unused, so a later look at the download folder does not take a wrong package for a finished
    // one.
    copy.Commit();
    return {};
}

// What the pilot is told of the downloads of a round that failed, one line
// each: those lost, then those kept until there is room on the disk.
std::string DescribeFailedDownloads(const std::vector<std::string>& failures, const std::vector<std::string>& kept)
{
    // Puts the line break before each item: A and B become "\nA\nB". After the heading's own "\n"
    // this leaves one empty line above the list.
    const auto lines = [](const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items)
            text += "\n" + item;
        return text;
    };
    // With both lists empty the text stays empty; PostRoundOutcome returns before calling in that
    // case. The blank line between the two parts is added only when the first part is there.
    std::string text;
    if (!failures.empty())
        text = "These data downloads failed and nothing of them will be installed:\n" + lines(failures) +
               "\n\nStart them again on the Updater tab.";
    if (!kept.empty())
        text += (text.empty() ? "" : "\n\n") + std::string("The disk is full. These data downloads are kept:\n") +
                lines(kept) +
                "\n\nMake room on the disk, then start them again on the Updater tab or start the program again: "
                "what was downloaded is used, not fetched again.";
    return text;
}

void CreateFolder(const std::string& programPath)
{
    // The overload with an error code does not throw. The result is dropped on purpose here: a
    // folder that already exists is no error, and one that could not be made shows when a file is
    // opened in it.
    std::error_code error;
    fs::create_directories(NativePath(programPath), error);
}

} // namespace

CSubscriptionMngr::CSubscriptionMngr(const std::string& dataRoot, const CDataFileAccess* dataAccess)
    : m_strDataRoot(dataRoot), m_strPendingFolder(dataRoot + "Pending\\"),
      m_strDownloadFolder(dataRoot + "Download\\"), m_pDataAccess(dataAccess)
{
    // Comes last, in the body, because the new thread uses the lists, folders and flags at once
    // and all of them are initialised by then.
    StartManagerThread();
}

// The order matters. The stop flag keeps StartManagerThread from making a new thread, and the
// manager thread is awaited first because its cycle is what starts workers. After that no new
// worker can appear, so each slot is awaited once. The lists go last, since workers hold pointers
// to items.
CSubscriptionMngr::~CSubscriptionMngr()
{
    {
        // Held only to set the flag. Keeping it while waiting would deadlock, because the manager
        // thread needs this lock to finish its pass.
        const CSingleLock lock = ScopedLock();
        m_bStop = true;
    }
    CCoreThread::WaitUntilFinished(m_pManagerThread);
    delete m_pManagerThread;
    CCoreThread::WaitUntilFinished(m_pExtractThread);
    delete m_pExtractThread;
    // Set after the extraction has ended and before the downloads are awaited: an extraction runs
    // to its end, while downloads are told to break off so that the waits below stay short.
    m_bShuttingDown = true;
    for (CWinThread*& download : m_pDownloadThreads) {
        CCoreThread::WaitUntilFinished(download);
        delete download;
    }
    CCoreThread::WaitUntilFinished(m_pMediaThread);
    delete m_pMediaThread;
    const CSingleLock lock = ScopedLock();
    m_products.DeleteAll();
    m_servers.DeleteAll();
    m_items.DeleteAll();
}

void CSubscriptionMngr::SetInstallProgressCallback(InstallProgress callback)
{
    // The same lock is held by InstallUpdates while it calls the callback, so the function is not
    // replaced in the middle of an installation.
    const CSingleLock lock = ScopedLock();
    m_installProgress = std::move(callback);
}

// ---- catalogue ----

bool CSubscriptionMngr::SaveCatalog(const std::string& path)
{
    // Keeps servers and products from changing between the two sections, so the document shows one
    // state of both.
    const CSingleLock lock = ScopedLock();
    CXMLOutFile writer("SubscriptionData");
    CMarkupNode* root = writer.AddRootElem();
    writer.SetAttribInt("Version", 1, root);
    m_servers.WriteXml(&writer, writer.AddChildElem("DownloadServers", root));
    m_products.WriteXml(&writer, writer.AddChildElem("ActiveSubscriptions", root));
    writer.Save(path);
    return true;
}

bool CSubscriptionMngr::LoadCatalog(const std::string& path)
{
    const CSingleLock lock = ScopedLock();
    {
        // Opened only to create a missing file and to learn whether the path can be read. The
        // inner block closes it again before the parser opens the same path.
        CFile file;
        if (!file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeRead))
            return false;
    }
    // Remembered before parsing, so RebuildItemList reads this document again even if it held no
    // usable section this time.
    m_strCataloguePath = path;
    CXercesXMLParser parser;
    parser.LoadFile(path);
    // An empty or foreign document gives no "SubscriptionData" node; ReadCatalogSections then
    // returns at once and the lists stay as they were.
    ReadCatalogSections(parser, parser.FindChildNode("SubscriptionData", parser.GetRootNode()));
    return true;
}

void CSubscriptionMngr::ReadCatalogSections(CXercesXMLParser& parser, CMarkupNode* element)
{
    if (!element)
        return;
    // LoadCatalog already holds this lock on the same thread, so the manager's lock has to be
    // re-entrant. Taking it here as well covers callers that parse a document themselves.
    const CSingleLock lock = ScopedLock();
    if (CMarkupNode* servers = parser.FindChildNode("DownloadServers", element))
        m_servers.ReadXml(&parser, servers);
    if (CMarkupNode* products = parser.FindChildNode("ActiveSubscriptions", element))
        m_products.ReadXml(&parser, products);
    CSingleLock* productsLock = m_products.Lock();
    for (int p = 0; p < m_products.GetSize(); ++p) {
        CSubscriptionItemList& items = m_products.GetProduct(p)->m_downloadContents;
        for (int i = 0; i < items.GetSize(); ++i) {
            CSubscriptionItem& item = *items.GetItem(i);
            // Name, folder and priority come from the data catalogue when there is one and replace
            // what the document says. This happens before the name check and the status check,
            // because both use the folder.
            if (m_pDataAccess) {
                const CSingleLock itemLock = item.ScopedLock();
                item.m_strName = m_pDataAccess->GetDataFileName(item.m_nID);
                item.m_strInstallPath = m_pDataAccess->GetDataFileFolderPath(item.m_nID);
                item.m_nPriority = m_pDataAccess->GetDataFileNumber3(item.m_nID);
            }
            if (!HasSafeNames(item))
                continue;
            // The disk alone decides its state: an older revision installed,
            // or none, is an offer to download, never an error.
            item.SetStatus(kNotInstalled);
            RefreshItemStatus(item);
            MergeIntoWorkingList(item);
        }
    }
    m_products.Unlock(productsLock);
}

// Called before an item is given to the working list, since its folder and file name are later
// joined to the download, pending and data folders. It frees nothing: a caller that made the item
// deletes it.
bool CSubscriptionMngr::HasSafeNames(const CSubscriptionItem& item) const
{
    const std::string problem = item.GetNameProblem();
    if (problem.empty())
        return true;
    LogBadDataFile(m_strDownloadFolder + item.m_strInstallPath + "\\" + item.m_strFilename,
                   "the catalogue's item " + std::to_string(item.m_nID) + " \"" + item.m_strName + "\" is left out: " +
                       problem);
    return false;
}

// Brings one offer into the working list. The offered item stays with its product; the list gets
// an object of its own or updates the one it holds under the same id, so a repeated id never makes
// a second entry.
void CSubscriptionMngr::MergeIntoWorkingList(CSubscriptionItem& offered)
{
    if (!HasSafeNames(offered))
        return;
    CSingleLock* listLock = m_items.Lock();
    CSubscriptionItem* held = m_items.FindById(offered.m_nID);
    bool inserted = false;
    // Stays -1 for an item new to the list. For a held one it is read before the merge, because
    // MergeIfNewer may raise the held revision and the comparison further down needs the old
    // value.
    int heldRevision = -1;
    if (held) {
        {
            const CSingleLock itemLock = held->ScopedLock();
            heldRevision = held->m_nRevisionNum;
        }
        // A download kept for want of room is of the revision held: a newer
        // one offered makes it no longer the one to wait for.
        if (offered.m_nRevisionNum > heldRevision && held->TakeKeptUntilThereIsRoom())
            held->TakeFailure();
        // Example: revision 3 is held and 4 is offered. The merge runs, 4 > 3 holds below, and the
        // item is marked as offered. If 3 is offered again, it is marked only when its status is
        // kNotInstalled.
        held->MergeIfNewer(offered);
    } else {
        held = new CSubscriptionItem;
        held->CopyFrom(offered);
        held->SetStatus(offered.GetStatus());
        m_items.Add(held);
        inserted = true;
    }
    m_items.Unlock(listLock);
    if (inserted || held->GetStatus() == kNotInstalled || offered.m_nRevisionNum > heldRevision)
        held->m_nUpdateAvailable = 1;
    StepItem(*held, false);
}

// Polls until no worker runs, then clears and refills the list within the same hold of the
// manager's lock. Workers are started under that lock by RunCycle, so none can start between the
// check and the deletion.
void CSubscriptionMngr::BuildItemList()
{
    // The items go, so no worker may still hold one: downloads are ended,
    // extractions and copies run to their end first.
    StopDownloads();
    for (;;) {
        {
            const CSingleLock lock = ScopedLock();
            const bool busy = CCoreThread::IsRunning(m_pExtractThread) || CCoreThread::IsRunning(m_pMediaThread) ||
                              std::any_of(std::begin(m_pDownloadThreads), std::end(m_pDownloadThreads),
                                          [](const CWinThread* t) { return CCoreThread::IsRunning(t); });
            if (!busy) {
                CSingleLock* listLock = m_items.Lock();
                m_items.DeleteAll();
                m_items.Unlock(listLock);
                if (!m_pDataAccess)
                    return;
                // With no data catalogue the list is left empty, and items then enter it only
                // through a loaded catalogue document.
                const CCoreList& files = m_pDataAccess->GetCatalogFileList();
                for (int f = 0; f < files.GetSize(); ++f) {
                    const int id = static_cast<const CFileMaster*>(files.GetAt(f))->m_nFileId;
                    // The description serves as the package's file name; an entry without one has
                    // nothing to download and gets no item.
                    const std::string package = m_pDataAccess->GetDataFileDescription(id);
                    if (package.empty() || id == kExcludedFileId)
                        continue;
                    auto* item = new CSubscriptionItem;
                    item->m_nID = id;
                    item->m_nFileType = m_pDataAccess->GetDataFileNumber2(id);
                    item->m_strName = m_pDataAccess->GetDataFileName(id);
                    item->m_strFilename = package;
                    item->m_strInstallPath = m_pDataAccess->GetDataFileFolderPath(id);
                    item->m_nPriority = m_pDataAccess->GetDataFileNumber3(id);
                    // A starting value; RefreshItemStatus below replaces it with what the disk
                    // shows once the item is in the list.
                    item->SetStatus(kNotInstalled);
                    if (!HasSafeNames(*item)) {
                        delete item;
                        continue;
                    }
                    listLock = m_items.Lock();
                    m_items.Add(item);
                    m_items.Unlock(listLock);
                    RefreshItemStatus(*item);
                }
                return;
            }
        }
        // Sleeps outside the lock, so the manager thread can run its passes while this loop waits
        // for the workers.
        std::this_thread::sleep_for(kWaitSlice);
    }
}

void CSubscriptionMngr::RebuildItemList()
{
    BuildItemList();
    std::string path;
    {
        // The path is copied and the lock released before the disk is asked. LoadCatalog takes the
        // lock again itself.
        const CSingleLock lock = ScopedLock();
        path = m_strCataloguePath;
    }
    // Only a document that is there is read: a rebuild writes nothing into the data root.
    std::error_code error;
    // The check is needed because LoadCatalog creates a missing file.
    if (!path.empty() && fs::exists(NativePath(path), error))
        LoadCatalog(path);
}

// ---- queries and commands ----

bool CSubscriptionMngr::IsDownloading() const
{
    // Locking the list is not a const operation, hence the cast; the items are only read. The loop
    // has no early return, because the list is unlocked by hand after it.
    auto& items = const_cast<CAllowedItemsList&>(m_items);
    CSingleLock* lock = items.Lock();
    bool downloading = false;
    for (int i = 0; i < items.GetSize(); ++i) {
        const int status = items.GetItem(i)->GetStatus();
        downloading = downloading || status == kDownloadPending || status == kDownloadingQueued ||
                      status == kOnMediaDisk || status == kDownloadRequested || status == kDownloading;
    }
    items.Unlock(lock);
    return downloading;
}

// Looks at items of type 1 only. Such an item passes when it is current or not installed and is
// not on offer; one whose package is just being unpacked fails by its status, even though its
// offer mark has moved on to 2.
bool CSubscriptionMngr::IsDataCurrent()
{
    const CSingleLock lock = ScopedLock();
    for (int i = 0; i < m_items.GetSize(); ++i) {
        const CSubscriptionItem& item = *m_items.GetItem(i);
        const int status = item.GetStatus();
        if (item.m_nFileType == 1 &&
            ((status != kCurrent && status != kNotInstalled) || item.m_nUpdateAvailable == 1))
            return false;
    }
    return true;
}

bool CSubscriptionMngr::IsUpdateReady()
{
    const CSingleLock lock = ScopedLock();
    return HasItemInStatus(kUpdateReady);
}

bool CSubscriptionMngr::HasItemInStatus(int status) const
{
    for (int i = 0; i < m_items.GetSize(); ++i) {
        if (m_items.GetItem(i)->GetStatus() == status)
            return true;
    }
    return false;
}

// Counts the value 1 only. StepItem changes it to 2 once the package is on the disk, so an item
// waiting to be unpacked or installed no longer shows as an offer.
bool CSubscriptionMngr::HasUpdateAvailable() const
{
    auto& items = const_cast<CAllowedItemsList&>(m_items);
    CSingleLock* lock = items.Lock();
    bool offered = false;
    for (int i = 0; i < items.GetSize(); ++i)
        offered = offered || items.GetItem(i)->m_nUpdateAvailable == 1;
    items.Unlock(lock);
    return offered;
}

// Tells PostRoundOutcome that a round is over. kUpdateReady and the error statuses count as
// settled: the first waits for the user, the others for a new attempt.
bool CSubscriptionMngr::IsUpdateSettled() const
{
    auto& items = const_cast<CAllowedItemsList&>(m_items);
    CSingleLock* lock = items.Lock();
    bool settled = true;
    for (int i = 0; i < items.GetSize(); ++i) {
        switch (items.GetItem(i)->GetStatus()) {
        case kDownloadPending: case kDownloadingQueued: case kDownloaded: case kExtracting:
        case kOnMediaDisk: case kOnLocalDisk: case kExtractPending: case kDownloadRequested:
        case kDownloading: case kCopying:
            settled = false;
            break;
        default:
            break;
        }
    }
    items.Unlock(lock);
    return settled;
}

// Changes statuses only; the downloads themselves are started by the manager thread, one per pass.
// An id that is unknown or not on offer is passed over silently.
void CSubscriptionMngr::QueueDownloads(const std::vector<int>* ids)
{
    {
        // Under the lock of the manager's cycle, which starts the downloads:
        // an item is seen either before its download starts or under way.
        const CSingleLock cycle = ScopedLock();
        CSingleLock* lock = m_items.Lock();
        for (int i = 0; i < m_items.GetSize(); ++i) {
            CSubscriptionItem& item = *m_items.GetItem(i);
            if (item.m_nUpdateAvailable == 1 && !IsUnderWay(item.GetStatus()) &&
                (!ids || std::find(ids->begin(), ids->end(), item.m_nID) != ids->end())) {
                item.TakeFailure();   // told already, or overtaken by this attempt
                // A download kept for want of room goes on from the disk;
                // fetched again only when it is gone from there.
                if (item.TakeKeptUntilThereIsRoom()) {
                    // The disk is asked whether the kept download is still there. If it is, the
                    // status says so and the next step joins or unpacks it; if not, the item falls
                    // through and is fetched anew.
                    RefreshItemStatus(item);
                    if (item.GetStatus() == kMergingDownload || item.GetStatus() == kOnLocalDisk)
                        continue;
                }
                item.SetStatus(kDownloadPending);
            }
        }
        m_items.Unlock(lock);
    }
    // Needed because the thread ends when nothing is left to do; if it still runs, this asks for
    // one more pass.
    StartManagerThread();
}

void CSubscriptionMngr::StopDownloads()
{
    // Running downloads are reached through this flag alone; the loop below touches only items
    // whose work has not begun. A copy already running is not stopped. StartDownload sets the flag
    // again.
    m_nDownloadsEnabled = 0;
    CSingleLock* lock = m_items.Lock();
    for (int i = 0; i < m_items.GetSize(); ++i) {
        CSubscriptionItem& item = *m_items.GetItem(i);
        const int status = item.GetStatus();
        if (status == kDownloadPending || status == kOnMediaDisk)
            item.SetStatus(kUpdateAvailable);
    }
    m_items.Unlock(lock);
}

// Runs the installation on the calling thread and holds the manager's lock throughout, so the
// manager thread waits until it is done. With all set, items in other states are stepped too, and
// one that reaches kUpdateReady on the way is installed in the same call.
void CSubscriptionMngr::InstallUpdates(bool all)
{
    const CSingleLock lock = ScopedLock();
    for (int i = 0; i < m_items.GetSize(); ++i) {
        CSubscriptionItem& item = *m_items.GetItem(i);
        if (all || item.GetStatus() == kUpdateReady)
            StepItem(item, true);
    }
}

// Example with two servers listed: slot 1 gets the second, slot 2 has no server of its own and
// gets the first. With an empty list each slot gets the built-in address.
std::string CSubscriptionMngr::GetDownloadServerUrl(int slot)
{
    CSingleLock* lock = m_servers.Lock();
    std::string url = kBuiltInServerUrl;
    if (slot >= 0 && slot < m_servers.GetSize())
        url = m_servers.GetServer(slot)->GetAddress();
    else if (m_servers.GetSize() > 0)
        url = m_servers.GetServer(0)->GetAddress();
    m_servers.Unlock(lock);
    return url;
}

std::string CSubscriptionMngr::GetSoftwareInstallerPath(const std::vector<std::pair<int, int>>& installed)
{
    const CSingleLock lock = ScopedLock();
    std::string path;
    for (int i = 0; i < m_items.GetSize(); ++i) {
        const CSubscriptionItem& item = *m_items.GetItem(i);
        if (item.m_nFileType != kSoftwareInstaller)
            continue;
        for (const auto& [id, revision] : installed) {
            // With {7, 12} installed, item 7 at revision 13 qualifies, while at revision 12 it
            // does not. An item whose id is not among the installed pairs is never offered here.
            if (id != item.m_nID || revision >= item.m_nRevisionNum)
                continue;
            path = m_strDataRoot + item.m_strInstallPath + "\\" + item.m_strFilename;
            // The package setup.bin is answered as setup.exe. Both endings have four characters,
            // so at + 4 is the first position behind the replaced one.
            for (std::size_t at = path.find(".bin"); at != std::string::npos; at = path.find(".bin", at + 4))
                path.replace(at, 4, ".exe");
        }
    }
    return path;
}

// ---- the manager thread ----

void CSubscriptionMngr::StartManagerThread()
{
    const CSingleLock lock = ScopedLock();
    // Once the destructor has set the flag no thread may be made, as nobody would wait for it.
    if (m_bStop)
        return;
    if (CCoreThread::IsRunning(m_pManagerThread)) {
        m_bCycleWanted = true;   // seen by the thread before it ends
        return;
    }
    delete m_pManagerThread;
    // Created suspended so that m_bAutoDelete is cleared before the thread can run and end.
    // Otherwise the object could delete itself and leave m_pManagerThread dangling for the later
    // wait and delete.
    m_pManagerThread = AfxBeginThread(ManagerThreadProc, this, 0, 0, CREATE_SUSPENDED);
    m_pManagerThread->m_bAutoDelete = false;
    m_pManagerThread->ResumeThread();
}

// The inner loop runs a pass about once a second until one finds nothing in motion. A final pass
// then steps the items once more and reports the round, and the outer loop begins again if work
// was asked for meanwhile.
UINT CSubscriptionMngr::ManagerThreadProc(void* param)
{
    auto& manager = *static_cast<CSubscriptionMngr*>(param);
    for (;;) {
        for (bool last = false; !last;) {
            {
                const CSingleLock lock = manager.ScopedLock();
                // Cleared before the pass, so a request made during it is still set afterwards.
                // StartWorker makes such a request from inside RunCycle, which guarantees another
                // pass after each worker start.
                manager.m_bCycleWanted = false;
                last = manager.RunCycle();
                last = manager.m_bStop || (last && !manager.m_bCycleWanted.exchange(false));
            }
            manager.Post(WM_APP_DOWNLOAD_TICK);
            // Waits 1000 ms as 20 slices of 50 ms, without the lock, so commands get in between
            // passes and a stop does not wait for the full second.
            for (auto slept = std::chrono::milliseconds(0); slept < std::chrono::milliseconds(kCycleMs) && !manager.m_bStop;
                 slept += kWaitSlice)
                std::this_thread::sleep_for(kWaitSlice);
        }
        const CSingleLock lock = manager.ScopedLock();
        for (int i = 0; i < manager.m_items.GetSize(); ++i)
            manager.StepItem(*manager.m_items.GetItem(i), false);
        manager.Post(WM_APP_DOWNLOAD_TICK);
        manager.PostRoundOutcome();
        // Work asked for while this pass ran keeps the thread going; checked
        // under the lock that StartManagerThread takes, so no request is lost.
        if (manager.m_bStop || !manager.m_bCycleWanted.exchange(false))
            return 0;
    }
}

// Called with the manager's lock held. It first steps and counts all items, then starts at most
// one copy and one download. The counts are those from before these starts, so a pass that starts
// something does not report itself as the last.
bool CSubscriptionMngr::RunCycle()
{
    int downloading = 0;
    int copying = 0;
    bool pending = false;
    bool onMedia = false;
    bool extracting = false;
    for (int i = 0; i < m_items.GetSize(); ++i) {
        CSubscriptionItem& item = *m_items.GetItem(i);
        StepItem(item, false);
        switch (item.GetStatus()) {
        case kDownloadPending: pending = true; break;
        case kOnMediaDisk: onMedia = true; break;
        case kExtracting: extracting = true; break;
        case kExtractPending:
            extracting = true;
            StartExtraction(item);
            break;
        case kCopying: ++copying; break;
        case kDownloading: ++downloading; break;
        default: break;
        }
    }
    if (copying == 0 && onMedia)
        StartMediaCopy();
    // With one download running a second may start in this pass; with two, the queued items wait.
    // An item kept waiting still sets pending, which keeps the passes going.
    if (downloading < kMaxRunningDownloads && pending)
        StartNextDownload();
    return m_bStop || (copying == 0 && !onMedia && downloading == 0 && !pending && !extracting);
}

void CSubscriptionMngr::Post(UINT message)
{
    // Without an application object the message is dropped.
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(message, 0, 0);
}

// The manager thread calls this under the manager's lock, which HasItemInStatus relies on.
void CSubscriptionMngr::PostRoundOutcome()
{
    if (!IsUpdateSettled())
        return;
    // Ready is said only when something waits to be installed, and not after
    // the pilot stopped the round; what failed is told when the round ends,
    // stopped or not (a stopped download is no failure).
    if (m_nDownloadsEnabled == 1 && HasItemInStatus(kUpdateReady) && m_nUpdateReadyPosted.exchange(1) == 0)
        Post(WM_APP_DATA_UPDATE_READY);
    std::vector<std::string> failures;
    std::vector<std::string> kept;
    CSingleLock* lock = m_items.Lock();
    for (int i = 0; i < m_items.GetSize(); ++i) {
        CSubscriptionItem& item = *m_items.GetItem(i);
        // Taking the text also clears it, so each failure is told once. The mark for being kept is
        // only read, because StepItem and QueueDownloads still depend on it.
        const std::string why = item.TakeFailure();
        const CSingleLock itemLock = item.ScopedLock();
        if (!why.empty())
            (item.IsKeptUntilThereIsRoom() ? kept : failures)
                .push_back((item.m_strName.empty() ? item.m_strFilename : item.m_strName) + ": " + why);
    }
    m_items.Unlock(lock);
    if (failures.empty() && kept.empty())
        return;
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_DATA_UPDATE_FAILED,
                               std::make_unique<std::string>(DescribeFailedDownloads(failures, kept)));
}

// ---- item steps ----

void CSubscriptionMngr::StepItem(CSubscriptionItem& item, bool forceInstall)
{
    // Example: a kDownloaded item becomes kExtractPending in the first turn; no branch handles
    // that status in the second, so it is unchanged and the loop ends. RunCycle then starts the
    // extraction.
    for (;;) {
        const int before = item.GetStatus();
        if (before < kCurrent || before > kCopying || before == kDownloadError) {
            // Taken from the disk, a download kept for want of room would
            // be joined or unpacked again at once, and fail again.
            if (item.IsKeptUntilThereIsRoom())
                return;
            RefreshItemStatus(item);
            // A failed download or unpacking the disk does not make good
            // leaves the item's revision to fetch: it is offered again, and
            // the pilot starts it again as the failure message says.
            if ((before == kDownloadError || before == kExtractError) && item.GetStatus() == before)
                item.m_nUpdateAvailable = 1;
        } else if (before == kDownloaded || before == kOnLocalDisk) {
            // From here the package is on the disk, so the item stops counting as an offer and
            // QueueDownloads passes over it.
            item.m_nUpdateAvailable = 2;
            QueueExtraction(item);
        } else if (before == kUpdateReady) {
            // The manager thread passes false, so an unpacked item stays here until InstallUpdates
            // asks for it.
            if (forceInstall)
                InstallItem(item);
        } else if (before == kMergingDownload) {
            CPartDownload::MergeParts(item, m_strDownloadFolder);
        }
        if (item.GetStatus() == before)
            return;
    }
}

// Asks the disk about the installed file, the whole package, the parts of a download and the
// pending folder, in that order. Type 0 items skip all four and count as current.
void CSubscriptionMngr::RefreshItemStatus(CSubscriptionItem& item)
{
    if (item.m_nFileType == 0) {
        item.SetStatus(kCurrent);
        return;
    }
    item.CheckInstalled(m_strDataRoot, "");
    item.CheckLocalFile(m_strDownloadFolder);
    item.CheckDownloadParts(m_strDownloadFolder);
    item.CheckPending(m_strPendingFolder, "");
}

void CSubscriptionMngr::QueueExtraction(CSubscriptionItem& item)
{
    item.SetStatus(kExtractPending);
}

void CSubscriptionMngr::MarkOnMediaDisk(CSubscriptionItem& item, const std::string& folder)
{
    // Folder and status change under one hold of the lock, so a pass that sees kOnMediaDisk also
    // finds the folder StartMediaCopy needs.
    const CSingleLock lock = ScopedLock();
    const CSingleLock itemLock = item.ScopedLock();
    item.m_strMediaPath = folder;
    item.m_nUpdateLocation = 3;
    item.SetStatus(kOnMediaDisk);
}

// Only marks items; RunCycle starts the copies one after another. Answers 0, and wakes nothing,
// when the disk holds no wanted package.
int CSubscriptionMngr::TakeFromUpdateDisk(const std::string& disk)
{
    int taken = 0;
    {
        const CSingleLock lock = ScopedLock();
        CSingleLock* listLock = m_items.Lock();
        for (int i = 0; i < m_items.GetSize(); ++i) {
            CSubscriptionItem& item = *m_items.GetItem(i);
            const int status = item.GetStatus();
            const bool wanted = item.m_nUpdateAvailable == 1 || status == kNotInstalled;
            if (item.m_nFileType == 0 || !wanted || IsUnderWay(status) || status == kDownloadPending ||
                item.IsKeptUntilThereIsRoom())
                continue;
            std::string installPath;
            std::string fileName;
            {
                const CSingleLock itemLock = item.ScopedLock();
                installPath = item.m_strInstallPath;
                fileName = item.m_strFilename;
            }
            // The disk's folders as the maker writes them, whatever the case
            // its file system gives them.
            const std::string package = NativePath(disk + "/" + installPath + "\\" + fileName);
            std::error_code error;
            // An unreadable or absent path gives false through the error code instead of an
            // exception, and the item keeps its status.
            if (fileName.empty() || !fs::is_regular_file(package, error))
                continue;
            item.TakeFailure();   // told already, or overtaken by this attempt
            MarkOnMediaDisk(item, disk);
            ++taken;
        }
        m_items.Unlock(listLock);
        if (taken > 0)
            m_nDownloadsEnabled = 1;   // the round's end tells what is ready, as after downloads
    }
    if (taken > 0)
        StartManagerThread();
    return taken;
}

void CSubscriptionMngr::InstallItem(CSubscriptionItem& item)
{
    // The callback runs for each file while InstallUpdates holds the manager's lock, so it must
    // not wait for another thread that needs this lock. An item of three files adds 3 to
    // m_nInstalledFiles but 1 to m_nInstalledCount.
    CPendingInstall(m_strPendingFolder, m_strDataRoot, [this] {
        ++m_nInstalledFiles;
        if (m_installProgress)
            m_installProgress(m_nInstalledFiles);
    }).InstallItem(item, "");
    ++m_nInstalledCount;
}

// ---- workers ----

void CSubscriptionMngr::StartWorker(CWinThread*& slot, UINT (*proc)(void*), void* job)
{
    // Callers must have checked that the slot's thread is not running, since its object is deleted
    // here. The job passes to the thread procedure.
    delete slot;
    slot = AfxBeginThread(proc, job, 0, 0, CREATE_SUSPENDED);
    slot->m_bAutoDelete = false;
    slot->ResumeThread();
    StartManagerThread();
}

CSubscriptionItem* CSubscriptionMngr::FindFirstServed(int status) const
{
    CSubscriptionItem* next = nullptr;
    for (int i = 0; i < m_items.GetSize(); ++i) {
        CSubscriptionItem* item = m_items.GetItem(i);
        // The strict comparison keeps the earlier of two equals: of priorities 5, 2, 2 the second
        // item is chosen. Null is returned when no item has the status.
        if (item->GetStatus() == status && (!next || item->m_nPriority < next->m_nPriority))
            next = item;
    }
    return next;
}

void CSubscriptionMngr::StartNextDownload()
{
    if (CSubscriptionItem* next = FindFirstServed(kDownloadPending))
        StartDownload(*next);
}

void CSubscriptionMngr::StartDownload(CSubscriptionItem& item)
{
    // Set before the worker starts, because an earlier StopDownloads may have left it at 0 and the
    // worker would then find downloads disabled.
    m_nDownloadsEnabled = 1;
    CreateFolder(m_strDownloadFolder + item.m_strInstallPath);
    // A thread can still be ending after its item has left kDownloading, so there are more slots
    // than permitted downloads. If all are busy, the item stays pending and a later pass tries
    // again.
    for (int slot = 0; slot < kDownloadSlots; ++slot) {
        if (CCoreThread::IsRunning(m_pDownloadThreads[slot]))
            continue;
        {
            const CSingleLock lock = item.ScopedLock();
            item.m_nDownloadSlot = slot;
        }
        // Slot and status are written before the thread exists. Set afterwards, kDownloading could
        // overwrite the result of a worker that finished quickly.
        item.SetStatus(kDownloading);
        StartWorker(m_pDownloadThreads[slot], CPartDownload::ThreadProc, new SDownloadJob{this, &item});
        return;
    }
}

void CSubscriptionMngr::StartExtraction(CSubscriptionItem& item)
{
    // One extraction at a time: the item remains kExtractPending, and each later pass tries again
    // until the thread is free.
    if (CCoreThread::IsRunning(m_pExtractThread))
        return;
    item.SetStatus(kExtracting);
    StartWorker(m_pExtractThread, CPackageExtraction::ThreadProc,
                new SExtractJob{m_strPendingFolder, m_strDownloadFolder, &item});
}

void CSubscriptionMngr::StartMediaCopy()
{
    CSubscriptionItem* next = FindFirstServed(kOnMediaDisk);
    if (!next || CCoreThread::IsRunning(m_pMediaThread))
        return;
    // The copy goes where a downloaded package lies, so the extraction
    // finds it as it finds a download.
    const std::string relative = next->m_strInstallPath + "\\" + next->m_strFilename;
    CreateFolder(m_strDownloadFolder + next->m_strInstallPath);
    std::int64_t size = 0;
    std::string checksum;
    {
        // The job takes copies of size and checksum, so the worker checks against one consistent
        // pair without locking the item during a long copy.
        const CSingleLock itemLock = next->ScopedLock();
        size = next->m_nFileSize;
        checksum = next->m_strChecksum;
    }
    auto* job = new SMediaCopyJob{next, NativePath(next->m_strMediaPath + "\\" + relative),
                                  NativePath(m_strDownloadFolder + relative), size, checksum};
    // Set before the worker starts, so that it cannot overwrite the final status the worker
    // writes.
    next->SetStatus(kCopying);
    StartWorker(m_pMediaThread, MediaCopyThreadProc, job);
}

UINT CSubscriptionMngr::MediaCopyThreadProc(void* param)
{
    // Takes ownership of the job, so it is freed whichever way the procedure ends.
    const std::unique_ptr<SMediaCopyJob> job(static_cast<SMediaCopyJob*>(param));
    // Starts out as a failure; only a successful CopyFromUpdateDisk replaces it with an empty
    // text. An exception leaves it in place and adds the reason in brackets.
    std::string problem = "the package could not be copied from the update disk";
    try {
        std::error_code error;
        // A file already at the target is not overwritten. The item then ends in kDownloadError,
        // and its next step takes the state from what lies in the download folder.
        if (!fs::exists(job->target, error))
            problem = CopyFromUpdateDisk(*job);
    } catch (const CFileException& error) {
        problem += " (" + error.GetReason() + ")";
    }
    // A failed copy ends the copying, so the manager does not wait on it for ever.
    if (!problem.empty())
        job->item->SetFailure(problem);
    // Written after the failure text, so whoever sees the error status also finds the reason.
    // kOnLocalDisk leads StepItem to queue the extraction, as it does for a downloaded package.
    job->item->SetStatus(problem.empty() ? kOnLocalDisk : kDownloadError);
    return 0;
}
