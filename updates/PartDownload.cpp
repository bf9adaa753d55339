#include "PartDownload.h"

#include "AtomicFile.h"
#include "DataFileLog.h"
#include "File.h"
#include "ItemStatus.h"
#include "MD5Digest.h"
#include "PartFetcher.h"
#include "Path.h"
#include "SubscriptionItem.h"
#include "SubscriptionMngr.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr unsigned kMergeReadBytes = 2000000;

// What the download needs of the item, read once under its lock.
struct SPartPlan {
    std::string stem;
    std::string localFolder;   // Linux path, ending with "/"
    std::string serverFolder;  // server + "/" + download path + "/"
    int parts = 0;
    std::int64_t size = -1;
    std::string checksum;
};

bool SameDigest(std::string a, std::string b)
{
    const auto lower = [](std::string& text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(a);
    lower(b);
    return a == b;
}

// Writes the parts one after another into a temporary file beside the
// package, which takes the package's name only once it is whole and matches
// the catalogue; answers the state the item ends in, or -1 when the manager
// shuts down.
int FetchParts(const SPartPlan& plan, CSubscriptionMngr& manager, CSubscriptionItem& item, const std::string& package)
{
    CAtomicFile temp;
    if (!temp.Open(package, CFile::modeWrite | CFile::modeDiskPath)) {
        LogBadDataFile(package, "download file could not be created");
        return ItemStatus::kDownloadError;
    }
    std::int64_t total = 0;
    bool writeFailed = false;
    bool tooLong = false;
    const auto keepGoing = [&manager] { return !manager.IsShuttingDown() && manager.AreDownloadsEnabled(); };
    const auto sink = [&](const char* data, std::size_t size) {
        if (!keepGoing())
            return false;
        // Bytes past the catalogue's size can only make a wrong package:
        // the transfer ends there rather than fill the disk.
        if (static_cast<std::int64_t>(size) > plan.size - total) {
            tooLong = true;
            return false;
        }
        try {
            temp.Write(data, static_cast<unsigned>(size));
        } catch (const CFileException&) {
            writeFailed = true;
            return false;
        }
        total += static_cast<std::int64_t>(size);
        item.m_nDownloadedBytes.store(total);
        return true;
    };
    for (int part = 0; part < plan.parts; ++part) {
        const auto result = CPartFetcher::Fetch(plan.serverFolder + CPartDownload::PartName(plan.stem, part), sink, keepGoing);
        if (result == CPartFetcher::EResult::kMissing)
            continue;
        if (manager.IsShuttingDown())
            return -1;
        if (tooLong) {
            LogBadDataFile(package, "download is longer than the catalogue gives");
            return ItemStatus::kDownloadError;
        }
        if (result == CPartFetcher::EResult::kAborted && !writeFailed)
            return ItemStatus::kUpdateAvailable;
        if (result != CPartFetcher::EResult::kComplete)
            return ItemStatus::kDownloadError;
    }
    try {
        temp.Seal();
        if (!CPartDownload::IsExpectedPackage(temp.GetTemporaryPath(), plan.size, plan.checksum))
            return ItemStatus::kDownloadError;
        temp.Commit();   // replaces a package of an earlier run
    } catch (const CFileException&) {
        LogBadDataFile(package, "download could not be put in place");
        return ItemStatus::kDownloadError;
    }
    return ItemStatus::kDownloaded;
}

// The manager never lists an item whose names lead out of its folders;
// nothing is written for one that got there all the same.
bool RefusesNames(CSubscriptionItem& item, const std::string& downloadFolder)
{
    const std::string problem = item.GetNameProblem();
    if (problem.empty())
        return false;
    LogBadDataFile(downloadFolder + item.m_strInstallPath + "\\" + item.m_strFilename, "not downloaded: " + problem);
    item.SetStatus(ItemStatus::kDownloadError);
    return true;
}

} // namespace

std::string CPartDownload::PartName(const std::string& stem, int index)
{
    char number[16];
    std::snprintf(number, sizeof number, "-%.3d.bin", index);
    return stem + number;
}

bool CPartDownload::IsExpectedPackage(const std::string& path, std::int64_t size, const std::string& checksum)
{
    std::error_code error;
    const auto actual = fs::file_size(path, error);
    if (error || static_cast<std::int64_t>(actual) != size) {
        LogBadDataFile(path, "download is not the size the catalogue gives");
        return false;
    }
    if (!checksum.empty() && !SameDigest(MD5OfFile(path), checksum)) {
        LogBadDataFile(path, "download does not match the catalogue's checksum");
        return false;
    }
    return true;
}

UINT CPartDownload::ThreadProc(void* param)
{
    const std::unique_ptr<SDownloadJob> job(static_cast<SDownloadJob*>(param));
    CSubscriptionMngr& manager = *job->manager;
    CSubscriptionItem& item = *job->item;
    SPartPlan plan;
    {
        const CSingleLock managerLock = manager.ScopedLock();
        const CSingleLock itemLock = item.ScopedLock();
        if (RefusesNames(item, manager.GetDownloadFolder()))
            return 0;
        plan.stem = item.GetStem();
        plan.localFolder = NativePath(manager.GetDownloadFolder() + item.m_strInstallPath + "\\");
        plan.serverFolder = manager.GetDownloadServerUrl(item.m_nDownloadSlot) + "/" + item.m_strDownloadPath + "/";
        plan.parts = item.m_nNumberFiles;
        plan.size = item.m_nFileSize;
        plan.checksum = item.m_strChecksum;
    }
    item.m_nDownloadStart.store(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
    item.m_nDownloadedBytes.store(0);
    const int status = FetchParts(plan, manager, item, plan.localFolder + plan.stem + ".bin");
    if (status < 0)
        return 0;   // shutting down: the item stays Downloading
    item.SetStatus(status);
    return 0;
}

void CPartDownload::MergeParts(CSubscriptionItem& item, const std::string& downloadFolder)
{
    const CSingleLock lock = item.ScopedLock();
    if (RefusesNames(item, downloadFolder))
        return;
    const std::string folder = NativePath(downloadFolder + item.m_strInstallPath + "\\");
    const std::string package = folder + item.m_strFilename;
    bool whole = true;
    // The parts are joined beside the package's name, which the joined file
    // takes only once it is whole and matches the catalogue.
    try {
        CAtomicFile out(package, CFile::modeWrite | CFile::modeDiskPath);
        std::vector<unsigned char> buffer(kMergeReadBytes);
        for (int part = 0; part < item.m_nNumberFiles; ++part) {
            const std::string partPath = folder + PartName(item.GetStem(), part);
            CFile in;
            if (!in.Open(partPath, CFile::modeRead | CFile::modeDiskPath)) {
                whole = false;
                continue;
            }
            for (unsigned got = kMergeReadBytes; got == kMergeReadBytes;) {
                got = in.Read(buffer.data(), kMergeReadBytes);
                out.Write(buffer.data(), got);
            }
            in.Close();
        }
        out.Seal();
        whole = whole && IsExpectedPackage(out.GetTemporaryPath(), item.m_nFileSize, item.m_strChecksum);
        if (whole)
            out.Commit();
    } catch (const CFileException&) {
        whole = false;
    }
    std::error_code error;
    for (int part = 0; part < item.m_nNumberFiles; ++part)
        fs::remove(folder + PartName(item.GetStem(), part), error);
    if (!whole) {
        LogBadDataFile(package, "download parts do not make the whole package");
        fs::remove(package, error);
        item.SetStatus(ItemStatus::kDownloadError);
        return;
    }
    item.SetStatus(ItemStatus::kDownloaded);
}
