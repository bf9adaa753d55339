#include "PackageExtraction.h"

#include "AtomicFile.h"
#include "BinPackageExtractor.h"
#include "DataFileLog.h"
#include "ExtractBINException.h"
#include "FileException.h"
#include "ItemStatus.h"
#include "Path.h"
#include "PendingSeal.h"
#include "SnapshotFiles.h"
#include "SubscriptionItem.h"
#include "UpdaterFormat.h"

#include <filesystem>
#include <memory>
#include <new>

namespace fs = std::filesystem;

namespace {

struct SExtractPaths {
    std::string package;   // Linux paths
    std::string target;
    std::string stem;      // Filename up to its last "."
    std::string sealStem;  // the stem the installation looks the seal up by
};

SExtractPaths PathsOf(const SExtractJob& job)
{
    const CSubscriptionItem& item = *job.item;
    const CSingleLock lock = item.ScopedLock();
    SExtractPaths paths;
    paths.package = NativePath(job.downloadFolder + item.m_strInstallPath + "\\" + item.m_strFilename);
    paths.target = NativePath(job.pendingFolder + item.m_strInstallPath);
    paths.stem = item.m_strFilename.substr(0, item.m_strFilename.rfind('.'));
    paths.sealStem = item.GetStem();
    return paths;
}

// After a failed extraction the item's pending files go, both those named
// after the package and every file this run wrote.
void RemovePendingFiles(const SExtractPaths& paths, const CBinPackageExtractor& extractor)
{
    std::error_code error;
    for (const std::string& written : extractor.GetWrittenFiles())
        fs::remove(written, error);
    for (const SSnapshotFile& leftover : ListFiles(paths.target + "/", paths.stem + ".*", ""))
        if (leftover.relativePath.empty())
            fs::remove(leftover.diskPath, error);
}

// A package that did not unpack for want of room is a good one: it stays for
// an extraction once there is room, and the pilot learns how much is needed.
void KeepUntilThereIsRoom(const SExtractPaths& paths, const CBinPackageExtractor& extractor, CSubscriptionItem& item)
{
    RemovePendingFiles(paths, extractor);
    LogBadDataFile(paths.package, "not unpacked: the disk is full");
    std::int64_t needed = -1;
    try {
        needed = CBinPackageExtractor::MeasureUnpacked(paths.package);
    } catch (const CException&) {
    }
    item.KeepUntilThereIsRoom(FormatRoomNeeded("unpacking it", needed, paths.target + "/"));
}

} // namespace

UINT CPackageExtraction::ThreadProc(void* param)
{
    const std::unique_ptr<SExtractJob> job(static_cast<SExtractJob*>(param));
    Extract(*job);
    return 0;
}

void CPackageExtraction::Extract(const SExtractJob& job)
{
    const SExtractPaths paths = PathsOf(job);
    CBinPackageExtractor extractor(paths.target);
    std::string failure;
    try {
        std::error_code error;
        fs::create_directories(paths.target, error);
        CAtomicFile::RemoveLeftovers(paths.target);   // of an extraction that was killed
        const std::int64_t total = extractor.Extract(paths.package);
        // Sealed last: a set without its seal was cut short and is never installed.
        if (!CPendingSeal::Write(paths.target + "/", paths.sealStem, extractor.GetWrittenFiles()))
            throw CFileException(CFileException::genericException, CPendingSeal::PathOf(paths.target + "/", paths.sealStem));
        fs::remove(paths.package, error);
        const CSingleLock lock = job.item->ScopedLock();
        job.item->m_nFileSize = total;
        job.item->SetStatus(ItemStatus::kUpdateReady);
        return;
    } catch (const CExtractBINException& bad) {
        failure = bad.what();
    } catch (const CFileException& fileError) {
        if (fileError.m_cause == CFileException::diskFull) {
            KeepUntilThereIsRoom(paths, extractor, *job.item);
            job.item->SetStatus(ItemStatus::kExtractError);
            return;
        }
        failure = fileError.what();
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    }
    // The files go before the state changes, so the manager never takes a
    // half-cleaned package for a new one.
    RemovePendingFiles(paths, extractor);
    LogBadDataFile(paths.package, CExtractBINException::GetErrorMessage() + failure);
    std::error_code error;
    fs::remove(paths.package, error);
    job.item->SetFailure("the downloaded package did not unpack (" + failure + ")");
    job.item->SetStatus(ItemStatus::kExtractError);
}
