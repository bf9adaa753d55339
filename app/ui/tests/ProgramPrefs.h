#pragma once
// Preferences over a folder set inside a test's folder, standing in as the
// program's own (theAllPrefs, g_pAppPaths) for as long as the object lives.
// They are saved with no launch window to show over the main window and the
// route planner as the place to start, so nothing opens over it either.

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "LaunchDlg.h"

#include <filesystem>
#include <memory>

class CProgramPrefs {
public:
    explicit CProgramPrefs(const std::filesystem::path& folder)
    {
        SAppFolderSources sources;
        sources.workingDirectory = folder.string();
        sources.userDataFolder = folder.string() + "/data/";
        sources.userDocumentsFolder = folder.string() + "/docs/";
        m_pFolders = std::make_unique<CAppDataPaths>("QzEngine", sources);
        m_pPrefs = std::make_unique<CAllPrefs>(0, *m_pFolders, nullptr);
        // The launch window stays away and nothing opens at start.
        m_pPrefs->SetLaunchType(1);
        m_pPrefs->SetLaunchPlace(CLaunchDlg::PlaceRoutePlanner);
        g_pAppPaths = m_pFolders.get();
        theAllPrefs = m_pPrefs.get();
    }
    ~CProgramPrefs()
    {
        theAllPrefs = nullptr;
        g_pAppPaths = nullptr;
    }
    CProgramPrefs(const CProgramPrefs&) = delete;
    CProgramPrefs& operator=(const CProgramPrefs&) = delete;

private:
    std::unique_ptr<CAppDataPaths> m_pFolders;
    std::unique_ptr<CAllPrefs> m_pPrefs;
};
