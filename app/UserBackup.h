#pragma once
// Backup and restore of the pilot's own files: the whole documents root in
// "docs.qzb" and the settings folder's "Local" tree in "local.qzb", both
// package files in one backup folder. A restore first unpacks both packages
// aside, so a damaged or missing package leaves every document as it was.

#include <string>

class CUserBackup {
public:
    enum class RestoreResult { Restored, NoBackup, Unreadable, Incomplete };

    static constexpr const char* kDocumentsPackage = "docs.qzb";
    static constexpr const char* kLocalPackage = "local.qzb";

    // Every folder ends with a separator.
    CUserBackup(std::string documentsRoot, std::string localFolder, std::string backupFolder);

    // Packs both trees; the four map pictures of "Local" ("image.png" to
    // "image4.png") are left out, they are made again from the data. Throws
    // CFileException when a package cannot be written.
    void Backup() const;
    // Replaces the documents root and "Local" by the packages' contents.
    // Without "docs.qzb" nothing happens; when either package cannot be
    // unpacked whole nothing is changed and GetError says why. Incomplete:
    // the files could not all be put in place; GetError says where the
    // restored documents are kept.
    RestoreResult Restore();
    const std::string& GetError() const { return m_strError; }

private:
    std::string m_strDocumentsRoot;
    std::string m_strLocalFolder;
    std::string m_strBackupFolder;
    std::string m_strError;
};
