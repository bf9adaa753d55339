#pragma once
// Moves an item's extracted files from the pending folder into the data
// folders, once they are found to be the whole set the extraction sealed. Each file takes the place of the installed one in one step (the
// new file is in place before the old one is gone, never neither); a
// pending file older than the installed one is dropped, not installed. The
// item becomes Current only when every one of its pending files is dealt
// with; a file that could not be moved stays pending for the next start.

#include "SnapshotFiles.h"

#include <functional>
#include <string>
#include <vector>

class CSubscriptionItem;

class CPendingInstall {
public:
    // Told after every file moved into place, so a watcher sees the work go on.
    using FileMoved = std::function<void()>;

    // Both folders end with a separator.
    CPendingInstall(std::string pendingFolder, std::string dataRoot, FileMoved onFileMoved = {});

    // Installs the item's files (stem: a level name, or empty for the
    // item's own, which installs every level of a layered item). True when
    // nothing was left behind.
    bool InstallItem(CSubscriptionItem& item, const std::string& stem);

private:
    enum class EFileResult { kMoved, kStale, kLeft };
    struct SFileCounts {
        int dealtWith = 0;   // moved, or dropped as older than the installed file
        int left = 0;        // still pending
    };
    // Whether the item's pending files are each the whole file its package's
    // seal in sealFolder (a Linux path) describes. When one is not, every
    // one of them and the seal are removed: a part of a set is never installed.
    // allLevels: files holds the whole set (every level of a layered item),
    // so every file the seal names must be there or installed already.
    bool IsWholeSet(const CSubscriptionItem& item, const std::string& sealFolder,
                    const std::vector<SSnapshotFile>& files, bool allLevels) const;
    EFileResult InstallFile(const CSubscriptionItem& item, const std::string& relativeFolder,
                            const std::string& name);
    // The packages held inside the data sets 347 and 348 are unpacked where
    // the data set was installed.
    static void UnpackNestedPackage(const std::string& dataFile, const std::string& folder);
    static bool ReplaceFile(const std::string& from, const std::string& to);

    std::string m_strPending;
    std::string m_strDataRoot;
    FileMoved m_onFileMoved;
};
