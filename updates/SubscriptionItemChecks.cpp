// The item's checks of what lies on disk: installed data, a whole package or
// its parts in the download folder, extracted data in the pending folder.

#include "SubscriptionItem.h"

#include "DirInfo.h"
#include "FileException.h"
#include "ItemStatus.h"
#include "LayeredItems.h"
#include "Path.h"
#include "SecureFile.h"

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

bool CSubscriptionItem::CountDataFile(const std::string& path, bool anyRevision)
{
    CSecureFile file;
    try {
        file.OpenDataFile(path, 1, CFile::modeRead | CFile::modeDiskPath);
    } catch (const CFileException&) {
        return false;
    }
    if (file.GetFirstId() != m_nID || (!anyRevision && file.GetThirdId() < m_nRevisionNum))
        return false;
    m_strStartCycle = std::to_string(file.GetSecondId());
    m_nRevisionNum = file.GetThirdId();
    m_strEndDate = file.GetName();
    return true;
}

int CSubscriptionItem::ScanFiles(const std::string& root, const std::string& stem, bool pending)
{
    const std::string name = StemOf(stem.empty() ? m_strFilename : stem);
    if (!pending || m_nExtractedSize < 0)
        m_nExtractedSize = 0;
    const CDirInfo files(root, name + "*.*", m_strInstallPath + "\\");
    int result = 0;
    for (int i = 0; i < files.GetItemCount(); ++i) {
        std::string fileName;
        std::string relativePath;
        std::uint64_t size = 0;
        files.GetItem(i, fileName, relativePath, size);
        if (fileName.empty())
            continue;
        const std::string path = files.GetItemDiskPath(i);
        const bool counted = m_nFileType == 1 ? CountDataFile(path, pending)
                                              : OpensForReading(path, CFile::modeDiskPath);
        if (!counted)
            continue;
        m_nExtractedSize += static_cast<std::int64_t>(size);
        result = 1;
        if (!pending)
            break;
    }
    if (result)
        SetStatus(pending ? ItemStatus::kUpdateReady : ItemStatus::kCurrent);
    return result;
}

int CSubscriptionItem::CheckLevels(const std::string& root, const std::string& stem, bool pending)
{
    const CSingleLock lock = ScopedLock();
    const auto* levels = stem.empty() ? GetItemLevels(m_nID) : nullptr;
    if (!levels)
        return ScanFiles(root, stem, pending);
    int all = 1;
    for (const std::string& level : *levels)
        all &= ScanFiles(root, level, pending);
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
    const bool counted = m_nFileType == 1 ? CountDataFile(NativePath(path), true) : OpensForReading(path);
    if (!counted)
        return 0;
    m_nExtractedSize = std::max<std::int64_t>(m_nExtractedSize, 0) + static_cast<std::int64_t>(size);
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
        const CDirInfo files(folder, stem + mask, m_strInstallPath + "\\");
        for (int i = 0; i < files.GetItemCount(); ++i) {
            std::string fileName;
            std::string relativePath;
            std::uint64_t size = 0;
            files.GetItem(i, fileName, relativePath, size);
            if (!fileName.empty() && OpensForReading(files.GetItemDiskPath(i), CFile::modeDiskPath))
                ++count;
        }
    }
    if (count != m_nNumberFiles)
        return 0;
    SetStatus(ItemStatus::kMergingDownload);
    return 1;
}
