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
#include "UpdaterFormat.h"
#include "WebAddress.h"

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

// The state a download ends in, and why when it failed.
struct SFetchEnd {
    int status;
    std::string why;
};

// Writes the parts one after another into a temporary file beside the
// package, which takes the package's name only once it is whole and matches
// the catalogue; answers the state the item ends in, or -1 when the manager
// shuts down.
SFetchEnd FetchParts(const SPartPlan& plan, CSubscriptionMngr& manager, CSubscriptionItem& item,
                     const std::string& package)
{
    CAtomicFile temp;
    if (!temp.Open(package, CFile::modeWrite | CFile::modeDiskPath)) {
        LogBadDataFile(package, "download file could not be created");
        return {ItemStatus::kDownloadError, "the download file could not be created"};
    }
    std::int64_t total = 0;
    std::string writeFailure;   // why the package could not be written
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
        } catch (const CFileException& error) {
            writeFailure = error.m_cause == CFileException::diskFull
                               ? "the disk is full: " + FormatRoomNeeded("the download", plan.size, plan.localFolder)
                               : "the download could not be written to the disk (" + error.GetReason() + ")";
            return false;
        }
        total += static_cast<std::int64_t>(size);
        item.m_nDownloadedBytes.store(total);
        return true;
    };
    // A part the server does not have is passed over; the package then
    // comes out short, and the missing part is the reason told.
    std::string missing;
    for (int part = 0; part < plan.parts; ++part) {
        const std::string name = CPartDownload::PartName(plan.stem, part);
        std::string why;
        const auto result = CPartFetcher::Fetch(plan.serverFolder + name, sink, keepGoing, &why);
        if (result == CPartFetcher::EResult::kMissing) {
            if (missing.empty())
                missing = name + ": " + why;
            continue;
        }
        if (manager.IsShuttingDown())
            return {-1, {}};
        if (tooLong) {
            LogBadDataFile(package, "download is longer than the catalogue gives");
            return {ItemStatus::kDownloadError,
                    "the server sent more than the catalogue's " + std::to_string(plan.size) + " bytes"};
        }
        if (!writeFailure.empty())
            return {ItemStatus::kDownloadError, writeFailure};
        if (result == CPartFetcher::EResult::kAborted)
            return {ItemStatus::kUpdateAvailable, {}};
        if (result != CPartFetcher::EResult::kComplete)
            return {ItemStatus::kDownloadError, name + ": " + why};
    }
    try {
        temp.Seal();
        const std::string problem = CPartDownload::PackageProblem(temp.GetTemporaryPath(), plan.size, plan.checksum);
        if (!problem.empty())
            return {ItemStatus::kDownloadError, missing.empty() ? problem : missing};
        temp.Commit();   // replaces a package of an earlier run
    } catch (const CFileException&) {
        LogBadDataFile(package, "download could not be put in place");
        return {ItemStatus::kDownloadError, "the download could not be put in place on the disk"};
    }
    return {ItemStatus::kDownloaded, {}};
}

// The manager never lists an item whose names lead out of its folders;
// nothing is written for one that got there all the same.
bool RefusesNames(CSubscriptionItem& item, const std::string& downloadFolder)
{
    const std::string problem = item.GetNameProblem();
    if (problem.empty())
        return false;
    LogBadDataFile(downloadFolder + item.m_strInstallPath + "\\" + item.m_strFilename, "not downloaded: " + problem);
    item.SetFailure(problem);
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

std::string CPartDownload::PackageProblem(const std::string& path, std::int64_t size, const std::string& checksum)
{
    std::error_code error;
    const auto actual = fs::file_size(path, error);
    if (error || static_cast<std::int64_t>(actual) != size) {
        LogBadDataFile(path, "download is not the size the catalogue gives");
        return "the download is " + std::to_string(error ? 0 : actual) + " bytes where the catalogue gives " +
               std::to_string(size);
    }
    if (!checksum.empty() && !SameDigest(MD5OfFile(path), checksum)) {
        LogBadDataFile(path, "download does not match the catalogue's checksum");
        return "the download does not match the catalogue's checksum";
    }
    return {};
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
    // The checksum comes with the catalogue over https; without one only the
    // connection can vouch for the package, and a plain one across a network
    // lets anyone on the path hand over other data of the same size.
    if (plan.checksum.empty() && !IsPrivateWebAddress(plan.serverFolder)) {
        const std::string why = "the catalogue gives no checksum for the package, and its server " +
                                WebOriginOf(plan.serverFolder) + " is not reached over https";
        LogBadDataFile(plan.localFolder + plan.stem + ".bin", "not downloaded: " + why);
        item.SetFailure(why);
        item.SetStatus(ItemStatus::kDownloadError);
        return 0;
    }
    item.m_nDownloadStart.store(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
    item.m_nDownloadedBytes.store(0);
    const SFetchEnd end = FetchParts(plan, manager, item, plan.localFolder + plan.stem + ".bin");
    if (end.status < 0)
        return 0;   // shutting down: the item stays Downloading
    if (end.status == ItemStatus::kDownloadError)
        item.SetFailure(end.why);
    item.SetStatus(end.status);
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
    bool diskFull = false;
    std::string problem = "a downloaded part is missing";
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
        if (whole) {
            problem = PackageProblem(out.GetTemporaryPath(), item.m_nFileSize, item.m_strChecksum);
            whole = problem.empty();
        }
        if (whole)
            out.Commit();
    } catch (const CFileException& error) {
        whole = false;
        diskFull = error.m_cause == CFileException::diskFull;
        problem = "the downloaded parts could not be joined on the disk (" + error.GetReason() + ")";
    }
    // The parts stay for a join once there is room: fetched again they
    // would need the same room and a long download besides.
    if (diskFull) {
        LogBadDataFile(package, "download parts not joined: the disk is full");
        item.KeepUntilThereIsRoom(FormatRoomNeeded("joining its parts", item.m_nFileSize, folder));
        item.SetStatus(ItemStatus::kDownloadError);
        return;
    }
    std::error_code error;
    for (int part = 0; part < item.m_nNumberFiles; ++part)
        fs::remove(folder + PartName(item.GetStem(), part), error);
    if (!whole) {
        LogBadDataFile(package, "download parts do not make the whole package");
        fs::remove(package, error);
        item.SetFailure(problem);
        item.SetStatus(ItemStatus::kDownloadError);
        return;
    }
    item.SetStatus(ItemStatus::kDownloaded);
}
