// The item's checks of what lies on disk: installed data, a whole package or
// its parts in the download folder, extracted data in the pending folder.

#include "SubscriptionItem.h"

#include "FileException.h"
#include "ItemStatus.h"
#include "LayeredItems.h"
#include "Path.h"
#include "PendingSeal.h"
#include "SecureFile.h"
#include "SnapshotFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

bool OpensForReading(const std::string& path, unsigned extraFlags = 0)
{
    CFile file;
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone | extraFlags);
}

} // namespace

bool CSubscriptionItem::CountDataFile(const std::string& path, EFileKind kind)
{
    CSecureFile file;
    try {
        file.OpenDataFile(path, 1, CFile::modeRead | CFile::modeDiskPath);
    } catch (const CFileException&) {
        return false;
    }
    if (file.GetFirstId() != m_nID || (kind == EFileKind::Installed && file.GetThirdId() < m_nRevisionNum))
        return false;
    // A package's header describes the package, not the data it holds.
    if (kind == EFileKind::Package)
        return true;
    m_strStartCycle = std::to_string(file.GetSecondId());
    // The revision the item stands for never falls: an older set waiting to
    // be installed, or a package, leaves the newer one offered, and installed
    // data older than that is never taken for current.
    m_nRevisionNum = std::max(m_nRevisionNum, file.GetThirdId());
    m_strEndDate = file.GetName();
    return true;
}

int CSubscriptionItem::ScanFiles(const std::string& root, const std::string& stem, bool pending)
{
    const std::string name = StemOf(stem);
    if (!pending || m_nExtractedSize < 0)
        m_nExtractedSize = 0;
    // A pending set counts only once its extraction sealed it, which it does
    // after the last of its files is in place: a set cut short between two of
    // them is not ready, and its package is unpacked again.
    const std::string itemFolder = m_strInstallPath + "\\";
    CPendingSeal seal;
    if (pending && !seal.Read(NativePath(root + m_strInstallPath) + "/", GetStem()))
        return 0;
    int result = 0;
    for (const SSnapshotFile& file : ListFiles(root, name + "*.*", itemFolder)) {
        if (pending && !seal.MatchesLength(CPendingSeal::SealedNameOf(file, itemFolder), file.diskPath))
            continue;
        const bool counted = m_nFileType == 1 ? CountDataFile(file.diskPath, pending ? EFileKind::Pending : EFileKind::Installed)
                                              : OpensForReading(file.diskPath, CFile::modeDiskPath);
        if (!counted)
            continue;
        m_nExtractedSize += static_cast<std::int64_t>(file.sizeBytes);
        result = 1;
        if (!pending)
            break;
    }
    // Installed data is current only once every level is there (below);
    // any level waiting in the pending folder is there to be installed.
    if (result && pending)
        SetStatus(ItemStatus::kUpdateReady);
    return result;
}

int CSubscriptionItem::CheckLevels(const std::string& root, const std::string& stem, bool pending)
{
    const CSingleLock lock = ScopedLock();
    // A set waiting to be installed is told by its own size, not added to
    // that of the data it replaces; with none waiting the size stays.
    const std::int64_t installedSize = m_nExtractedSize;
    if (pending)
        m_nExtractedSize = 0;
    int all = 1;
    int any = 0;
    for (const std::string& itemStem : GetItemStems(m_nID, stem, m_strFilename)) {
        const int found = ScanFiles(root, itemStem, pending);
        all &= found;
        any |= found;
    }
    if (pending && !any)
        m_nExtractedSize = installedSize;
    if (all && !pending)
        SetStatus(ItemStatus::kCurrent);
    return all;
}

int CSubscriptionItem::CheckInstalled(const std::string& root, const std::string& stem)
{
    return CheckLevels(root, stem, false);
}

int CSubscriptionItem::CheckPending(const std::string& folder, const std::string& stem)
{
    return CheckLevels(folder, stem, true);
}

int CSubscriptionItem::CheckLocalFile(const std::string& folder)
{
    const CSingleLock lock = ScopedLock();
    const std::string path = folder + m_strInstallPath + "\\" + m_strFilename;
    std::error_code error;
    const auto size = std::filesystem::file_size(NativePath(path), error);
    if (error)
        return 0;
    const bool counted = m_nFileType == 1 ? CountDataFile(NativePath(path), EFileKind::Package) : OpensForReading(path);
    if (!counted)
        return 0;
    m_nExtractedSize = static_cast<std::int64_t>(size);   // the package's own, not added to the installed data's
    SetStatus(ItemStatus::kOnLocalDisk);
    return 1;
}

int CSubscriptionItem::CheckDownloadParts(const std::string& folder)
{
    const CSingleLock lock = ScopedLock();
    // With no parts there is nothing to merge: an item of no parts is never
    // taken for a finished set, which would be merged again at every step.
    if (m_nNumberFiles <= 0)
        return 0;
    const std::string stem = GetStem();
    int count = 0;
    for (int part = 0; part < m_nNumberFiles; ++part) {
        char mask[32];
        std::snprintf(mask, sizeof mask, "-%.3d.bin", part);
        for (const SSnapshotFile& file : ListFiles(folder, stem + mask, m_strInstallPath + "\\"))
            if (OpensForReading(file.diskPath, CFile::modeDiskPath))
                ++count;
    }
    if (count != m_nNumberFiles)
        return 0;
    SetStatus(ItemStatus::kMergingDownload);
    return 1;
}
