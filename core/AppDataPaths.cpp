#include "AppDataPaths.h"

#include "File.h"
#include "Path.h"
#include "ShellFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>

namespace {

std::string WithSeparator(const std::string& path)
{
    if (path.empty() || path.back() == '/' || path.back() == '\\')
        return path;
    return path + '/';
}

bool IsFile(const std::string& path)
{
    struct stat st;
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

SAppFolderSources SAppFolderSources::FromSystem()
{
    SAppFolderSources sources;
    sources.workingDirectory = GetWorkingDirectory();
    sources.programFilePath = GetProgramFilePath();
    sources.volumeRoot = GetVolumeRoot(sources.workingDirectory);
    sources.userDataFolder = GetShellFolderPath(CSIDL_COMMON_APPDATA);
    sources.userDocumentsFolder = GetShellFolderPath(CSIDL_PERSONAL);
    if (const char* dataRoot = std::getenv("QZ_DATA_ROOT"))
        sources.dataRoot = dataRoot;
    if (const char* home = std::getenv("HOME"))
        sources.homeFolder = home;
    return sources;
}

CAppDataPaths::CAppDataPaths(const std::string& programFileName)
    : CAppDataPaths(programFileName, SAppFolderSources::FromSystem())
{
}

CAppDataPaths::CAppDataPaths(const std::string& programFileName, const SAppFolderSources& sources)
{
    m_strAppPath = WithSeparator(sources.workingDirectory);
    m_strHomeFolder = sources.homeFolder;

    // Only the marker's presence matters, not what it holds.
    CFile marker;
    m_bPortable = marker.Open(JoinPath(sources.volumeRoot, "Services\\Quazel\\local.txt"), CFile::modeRead);
    marker.Abort();

    // Started from a shortcut elsewhere, the installed program still lives
    // beside its file; the portable one lives wherever it was started.
    if (!m_bPortable && !IsFile(m_strAppPath + programFileName)) {
        const size_t slash = sources.programFilePath.find_last_of('/');
        if (slash != std::string::npos)
            m_strAppPath = sources.programFilePath.substr(0, slash + 1);
    }

    // Without a home folder the shell names no user folders; the program's
    // own folder stands in for them.
    const std::string userData = sources.userDataFolder.empty() ? m_strAppPath : sources.userDataFolder;
    const std::string userDocuments =
        sources.userDocumentsFolder.empty() ? m_strAppPath : sources.userDocumentsFolder;

    CreateFolderWithParents(userData);
    m_strDownloadPath = WithSeparator(userData) + "Quazel/";

    if (m_bPortable) {
        m_strSettingsPath = m_strAppPath + "Data/";
        m_strDataPath = m_strAppPath + "Data/";
        m_strDocumentPath = m_strAppPath + "Documents/";
    } else {
        m_strSettingsPath = m_strDownloadPath;
        m_strDataPath = m_strDownloadPath;
        m_strDocumentPath = WithSeparator(userDocuments) + "Quazel/";
    }

    m_strOrdinaryDataDefaultPath = m_strDataPath;
    if (!sources.dataRoot.empty()) {
        std::string dataRoot = sources.dataRoot;
        if (dataRoot.front() != '/')
            dataRoot = WithSeparator(sources.workingDirectory) + dataRoot;
        m_strDataPath = WithSeparator(dataRoot);
        m_bDataRootFixed = true;
    }

    if (!m_bPortable) {
        CreateFolderWithParents(m_strSettingsPath);   // apart from the data when QZ_DATA_ROOT is set
        // A data root named for the run is only read: a mistyped one is told
        // as missing, not made.
        if (!m_bDataRootFixed)
            CreateFolderWithParents(m_strDataPath);
        CreateFolderWithParents(m_strDocumentPath);
    }
    m_strDataDefaultPath = m_strDataPath;
    m_strDocumentDefaultPath = m_strDocumentPath;
}

std::string CAppDataPaths::UsableStoredFolder(const std::string& folder) const
{
    namespace fs = std::filesystem;
    std::error_code failure;
    if (folder.empty() || !fs::is_directory(NativePath(folder), failure))
        return {};
    if (m_strHomeFolder.empty())
        return folder;
    // The homes are the folders beside this one ("/home/<user>"); a home
    // straight below the root has no such neighbours to tell apart.
    const auto tidy = [&](const std::string& path) {
        fs::path whole = fs::weakly_canonical(NativePath(path), failure);
        return whole.has_filename() ? whole : whole.parent_path();
    };
    const fs::path home = tidy(m_strHomeFolder);
    const fs::path homes = home.parent_path();
    if (homes.empty() || homes == homes.root_path())
        return folder;
    const fs::path stored = tidy(folder);
    const auto within = [](const fs::path& path, const fs::path& base) {
        return std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first == base.end();
    };
    return within(stored, homes) && !within(stored, home) ? std::string() : folder;
}

void CAppDataPaths::SetFromPrefs(const std::string& dataPath, const std::string& documentPath)
{
    if (m_bPortable)
        return;
    if (!documentPath.empty())
        m_strDocumentPath = WithSeparator(documentPath);
    if (!dataPath.empty() && !m_bDataRootFixed) {
        m_strDataPath = WithSeparator(dataPath);
        m_strDownloadPath = m_strDataPath;
    }
}
