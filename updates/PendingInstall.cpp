#include "PendingInstall.h"

#include "AtomicFile.h"
#include "DataFileLog.h"
#include "FileCombiner.h"
#include "FileException.h"
#include "ItemStatus.h"
#include "LayeredItems.h"
#include "Path.h"
#include "PendingSeal.h"
#include "SecureFile.h"
#include "SnapshotFiles.h"
#include "SubscriptionItem.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

struct SDataFileIds {
    std::int32_t kind;       // the data set the file belongs to
    std::int32_t revision;
};

// The ids in a data file's header; none when it is no data file.
std::optional<SDataFileIds> DataFileIds(const std::string& path)
{
    CSecureFile file;
    try {
        file.OpenDataFile(path, 1, CFile::modeRead | CFile::modeDiskPath);
    } catch (const CFileException&) {
        return std::nullopt;
    }
    return SDataFileIds{file.GetFirstId(), file.GetThirdId()};
}

} // namespace

CPendingInstall::CPendingInstall(std::string pendingFolder, std::string dataRoot, FileMoved onFileMoved)
    : m_strPending(std::move(pendingFolder)), m_strDataRoot(std::move(dataRoot)), m_onFileMoved(std::move(onFileMoved))
{
}

bool CPendingInstall::InstallItem(CSubscriptionItem& item, const std::string& stem)
{
    std::vector<SSnapshotFile> files;
    for (const std::string& itemStem : GetItemStems(item.m_nID, stem, item.m_strFilename)) {
        for (SSnapshotFile& file :
             ListFiles(m_strPending, CSubscriptionItem::StemOf(itemStem) + "*.*", item.m_strInstallPath + "\\"))
            files.push_back(std::move(file));
    }
    const std::string sealFolder = NativePath(m_strPending + item.m_strInstallPath) + "/";
    if (!IsWholeSet(item, sealFolder, files, stem.empty()))
        return false;
    SFileCounts counts;
    for (const SSnapshotFile& file : files) {
        if (InstallFile(item, file.relativePath, file.name) == EFileResult::kLeft)
            ++counts.left;
        else
            ++counts.dealtWith;
    }
    // Every level of a layered item counts: one level left behind keeps it Update Ready.
    if (counts.dealtWith > 0 && counts.left == 0) {
        std::error_code error;
        if (stem.empty())
            fs::remove(CPendingSeal::PathOf(sealFolder, item.GetStem()), error);
        item.SetStatus(ItemStatus::kCurrent);
    }
    return counts.left == 0;
}

bool CPendingInstall::IsWholeSet(const CSubscriptionItem& item, const std::string& sealFolder,
                                 const std::vector<SSnapshotFile>& files, bool allLevels) const
{
    if (files.empty())
        return true;
    CPendingSeal seal;
    const bool sealed = seal.Read(sealFolder, item.GetStem());
    const std::string itemFolder = item.m_strInstallPath + "\\";
    // A file of the set deleted from the pending folder (not moved into place
    // by an installation cut short) leaves a set that is not the one extracted.
    std::string missing;
    if (sealed && allLevels) {
        const std::vector<std::string> names =
            seal.MissingNames(sealFolder, NativePath(m_strDataRoot + item.m_strInstallPath) + "/");
        if (!names.empty())
            missing = sealFolder + names.front();
    }
    for (const SSnapshotFile& file : files) {
        if (sealed && missing.empty() && seal.Matches(CPendingSeal::SealedNameOf(file, itemFolder), file.diskPath))
            continue;
        // Cut short, changed, missing, or never sealed: the set can never be
        // installed, and the item is offered again once it is gone.
        if (!missing.empty())
            LogBadDataFile(missing, "pending file is missing from the set extracted; the item's pending files are "
                                    "removed");
        else
            LogBadDataFile(file.diskPath, sealed ? "pending file is not the whole file extracted; the item's "
                                                   "pending files are removed"
                                                 : "pending files were never sealed whole; they are removed");
        std::error_code error;
        for (const SSnapshotFile& other : files)
            fs::remove(other.diskPath, error);
        fs::remove(CPendingSeal::PathOf(sealFolder, item.GetStem()), error);
        return false;
    }
    return true;
}

CPendingInstall::EFileResult CPendingInstall::InstallFile(const CSubscriptionItem& item,
                                                          const std::string& relativeFolder, const std::string& name)
{
    const std::string source = NativePath(m_strPending + relativeFolder) + name;
    const std::string folder = NativePath(m_strDataRoot + relativeFolder);
    const std::string target = folder + name;
    const auto pending = DataFileIds(source);
    if (!pending) {
        LogBadDataFile(source, "pending file is no data file; not installed");
        return EFileResult::kLeft;
    }
    std::error_code error;
    if (fs::exists(target, error) || fs::is_symlink(target, error)) {
        // Only a data file of the same set is ever replaced: the pilot's own
        // files (pilots, user points, preferences, the account) never are,
        // whatever a catalogue names.
        const auto installed = DataFileIds(target);
        if (!installed || installed->kind != pending->kind) {
            LogBadDataFile(source, "pending file would replace " + target +
                                       ", which is not a data file of the same set; not installed");
            return EFileResult::kLeft;
        }
        if (installed->revision > pending->revision) {
            fs::remove(source, error);
            return EFileResult::kStale;
        }
    }
    fs::create_directories(folder, error);
    if (!ReplaceFile(source, target)) {
        LogBadDataFile(source, "pending file could not be moved into place");
        return EFileResult::kLeft;
    }
    if (item.m_nID == 347 || item.m_nID == 348)
        UnpackNestedPackage(target, folder);
    if (m_onFileMoved)
        m_onFileMoved();
    return EFileResult::kMoved;
}

bool CPendingInstall::ReplaceFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);   // replaces an installed file in one step
    if (!error)
        return true;
    // Another volume: copy beside the target, then rename over it.
    try {
        CAtomicFile::CopyWhole(from, to, CFile::modeDiskPath);
    } catch (const CFileException&) {
        return false;
    }
    fs::remove(from, error);
    return true;
}

void CPendingInstall::UnpackNestedPackage(const std::string& dataFile, const std::string& folder)
{
    try {
        CSecureFile file;
        file.OpenDataFile(dataFile, 1, CFile::modeRead | CFile::modeDiskPath);
        file.SeekData(0);
        CFileCombiner combiner;
        if (!combiner.ExtractPackage(file, folder))
            LogBadDataFile(dataFile, "held package: " + combiner.GetError());
    } catch (const CFileException&) {
        LogBadDataFile(dataFile, "held package could not be read");
    }
}
