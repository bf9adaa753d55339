#pragma once
// The one job of a Shunter run, chosen by what QzEngine wrote to the profile
// section "FilesMoved": move the data and document folders to the roots the
// pilot chose (MoveCustomDir 1; the data folders include those the catalogue
// installs its data sets to), or install the downloads that wait in the
// data root's "Pending" folder. "Complete" counts up while the job runs and
// turns -1 at its end; QzEngine waits for that.
//
// A folder group that cannot be moved (too little free space, a new root
// inside its old folders or holding them, or a file that
// would not copy) stays whole where it was; the preferences are set back to
// that root, so QzEngine never starts on an empty one, and the pilot is told.
// A move cut short while it deleted the old folders leaves the old root in
// "EmptyingDataPath" or "EmptyingDocumentPath" (QzEngine then starts a move
// again), and the next move deletes what is left there, also when the pilot
// chose yet another root meanwhile; it copies nothing back, and what cannot
// be deleted is told once and left.

#include "FolderMove.h"

#include <functional>
#include <string>

class CAllPrefs;
class CAppDataPaths;
class CDataFileAccess;
class CRegistryProfile;

class CShunterJob {
public:
    static constexpr const char* kSection = "FilesMoved";
    using MessageShower = std::function<void(const std::string& text)>;

    // prefs may be null (nothing is set back then); the job writes the
    // profile and reads the folder set, which it does not change.
    CShunterJob(CRegistryProfile& profile, const CAppDataPaths& paths, CAllPrefs* prefs);

    // The folder whose "Services" holds the data catalogue QzEngine reads:
    // the program folder, or the data root when only it carries "Services".
    static std::string GetCatalogueFolder(const CAppDataPaths& paths);

    void SetDataAccess(const CDataFileAccess* access) { m_pDataAccess = access; }
    void SetFreeSpace(CFolderMove::FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }
    void SetMessageShower(MessageShower show) { m_showMessage = std::move(show); }
    // Told every value written to Complete, after it was written.
    void SetProgressObserver(std::function<void(int value)> observer) { m_observeProgress = std::move(observer); }

    // The whole job, ending with Complete -1.
    void Run();
    // Writes value to Complete.
    void WriteProgress(int value);

private:
    struct SGroup {
        const char* what;            // "data", "document"
        const char* registryValue;   // "LastDataPath", "LastDocumentPath"
        // The root the group's old folders are deleted from, from the moment
        // the new root is recorded until they are gone: a move killed while
        // it deletes them is finished by the next start.
        const char* emptyingValue;   // "EmptyingDataPath", "EmptyingDocumentPath"
        const std::vector<std::string>& folders;
    };
    void ProgressStep();
    // The fixed data folders and the top folders of the catalogue's data sets.
    std::vector<std::string> DataGroupFolders() const;
    void MoveFolders();
    // Moves the group from the root recorded for it, or finishes deleting
    // its old folders, when either is another root than currentRoot.
    void MoveGroupToRoot(const SGroup& group, const std::string& currentRoot);
    void MoveGroup(const SGroup& group, const std::string& previousRoot, const std::string& currentRoot);
    // Deletes what a move left at oldRoot, whose files are all at keptRoot.
    void EmptyOldRoot(const SGroup& group, const std::string& oldRoot, const std::string& keptRoot);
    void InstallPending();

    CRegistryProfile& m_profile;
    const CAppDataPaths& m_paths;
    CAllPrefs* m_pPrefs;
    const CDataFileAccess* m_pDataAccess = nullptr;
    CFolderMove::FreeSpace m_freeSpace;
    MessageShower m_showMessage;
    std::function<void(int value)> m_observeProgress;
    int m_nStepCount = 0;
};
