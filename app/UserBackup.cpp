#include "UserBackup.h"

#include "AtomicFile.h"
#include "DirInfo.h"
#include "FileCombiner.h"
#include "FileException.h"
#include "Path.h"

#include <filesystem>
#include <unistd.h>

namespace {

// A file of this name, in any folder, stays out of the "Local" package.
const char* const kSkippedPictures[] = {"image.png", "image2.png", "image3.png", "image4.png"};

bool Exists(const std::string& programPath)
{
    std::error_code ignored;
    return std::filesystem::exists(NativePath(programPath), ignored);
}

// Unpacks a whole package below the folder; false with the reason otherwise.
bool Unpack(const std::string& package, const std::string& folder, std::string& error)
{
    CFileCombiner combiner;
    try {
        if (combiner.ExtractPackageFile(package, folder))
            return true;
        error = package + ": " + combiner.GetError();
    } catch (const CFileException& e) {
        error = package + ": " + e.what();
    }
    return false;
}

// The folder's path without its closing separator.
std::string WithoutSeparator(const std::string& folder)
{
    return folder.substr(0, folder.size() - 1);
}

} // namespace

CUserBackup::CUserBackup(std::string documentsRoot, std::string localFolder, std::string backupFolder)
    : m_strDocumentsRoot(std::move(documentsRoot)),
      m_strLocalFolder(std::move(localFolder)),
      m_strBackupFolder(std::move(backupFolder))
{
}

void CUserBackup::Backup() const
{
    std::error_code ignored;
    std::filesystem::create_directories(NativePath(m_strBackupFolder), ignored);
    // Both packages are written beside the old pair, which stays the pilot's
    // backup until both new ones are whole; then they are put in place
    // together, so a restore never mixes an old package with a new one.
    CAtomicFile documents(m_strBackupFolder + kDocumentsPackage, CFile::modeWrite | CFile::modeOwnerOnly);
    CAtomicFile local(m_strBackupFolder + kLocalPackage, CFile::modeWrite | CFile::modeOwnerOnly);
    CFileCombiner combiner;
    combiner.CombineFolder(m_strDocumentsRoot, documents);
    for (const char* name : kSkippedPictures)
        combiner.AddSkipName(name);
    combiner.CombineFolder(m_strLocalFolder, local);
    documents.Seal();
    local.Seal();
    documents.Commit();
    local.Commit();
}

CUserBackup::RestoreResult CUserBackup::Restore()
{
    m_strError.clear();
    const std::string documents = m_strBackupFolder + kDocumentsPackage;
    if (!Exists(documents))
        return RestoreResult::NoBackup;

    // Both packages are unpacked aside first: the pilot's documents are
    // deleted only once everything that replaces them is at hand. The
    // documents wait beside their root, on its own file system, so putting
    // them in place is a single rename even when the packages lie elsewhere.
    const std::string suffix = "restore-" + std::to_string(::getpid()) + "\\";
    const std::string stagedDocuments = WithoutSeparator(m_strDocumentsRoot) + "." + suffix;
    const std::string stagedLocal = m_strBackupFolder + suffix;
    for (const std::string& folder : {stagedDocuments, stagedLocal}) {
        DeleteDirectory(folder, false);
        std::error_code ignored;
        std::filesystem::create_directories(NativePath(folder), ignored);
    }
    const std::string local = m_strBackupFolder + kLocalPackage;
    const bool unpacked =
        Unpack(documents, stagedDocuments, m_strError) && Unpack(local, stagedLocal, m_strError);
    DeleteDirectory(stagedLocal, false);
    if (!unpacked) {
        DeleteDirectory(stagedDocuments, false);
        return RestoreResult::Unreadable;
    }

    // "Local" keeps what the package does not hold (the map pictures);
    // the documents root becomes the package's alone.
    DeleteDirectory(m_strDocumentsRoot, false);
    std::error_code moveError;
    std::filesystem::rename(NativePath(WithoutSeparator(stagedDocuments)),
                            NativePath(WithoutSeparator(m_strDocumentsRoot)), moveError);
    if (moveError) {
        m_strError = "the restored documents could not be put in place (" + moveError.message() +
                     "); they are kept in " + stagedDocuments;
        return RestoreResult::Incomplete;
    }
    if (!Unpack(local, m_strLocalFolder, m_strError))
        return RestoreResult::Incomplete;
    return RestoreResult::Restored;
}
