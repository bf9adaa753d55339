#include "BackupCommands.h"

#include "AppDataPaths.h"
#include "FileException.h"
#include "IMessageBox.h"
#include "Path.h"
#include "UserBackup.h"
#include "WaitCursor.h"
#include "WinApp.h"

CBackupCommands::CBackupCommands(SFolders folders, std::function<void(const std::string&)> restored)
    : m_folders(std::move(folders)), m_restored(std::move(restored))
{
}

CBackupCommands::SFolders CBackupCommands::PortableFolders(const CAppDataPaths& paths)
{
    return {paths.GetDocumentPath(), JoinPath(paths.GetSettingsPath(), "Local\\"), paths.GetDownloadPath()};
}

void CBackupCommands::FinishInterruptedJobs(const SFolders& folders)
{
    CUserBackup backup(folders.documents, folders.local, folders.backup);
    if (!backup.FinishInterrupted())
        AfxMessageBox("A backup or restore that was cut short could not be finished: " + backup.GetError(),
                      MB_ICONERROR);
}

bool CBackupCommands::HasCommand(UINT id) const
{
    return id == kBackupCommand || id == kRestoreCommand;
}

bool CBackupCommands::OnCommand(UINT id)
{
    if (id == kBackupCommand)
        Backup();
    else if (id == kRestoreCommand)
        Restore();
    else
        return false;
    return true;
}

void CBackupCommands::Backup() const
{
    const CWaitCursor wait;
    CUserBackup backup(m_folders.documents, m_folders.local, m_folders.backup);
    try {
        // Written but not in place is no failure to write: the new backup
        // already stands for the old one, and a restore would bring it back.
        if (!backup.Backup())
            AfxMessageBox(kBackupNotInPlace + backup.GetError(), MB_ICONWARNING);
    } catch (const CFileException& e) {
        // A backup the pilot believes made but is not would be lost at the
        // next restore.
        AfxMessageBox(std::string("The backup could not be written: ") + e.what(), MB_ICONERROR);
    }
}

void CBackupCommands::Restore() const
{
    if (AfxMessageBox(kRestoreQuestion, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    const CWaitCursor wait;
    CUserBackup backup(m_folders.documents, m_folders.local, m_folders.backup);
    switch (backup.Restore()) {
    case CUserBackup::RestoreResult::NoBackup:
        AfxMessageBox(kNoBackup, MB_ICONWARNING);
        return;
    case CUserBackup::RestoreResult::Unreadable:
        AfxMessageBox("The backup could not be read; nothing was changed.\n" + backup.GetError(), MB_ICONERROR);
        return;
    case CUserBackup::RestoreResult::Incomplete:
        AfxMessageBox("The backup could not be restored completely: " + backup.GetError(), MB_ICONERROR);
        break;
    case CUserBackup::RestoreResult::Restored:
        break;
    }
    if (m_restored)
        m_restored(m_folders.local + kLastRouteFile);
}
