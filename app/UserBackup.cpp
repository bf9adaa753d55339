#include "UserBackup.h"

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

// Empties the folder and moves everything below source into it.
bool ReplaceContents(const std::string& folder, const std::string& source)
{
    DeleteDirectory(folder, false);
    std::error_code ignored;
    std::filesystem::create_directories(NativePath(folder), ignored);
    return MoveDirectory(source, folder);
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
    CFileCombiner combiner;
    combiner.CombineFolder(m_strDocumentsRoot, m_strBackupFolder + kDocumentsPackage);
    for (const char* name : kSkippedPictures)
        combiner.AddSkipName(name);
    combiner.CombineFolder(m_strLocalFolder, m_strBackupFolder + kLocalPackage);
}

CUserBackup::RestoreResult CUserBackup::Restore()
{
    m_strError.clear();
    const std::string documents = m_strBackupFolder + kDocumentsPackage;
    if (!Exists(documents))
        return RestoreResult::NoBackup;

    // Both packages are unpacked aside first: the pilot's documents are
    // deleted only once everything that replaces them is at hand.
    const std::string staging = m_strBackupFolder + "restore-" + std::to_string(::getpid()) + "\\";
    const std::string stagedDocuments = staging + "docs\\";
    const std::string stagedLocal = staging + "local\\";
    DeleteDirectory(staging, false);
    std::error_code ignored;
    std::filesystem::create_directories(NativePath(stagedDocuments), ignored);
    std::filesystem::create_directories(NativePath(stagedLocal), ignored);
    const std::string local = m_strBackupFolder + kLocalPackage;
    const bool unpacked =
        Unpack(documents, stagedDocuments, m_strError) && Unpack(local, stagedLocal, m_strError);
    // "Local" keeps what the package does not hold (the map pictures);
    // the documents root becomes the package's alone.
    if (unpacked && !(ReplaceContents(m_strDocumentsRoot, stagedDocuments) &&
                      Unpack(local, m_strLocalFolder, m_strError)))
        m_strError = "some restored files could not be put in place: " + m_strError;
    DeleteDirectory(staging, false);
    if (!unpacked)
        return RestoreResult::Unreadable;
    return RestoreResult::Restored;
}
