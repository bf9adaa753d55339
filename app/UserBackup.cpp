#include "UserBackup.h"

#include "AtomicFile.h"
#include "DirInfo.h"
#include "FileCombiner.h"
#include "FileException.h"
#include "Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// A file of this name, in any folder, stays out of the "Local" package.
const char* const kSkippedPictures[] = {"image.png", "image2.png", "image3.png", "image4.png"};
const char* const kPackages[] = {CUserBackup::kDocumentsPackage, CUserBackup::kLocalPackage};

// In the backup folder while a new pair is put in place: the names of its two
// sealed files, the documents' first.
const char* const kPairRecord = "backup.pair";
// Beside each folder a restore replaces: the new tree while it is made, and
// the old one once renamed aside.
const char* const kStagedSuffix = ".restoring";
const char* const kReplacedSuffix = ".replaced";
// Beside the documents root once both new trees are whole: from then on the
// restore is finished, not undone.
const char* const kRestoreReadySuffix = ".restore-ready";

bool Exists(const std::string& linuxPath)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(linuxPath, ignored));
}

// The folder's Linux path without its closing separator.
std::string FolderPath(const std::string& folder)
{
    return NativePath(folder.substr(0, folder.size() - 1));
}

// Unpacks a whole package below the folder; false with the reason otherwise.
bool Unpack(const std::string& package, const std::string& folder, std::string& error,
            CFileCombiner::Progress progress = {})
{
    CFileCombiner combiner;
    combiner.SetProgress(std::move(progress));
    try {
        if (combiner.ExtractPackageFile(package, folder))
            return true;
        error = package + ": " + combiner.GetError();
    } catch (const CFileException& e) {
        error = package + ": " + e.what();
    }
    return false;
}

// Removes a folder a restore staged or set aside, whole: nothing in it is the
// pilot's any more, not even a half-written file whose writer's process number
// a running process has taken since. False when something stays.
bool RemoveTree(const std::string& linuxPath)
{
    std::error_code ignored;
    std::filesystem::remove_all(linuxPath, ignored);
    return !Exists(linuxPath);
}

void Rename(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return;
    const int failure = errno;
    // A folder or file already at the new name is what the pilot must move,
    // not the one being renamed.
    const bool inTheWay = failure == ENOTEMPTY || failure == EEXIST || failure == EISDIR || failure == ENOTDIR;
    throw CFileException(CFileException::CauseFromErrno(failure), inTheWay ? to : from, failure);
}

void Remove(const std::string& path)
{
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        throw CFileException(CFileException::CauseFromErrno(errno), path, errno);
}

// A folder a restore replaces, with the names of the two beside it.
struct SReplacedFolder {
    explicit SReplacedFolder(const std::string& folder)
        : path(FolderPath(folder)), staged(path + kStagedSuffix), replaced(path + kReplacedSuffix)
    {
    }
    // Renames the old folder aside and the new one in; once the old one is
    // aside, only the new one's rename is left to do.
    void PutStagedInPlace() const
    {
        if (!Exists(staged))
            return;
        if (Exists(path))
            Rename(path, replaced);
        Rename(staged, path);
        CAtomicFile::SyncFolder(std::filesystem::path(path).parent_path().string());
    }

    std::string path;
    std::string staged;
    std::string replaced;
};

// An older version staged a restore's documents in "<root>.restore-<pid>"
// beside the documents root and removed the root's files before renaming the
// staged folder in: killed in between, it left that folder as the only copy of
// the pilot's documents. With the root gone or empty, the newest such folder
// is put in its place; otherwise it is left as it is, since which of the two
// is whole cannot be told, and it is never removed. False when the rename
// failed (error says why).
bool PutOlderStagedDocumentsInPlace(const std::string& rootPath, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::path root(rootPath);
    if (fs::exists(root, failure) && !fs::is_empty(root, failure))
        return true;
    const std::string prefix = root.filename().string() + ".restore-";
    fs::path newest;
    fs::file_time_type newestTime;
    for (const fs::directory_entry& entry : fs::directory_iterator(root.parent_path(), failure)) {
        const std::string name = entry.path().filename().string();
        const std::string number = name.substr(std::min(name.size(), prefix.size()));
        if (name.compare(0, prefix.size(), prefix) != 0 || number.empty() ||
            number.find_first_not_of("0123456789") != std::string::npos || !entry.is_directory(failure))
            continue;
        const fs::file_time_type time = entry.last_write_time(failure);
        if (newest.empty() || time > newestTime) {
            newest = entry.path();
            newestTime = time;
        }
    }
    if (newest.empty())
        return true;
    fs::remove(root, failure);   // an empty folder only
    try {
        Rename(newest.string(), rootPath);
    } catch (const CFileException& e) {
        error = std::string("the documents an earlier restore left could not be put in place (") + e.what() +
                "); they are kept in " + newest.string() + ".";
        return false;
    }
    CAtomicFile::SyncFolder(root.parent_path().string());
    return true;
}

} // namespace

CUserBackup::CUserBackup(std::string documentsRoot, std::string localFolder, std::string backupFolder)
    : m_strDocumentsRoot(std::move(documentsRoot)),
      m_strLocalFolder(std::move(localFolder)),
      m_strBackupFolder(std::move(backupFolder))
{
}

CFileCombiner::Progress CUserBackup::PartOfProgress(int firstPercent, int lastPercent)
{
    if (!m_progress)
        return {};
    return [this, firstPercent, lastPercent](std::uint64_t doneBytes, std::uint64_t totalBytes) {
        const double part = totalBytes == 0 ? 1.0 : static_cast<double>(doneBytes) / static_cast<double>(totalBytes);
        // 100 is kept for the moment the job begins to change things.
        const int percent = firstPercent + static_cast<int>(part * (lastPercent - firstPercent));
        m_bCancelled = !m_progress(std::min(percent, 99));
        return !m_bCancelled;
    };
}

bool CUserBackup::GoOnToChangeThings()
{
    m_bCancelled = m_progress && !m_progress(100);
    return !m_bCancelled;
}

bool CUserBackup::Backup()
{
    m_strError.clear();
    m_bCancelled = false;
    std::error_code ignored;
    std::filesystem::create_directories(NativePath(m_strBackupFolder), ignored);
    // A pair a killed backup sealed goes in first: the writers below would
    // take its files for leftovers.
    PutRecordedPairInPlace();

    // Both packages are written beside the old pair, which stays the pilot's
    // backup until both new ones are whole and recorded as the new pair.
    CAtomicFile documents(m_strBackupFolder + kDocumentsPackage, CFile::modeWrite | CFile::modeOwnerOnly);
    CAtomicFile local(m_strBackupFolder + kLocalPackage, CFile::modeWrite | CFile::modeOwnerOnly);
    CFileCombiner combiner;
    combiner.SetProgress(PartOfProgress(0, 90));
    combiner.CombineFolder(m_strDocumentsRoot, documents);
    for (const char* name : kSkippedPictures)
        combiner.AddSkipName(name);
    combiner.SetProgress(PartOfProgress(90, 100));
    combiner.CombineFolder(m_strLocalFolder, local);
    documents.Seal();
    local.Seal();
    // A Cancel while the packages were sealed still keeps the old pair.
    if (!GoOnToChangeThings())
        throw CWorkCancelled();
    const auto nameOf = [](const CAtomicFile& file) {
        return std::filesystem::path(file.GetTemporaryPath()).filename().string();
    };
    const std::string record = nameOf(documents) + "\n" + nameOf(local) + "\n";
    CAtomicFile::WriteWhole(m_strBackupFolder + kPairRecord, record.data(), record.size(), CFile::modeOwnerOnly);
    // From the record on, the sealed pair is the backup: a rename that fails
    // leaves what is not yet in place for the next job to finish, where
    // committing each file would drop it and split the pair.
    documents.ReleaseSealed();
    local.ReleaseSealed();
    try {
        PutRecordedPairInPlace();
    } catch (const CFileException& e) {
        m_strError = e.what();
        return false;
    }
    return true;
}

void CUserBackup::PutRecordedPairInPlace() const
{
    const std::string folder = FolderPath(m_strBackupFolder);
    const std::string record = folder + "/" + kPairRecord;
    if (Exists(record)) {
        std::ifstream names(record);
        std::string sealed;
        for (const char* package : kPackages) {
            if (!std::getline(names, sealed))
                break;
            // Only a sealed file of this package is put in place; one no
            // longer there is in place already.
            const bool ofPackage = CAtomicFile::IsTemporaryName(sealed) && sealed.find('/') == std::string::npos &&
                                   sealed.rfind("." + std::string(package) + ".", 0) == 0;
            if (!ofPackage || !Exists(folder + "/" + sealed))
                continue;
            try {
                Rename(folder + "/" + sealed, folder + "/" + package);
            } catch (const CFileException& e) {
                // Told by the name the pilot knows, not the temporary one.
                throw CFileException(e.m_cause, folder + "/" + package, e.m_lOsError);
            }
        }
        CAtomicFile::SyncFolder(folder);
        Remove(record);
    }
    for (const char* name : kPackages)
        CAtomicFile::RemoveLeftovers(folder, name);
    CAtomicFile::RemoveLeftovers(folder, kPairRecord);
}

bool CUserBackup::FinishRestore()
{
    const SReplacedFolder folders[] = {SReplacedFolder(m_strDocumentsRoot), SReplacedFolder(m_strLocalFolder)};
    const std::string ready = folders[0].path + kRestoreReadySuffix;
    if (Exists(ready)) {
        try {
            for (const SReplacedFolder& folder : folders)
                folder.PutStagedInPlace();
            Remove(ready);
        } catch (const CFileException& e) {
            m_strError = std::string("the restored folders could not all be put in place (") + e.what() + ").";
            for (const SReplacedFolder& folder : folders) {
                if (Exists(folder.staged))
                    m_strError += " " + folder.staged + " is kept for " + folder.path + ".";
            }
            m_strError += " The next start tries again.";
            return false;
        }
    }
    const std::filesystem::path marker(ready);
    CAtomicFile::RemoveLeftovers(marker.parent_path().string(), marker.filename().string());
    for (const SReplacedFolder& folder : folders) {
        for (const std::string& aside : {folder.staged, folder.replaced}) {
            if (!RemoveTree(aside)) {
                m_strError = "the folder " + aside + " could not be removed";
                return false;
            }
        }
    }
    return true;
}

void CUserBackup::DropStagedRestore() const
{
    for (const std::string& folder : {m_strDocumentsRoot, m_strLocalFolder})
        RemoveTree(SReplacedFolder(folder).staged);
}

bool CUserBackup::FinishInterrupted()
{
    m_strError.clear();
    try {
        PutRecordedPairInPlace();
    } catch (const CFileException& e) {
        m_strError = std::string("the new backup could not be put in place: ") + e.what();
        return false;
    }
    return FinishRestore() && PutOlderStagedDocumentsInPlace(FolderPath(m_strDocumentsRoot), m_strError);
}

bool CUserBackup::StageRestore()
{
    // Each new tree is made beside the folder it replaces, on its own file
    // system, so putting it in place is a single rename even when the
    // packages lie elsewhere. "Local" keeps what the package does not hold
    // (the map pictures); the documents root becomes the package's alone.
    const SReplacedFolder documents(m_strDocumentsRoot);
    const SReplacedFolder local(m_strLocalFolder);
    std::error_code ignored;
    std::filesystem::create_directories(documents.staged, ignored);
    if (!Unpack(m_strBackupFolder + kDocumentsPackage, documents.staged + "/", m_strError, PartOfProgress(0, 80)))
        return false;
    std::filesystem::create_directories(local.staged, ignored);
    if (Exists(local.path) && !CopyDirectory(local.path + "/", local.staged + "/")) {
        m_strError = "the files of " + local.path + " could not all be copied";
        return false;
    }
    return Unpack(m_strBackupFolder + kLocalPackage, local.staged + "/", m_strError, PartOfProgress(85, 100));
}

CUserBackup::RestoreResult CUserBackup::Restore()
{
    if (!FinishInterrupted())
        return RestoreResult::Incomplete;
    if (!Exists(NativePath(m_strBackupFolder + kDocumentsPackage)))
        return RestoreResult::NoBackup;

    // Nothing of the pilot's is touched until both new trees are whole.
    m_bCancelled = false;
    if (!StageRestore()) {
        DropStagedRestore();
        if (m_bCancelled)
            m_strError.clear();
        return m_bCancelled ? RestoreResult::Cancelled : RestoreResult::Unreadable;
    }
    if (!GoOnToChangeThings()) {
        DropStagedRestore();
        return RestoreResult::Cancelled;
    }
    try {
        static const char kReady[] = "Both restored folders are whole; they replace the old ones.\n";
        CAtomicFile::WriteWhole(SReplacedFolder(m_strDocumentsRoot).path + kRestoreReadySuffix, kReady,
                                sizeof kReady - 1, CFile::modeDiskPath);
    } catch (const CFileException& e) {
        m_strError = std::string("the restore could not begin: ") + e.what();
        DropStagedRestore();
        return RestoreResult::Unreadable;
    }
    return FinishRestore() ? RestoreResult::Restored : RestoreResult::Incomplete;
}
