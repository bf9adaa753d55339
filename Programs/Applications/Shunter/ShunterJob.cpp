#include "ShunterJob.h"

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "DirInfo.h"
#include "DataFileAccess.h"
#include "DirectoryLocPrefs.h"
#include "FileMaster.h"
#include "OutsideName.h"
#include "RegistryProfile.h"
#include "SubscriptionMngr.h"

#include <algorithm>

CShunterJob::CShunterJob(CRegistryProfile& profile, const CAppDataPaths& paths, CAllPrefs* prefs)
    : m_profile(profile), m_paths(paths), m_pPrefs(prefs), m_freeSpace(&GetFreeDiskSpace)
{
}

std::string CShunterJob::GetCatalogueFolder(const CAppDataPaths& paths)
{
    return GetServicesFolder(paths.GetAppPath(), paths.GetDataPath());
}

void CShunterJob::Run()
{
    if (m_profile.GetProfileInt(kSection, "MoveCustomDir", 0) == 1)
        MoveFolders();
    else
        InstallPending();
    WriteProgress(-1);
}

void CShunterJob::WriteProgress(int value)
{
    m_profile.WriteProfileInt(kSection, "Complete", value);
    if (m_observeProgress)
        m_observeProgress(value);
}

void CShunterJob::ProgressStep()
{
    WriteProgress(m_nStepCount++);
}

void CShunterJob::MoveFolders()
{
    ProgressStep();
    // A data root named for the run is only read.
    if (!m_paths.IsDataRootFixed())
        MoveGroupToRoot({"data", "LastDataPath", "EmptyingDataPath", DataGroupFolders()}, m_paths.GetDataPath());
    ProgressStep();
    MoveGroupToRoot({"document", "LastDocumentPath", "EmptyingDocumentPath", CFolderMove::DocumentFolders()},
                    m_paths.GetDocumentPath());
    ProgressStep();
}

void CShunterJob::MoveGroupToRoot(const SGroup& group, const std::string& currentRoot)
{
    // Only a root recorded as the one the files were moved to is moved from:
    // without a record the files are taken to be where they are used.
    const std::string previousRoot = m_profile.GetProfileString(kSection, group.registryValue, currentRoot);
    // A root left half emptied by an earlier move is emptied first, also
    // when the pilot chose yet another root meanwhile; unless it is the root
    // the files are at (its record was cut short) or the one they go back to.
    const std::string emptying = m_profile.GetProfileString(kSection, group.emptyingValue);
    if (!emptying.empty() && emptying != previousRoot) {
        if (emptying != currentRoot)
            EmptyOldRoot(group, emptying, previousRoot);
        m_profile.WriteProfileString(kSection, group.emptyingValue, "");
    }
    if (previousRoot != currentRoot)
        MoveGroup(group, previousRoot, currentRoot);
}

void CShunterJob::EmptyOldRoot(const SGroup& group, const std::string& oldRoot, const std::string& keptRoot)
{
    // Everything there was copied before the old root was recorded as the
    // one to empty: what is left is deleted, never copied back, and a folder
    // that cannot be deleted is told once rather than tried at every start.
    CFolderMove move([this] { ProgressStep(); }, m_freeSpace);
    if (!move.EmptyGroup(oldRoot, keptRoot, group.folders) && m_showMessage)
        m_showMessage("The old " + std::string(group.what) + " folders in " + oldRoot +
                      " could not all be deleted.  Everything in them was moved to " + keptRoot +
                      "; what is left in " + oldRoot + " can be deleted by hand.");
}

std::vector<std::string> CShunterJob::DataGroupFolders() const
{
    std::vector<std::string> folders = CFolderMove::DataFolders();
    if (!m_pDataAccess)
        return folders;
    // The data sets themselves live in the top folders the catalogue installs
    // them to ("US\" of "US\Nav"); a name that leads out of the root, or is
    // the root itself, is never moved.
    const CCoreList& files = m_pDataAccess->GetCatalogFileList();
    for (int i = 0; i < files.GetSize(); ++i) {
        const std::string& installFolder = static_cast<const CFileMaster*>(files.GetAt(i))->m_strInstallFolder;
        const std::string top = installFolder.substr(0, installFolder.find_first_of("\\/"));
        if (top.empty() || top == "." || !StaysInsideFolder(top))
            continue;
        const std::string folder = top + "\\";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

void CShunterJob::MoveGroup(const SGroup& group, const std::string& previousRoot, const std::string& currentRoot)
{
    CFolderMove move([this] { ProgressStep(); }, m_freeSpace);
    // Recorded before the old folders go: a kill while they are deleted
    // leaves QzEngine the root that holds every file, and the next move the
    // root still to be emptied.
    move.SetAllCopiedHandler([this, &group, &previousRoot, &currentRoot] {
        m_profile.WriteProfileString(kSection, group.emptyingValue, previousRoot);
        m_profile.WriteProfileString(kSection, group.registryValue, currentRoot);
    });
    const CFolderMove::EResult result = move.MoveGroup(previousRoot, currentRoot, group.folders);
    if (result == CFolderMove::EResult::kMoved) {
        m_profile.WriteProfileString(kSection, group.emptyingValue, "");
        return;
    }
    const std::string why = result == CFolderMove::EResult::kNoSpace
                                ? "There is not enough free disk space in " + currentRoot
                            : result == CFolderMove::EResult::kOverlaps
                                ? currentRoot + " is inside the folders or holds them, so there is no way"
                                : "Not every file could be copied to " + currentRoot;
    if (m_pPrefs) {
        CDirectoryLocPrefs& locations = *m_pPrefs->GetDirectoryLocPrefs();
        if (group.registryValue == std::string("LastDataPath"))
            locations.SetDataPath(previousRoot);
        else
            locations.SetDocumentPath(previousRoot);
        m_pPrefs->Save();
    }
    if (m_showMessage)
        m_showMessage(why + " to move the " + group.what + " folders.\nThey stay in " + previousRoot + ".");
}

void CShunterJob::InstallPending()
{
    CSubscriptionMngr manager(m_paths.GetDataPath(), m_pDataAccess);
    manager.SetInstallProgressCallback([this](int installedFiles) { WriteProgress(installedFiles); });
    manager.BuildItemList();
    manager.InstallUpdates(true);
}
