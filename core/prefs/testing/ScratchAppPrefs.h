#pragma once
// The application's preferences over a scratch folder of the running test,
// standing in as the program's own (theAllPrefs) for as long as the object
// lives. It takes them back before they go, and removes the folder after
// them, since they write into it.

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <string>

class ScratchAppPrefs {
public:
    explicit ScratchAppPrefs(const std::string& folderPrefix);
    ~ScratchAppPrefs();
    ScratchAppPrefs(const ScratchAppPrefs&) = delete;
    ScratchAppPrefs& operator=(const ScratchAppPrefs&) = delete;

    const std::filesystem::path& Folder() const { return m_folder.Path(); }
    CAllPrefs& Prefs() { return m_prefs; }

private:
    ScopedScratchFolder m_folder;   // first made, last gone
    CAppDataPaths m_paths;
    CAllPrefs m_prefs;
};
