#pragma once
// The one download and install manager of a program: the working list of
// data items, the catalogue (products and download servers), the pending and
// download folders, and the threads that move items along: a manager thread
// stepping every item once a second, at most two downloads out of three
// slots, one extraction and one copy from an update disk.
//
// Lock order: the manager, then a list, then an item.

#include "AllowedItemsList.h"
#include "CoreThreadObject.h"
#include "DownloadServerList.h"
#include "SubscriptionProductList.h"
#include "UpdaterFilters.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

class CDataFileAccess;
class CMarkupNode;
class CSubscriptionItem;
class CWinThread;
class CXercesXMLParser;

class CSubscriptionMngr : public CCoreThreadObject {
public:
    static constexpr int kDownloadSlots = 3;
    static constexpr int kMaxRunningDownloads = 2;
    static constexpr unsigned kCycleMs = 1000;
    // Where packages come from when the catalogue names no server.
    static constexpr const char* kBuiltInServerUrl = "https://downloads.quazel.com";

    // dataRoot ends with a separator; dataAccess (may be null) is the data
    // catalogue the working list is built from. Starts the manager thread.
    CSubscriptionMngr(const std::string& dataRoot, const CDataFileAccess* dataAccess);
    // Stops the manager thread, lets a running extraction finish, ends the
    // downloads at their next block and frees the lists.
    ~CSubscriptionMngr() override;
    CSubscriptionMngr(const CSubscriptionMngr&) = delete;
    CSubscriptionMngr& operator=(const CSubscriptionMngr&) = delete;

    // Told after every file an installation moves into place, with the count
    // of files installed so far: a long installation shows it goes on.
    using InstallProgress = std::function<void(int installedFiles)>;
    void SetInstallProgressCallback(InstallProgress callback);

    // The "SubscriptionData" document. Load creates a missing file (empty)
    // and answers false only when it cannot be opened.
    bool SaveCatalog(const std::string& path);
    bool LoadCatalog(const std::string& path);
    void ReadCatalogSections(CXercesXMLParser& parser, CMarkupNode* element);
    // The working list afresh from the data catalogue, each item's state taken from disk.
    void BuildItemList();
    // BuildItemList, then the catalogue document loaded last read again (when
    // it is still there), so that the rebuilt list keeps what it offers.
    void RebuildItemList();

    bool IsDownloading() const;
    bool IsDataCurrent();
    bool IsUpdateReady();
    bool HasUpdateAvailable() const;
    // No item on its way in: queued, fetched, copied or unpacked.
    bool IsUpdateSettled() const;

    // Queues the offered items of these ids (every offered item when null);
    // an item already on its way in is left as it is.
    void QueueDownloads(const std::vector<int>* ids);
    // Ends the running downloads and returns the queued ones to Update Available.
    void StopDownloads();
    // Steps every Update Ready item (every item when all) with forced installation.
    void InstallUpdates(bool all);
    void StartManagerThread();

    // One step of an item, repeated while it changes the state.
    void StepItem(CSubscriptionItem& item, bool forceInstall);
    // The state from what lies on disk.
    void RefreshItemStatus(CSubscriptionItem& item);
    void QueueExtraction(CSubscriptionItem& item);
    // Marks the item's package as lying on an update disk in folder.
    void MarkOnMediaDisk(CSubscriptionItem& item, const std::string& folder);
    // Takes from the update disk (or folder) at disk, a Linux path, the
    // packages it holds of the items to update: those offered a newer
    // revision and those not installed, when not already on their way in.
    // Each is copied into the download folder, checked against the catalogue
    // and unpacked as a download is. Answers how many were taken.
    int TakeFromUpdateDisk(const std::string& disk);

    // The server of a download slot: the slot's server when the list has one,
    // else the first, else the built-in address.
    std::string GetDownloadServerUrl(int slot);
    // data root + installer path of the newest software package above each
    // installed {id, revision}; empty when none is newer.
    std::string GetSoftwareInstallerPath(const std::vector<std::pair<int, int>>& installed);

    std::string GetDataRoot() const { return m_strDataRoot; }
    std::string GetPendingFolder() const { return m_strPendingFolder; }
    std::string GetDownloadFolder() const { return m_strDownloadFolder; }
    bool IsShuttingDown() const { return m_bShuttingDown.load(); }
    bool AreDownloadsEnabled() const { return m_nDownloadsEnabled.load() == 1; }
    int GetInstalledCount() const { return m_nInstalledCount.load(); }

    // The lists; callers hold the manager's lock while they walk them.
    CAllowedItemsList& GetItems() { return m_items; }
    CSubscriptionProductList& GetProducts() { return m_products; }
    CDownloadServerList& GetServers() { return m_servers; }
    // The Updater's filters; main thread only.
    CUpdaterFilters& GetFilters() { return m_filters; }
    // The data catalogue the working list is built from; may be null.
    const CDataFileAccess* GetDataAccess() const { return m_pDataAccess; }

private:
    static UINT ManagerThreadProc(void* manager);
    // One pass over the items; true when it should be the last.
    bool RunCycle();
    // The item of the status with the lowest Priority, the first of equals.
    CSubscriptionItem* FindFirstServed(int status) const;
    void StartNextDownload();
    void StartDownload(CSubscriptionItem& item);
    void StartExtraction(CSubscriptionItem& item);
    void StartMediaCopy();
    static UINT MediaCopyThreadProc(void* job);
    // Deletes the slot's finished thread object and starts proc(job) there.
    void StartWorker(CWinThread*& slot, UINT (*proc)(void*), void* job);
    void InstallItem(CSubscriptionItem& item);
    void Post(UINT message);
    // Once the downloads started have settled: the update-ready message (once
    // in the manager's life) when an item waits to be installed, and what
    // failed, when anything did.
    void PostRoundOutcome();
    bool HasItemInStatus(int status) const;   // under the manager's lock
    void MergeIntoWorkingList(CSubscriptionItem& catalogueItem);
    // False, with a line in the log, for an item whose install folder or
    // package name would lead out of the download, pending or data folder:
    // such an item never enters the working list.
    bool HasSafeNames(const CSubscriptionItem& item) const;

    const std::string m_strDataRoot;
    const std::string m_strPendingFolder;
    const std::string m_strDownloadFolder;
    const CDataFileAccess* m_pDataAccess;
    std::string m_strCataloguePath;   // the document LoadCatalog read last; under the lock

    CSubscriptionProductList m_products;
    CDownloadServerList m_servers;
    CAllowedItemsList m_items;
    CUpdaterFilters m_filters;

    CWinThread* m_pManagerThread = nullptr;
    CWinThread* m_pExtractThread = nullptr;
    CWinThread* m_pDownloadThreads[kDownloadSlots] = {};
    CWinThread* m_pMediaThread = nullptr;

    std::atomic<bool> m_bStop{false};
    // Set by every start of the manager thread, so that a cycle asked for
    // while the thread is ending still runs.
    std::atomic<bool> m_bCycleWanted{false};
    std::atomic<int> m_nDownloadsEnabled{0};
    std::atomic<int> m_nUpdateReadyPosted{0};
    std::atomic<bool> m_bShuttingDown{false};
    std::atomic<int> m_nInstalledCount{0};
    int m_nInstalledFiles = 0;   // under the lock
    InstallProgress m_installProgress;
};
