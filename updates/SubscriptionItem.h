#pragma once
// One downloadable data item of the subscription catalogue: what it is, where
// it installs, where its parts lie on the server, and the state it is in.
// The manager's threads share items: the state, the progress and the offer
// flag are read and written without the lock; everything else under it.

#include "CoreThreadObject.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CSubscriptionItem : public CCoreThreadObject {
public:
    CSubscriptionItem() = default;
    // The fields of a "SubscriptionItem" element; defaults where the
    // document leaves them out. No parser or no node keeps the plain defaults.
    CSubscriptionItem(CXercesXMLParser* parser, CMarkupNode* node, int productId);
    CSubscriptionItem(const CSubscriptionItem&) = delete;
    CSubscriptionItem& operator=(const CSubscriptionItem&) = delete;

    void WriteXml(CXMLOutFile* writer, CMarkupNode* node);
    bool IsSameItem(const CSubscriptionItem& other) const;
    // Every document field but the state.
    void CopyFrom(CSubscriptionItem& other);
    // Every document field and the state, when other holds a newer revision.
    void MergeIfNewer(CSubscriptionItem& other);
    // Waits until no other thread holds the item.
    void WaitUnlocked();

    int GetStatus() const { return m_nStatus.load(); }
    void SetStatus(int status);
    // Why the item's last download, copy or unpacking failed, for the pilot:
    // its state is soon taken from the disk again, which forgets the error.
    // Set before the failed state; taken (and cleared) when it is told.
    void SetFailure(std::string why);
    std::string TakeFailure();
    // The item's download lies whole in the download folder (its package or
    // all its parts) but could not be joined or unpacked for want of disk
    // space: why says how much room is needed where. The item is offered
    // again and waits as it is, never taken from the disk again by itself
    // (which would only fail again at once), until the pilot starts it again
    // or the program starts anew; both take the download from the disk
    // without fetching it again. Set before the failed state.
    void KeepUntilThereIsRoom(std::string why);
    bool IsKeptUntilThereIsRoom() const { return m_bKeptForRoom.load(); }
    // Ends the wait; true when the item was waiting.
    bool TakeKeptUntilThereIsRoom() { return m_bKeptForRoom.exchange(false); }
    // Told every change of state, on the thread that makes it, so that a
    // watcher sees states that last only within one step. Set before the
    // item is shared.
    using StatusObserver = std::function<void(int status)>;
    void SetStatusObserver(StatusObserver observer) { m_statusObserver = std::move(observer); }
    // The display name of the state; a download kept until there is room
    // shows that the disk is full, not the error state it waits in.
    std::string GetStatusName() const;
    // Filename without any ".bin": the stem of the installed names and parts.
    std::string GetStem() const { return StemOf(m_strFilename); }
    // A name with every ".bin" in it removed.
    static std::string StemOf(std::string name);

    // What is wrong when the install folder or the package name from the
    // catalogue would take the item's files out of the download, pending or
    // data folder they are joined to, or into the data root itself or a
    // folder of the program's own files (the pilot's "Local"); empty when
    // both name a place for data sets.
    std::string GetNameProblem() const;

    // What lies on disk. Each answers 1 when it found the item's files (and
    // sets the state it stands for), else 0 with the state left alone.
    // stem: a level name, or empty for the item's own files.
    int CheckInstalled(const std::string& root, const std::string& stem);
    int CheckLocalFile(const std::string& folder);
    int CheckDownloadParts(const std::string& folder);
    int CheckPending(const std::string& folder, const std::string& stem);

    int m_nProductID = -1;
    int m_nID = -1;
    int m_nFileType = -1;
    std::string m_strDataType;
    std::string m_strName;
    std::string m_strFilename;
    std::string m_strInstallPath;
    int m_nPriority = 10;
    int m_nLimited = -1;
    int m_nDownloadSlot = 0;
    int m_nCatalogueID = -1;
    int m_nRevisionNum = -1;
    std::string m_strDownloadPath;
    std::string m_strStartCycle;
    std::string m_strEndDate;
    std::int64_t m_nFileSize = -1;
    std::int64_t m_nExtractedSize = -1;
    int m_nNumberFiles = -1;
    std::string m_strChecksum;
    int m_nUpdateLocation = 0;
    std::atomic<int> m_nUpdateAvailable{0};
    std::atomic<std::int64_t> m_nDownloadedBytes{0};
    std::atomic<std::int64_t> m_nDownloadStart{0};
    std::string m_strMediaPath;

private:
    // The installed or pending scan of one stem; pending adds up every
    // counted file and takes any revision.
    int ScanFiles(const std::string& root, const std::string& stem, bool pending);
    // ScanFiles of each of the item's stems (every level of a layered item is looked at).
    int CheckLevels(const std::string& root, const std::string& stem, bool pending);
    // Installed data counts from the item's revision up; data waiting to be
    // installed and a package of any revision.
    enum class EFileKind { Installed, Pending, Package };
    // Counts a data file whose header carries the item's id (and the revision
    // its kind asks for); a data file's header gives the item its cycle and
    // end date, and its revision when that is newer.
    bool CountDataFile(const std::string& path, EFileKind kind);
    void CopyDocumentFields(const CSubscriptionItem& other);

    std::atomic<int> m_nStatus{-1};
    std::atomic<bool> m_bKeptForRoom{false};
    StatusObserver m_statusObserver;
    std::string m_strFailure;   // under the lock
};
