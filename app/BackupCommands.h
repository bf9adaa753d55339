#pragma once
// The portable edition's File/Backup and File/Restore: the pilot's documents
// and "Local" settings packed into, and brought back from, the backup folder
// on the computer, outside the removable drive the program runs from.

#include "CommandTarget.h"

#include <functional>
#include <string>

class CAppDataPaths;
class CUserBackup;

class CBackupCommands : public CCommandTarget {
public:
    static constexpr UINT kBackupCommand = 32892;
    static constexpr UINT kRestoreCommand = 32893;
    static constexpr const char* kRestoreQuestion =
        "This will replace all the aircraft and preferences on this key.\nAre you sure you want to continue?";
    static constexpr const char* kNoBackup = "No backup file was found.";
    static constexpr const char* kBackupNotInPlace =
        "The new backup was written but could not yet replace the old one; it does at the next start, and a "
        "restore before then brings back the new one.\n";
    static constexpr const char* kLastRouteFile = "LastRoute.dts";

    // Every folder ends with a separator; local is the settings folder's
    // "Local". restored runs after a restore with the last route's path,
    // so the program reads its settings again and reopens that route.
    struct SFolders {
        std::string documents;
        std::string local;
        std::string backup;
    };
    // How a job runs: by default on a thread of its own under a window that
    // shows its progress and offers Cancel; a test run in a forked process,
    // where no thread or window may be made, runs it in place.
    using JobRunner = std::function<void(const char* title, const char* doing, CUserBackup& backup,
                                         const std::function<void()>& job)>;
    static void RunShowingProgress(const char* title, const char* doing, CUserBackup& backup,
                                   const std::function<void()>& job);
    static void RunInPlace(const char*, const char*, CUserBackup&, const std::function<void()>& job) { job(); }

    CBackupCommands(SFolders folders, std::function<void(const std::string& lastRoute)> restored,
                    JobRunner runner = RunShowingProgress);

    // The portable layout's folders: the packages stay on the computer, off
    // the drive they save.
    static SFolders PortableFolders(const CAppDataPaths& paths);
    // At start, before the documents or settings are read: finishes or
    // undoes a backup or restore the last run was killed in, and tells the
    // pilot when that cannot be done.
    static void FinishInterruptedJobs(const SFolders& folders);

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;

private:
    void Backup() const;
    void Restore() const;

    SFolders m_folders;
    std::function<void(const std::string&)> m_restored;
    JobRunner m_runner;
};
