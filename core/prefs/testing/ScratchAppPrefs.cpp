#include "ScratchAppPrefs.h"

namespace {

SAppFolderSources WorkingIn(const std::filesystem::path& folder)
{
    SAppFolderSources sources;
    sources.workingDirectory = folder.string();
    return sources;
}

}   // namespace

ScratchAppPrefs::ScratchAppPrefs(const std::string& folderPrefix)
    : m_folder(folderPrefix), m_paths("QzEngine", WorkingIn(m_folder.Path())), m_prefs(0, m_paths, nullptr)
{
    theAllPrefs = &m_prefs;
}

ScratchAppPrefs::~ScratchAppPrefs()
{
    theAllPrefs = nullptr;
}
