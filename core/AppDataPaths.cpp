#include "AppDataPaths.h"

#include "File.h"
#include "Path.h"
#include "ShellFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The homes of the people who may log on here besides this user: root and
// the ordinary accounts (the system's own services have folders, not homes).
std::vector<std::string> OtherAccountsHomes()
{
    constexpr uid_t kFirstOrdinaryUid = 1000;
    constexpr uid_t kNobodyUid = 65534;
    std::vector<std::string> homes;
    const uid_t self = ::getuid();
    ::setpwent();
    while (const passwd* account = ::getpwent()) {
        const uid_t uid = account->pw_uid;
        const bool person = uid == 0 || (uid >= kFirstOrdinaryUid && uid != kNobodyUid);
        const std::string home = account->pw_dir ? account->pw_dir : "";
        if (uid != self && person && !home.empty() && home != "/")
            homes.push_back(home);
    }
    ::endpwent();
    return homes;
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
    sources.otherHomes = OtherAccountsHomes();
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
    m_otherHomes = sources.otherHomes;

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
    if (folder.empty())
        return {};
    // A folder not made yet under one that is there is one a move is about
    // to fill (the pilot has just chosen it); with its parent gone too it is
    // the folder of a home or a disk this machine no longer has.
    const fs::path native = fs::path(NativePath(folder));
    const fs::path named = native.has_filename() ? native : native.parent_path();
    if (!fs::is_directory(named, failure) && !fs::is_directory(named.parent_path(), failure))
        return {};
    return IsInAnotherHome(folder) ? std::string() : folder;
}

bool CAppDataPaths::IsInAnotherHome(const std::string& folder) const
{
    namespace fs = std::filesystem;
    if (folder.empty())
        return false;
    std::error_code failure;
    const auto tidy = [&](const std::string& path) {
        fs::path whole = fs::weakly_canonical(NativePath(path), failure);
        return whole.has_filename() ? whole : whole.parent_path();
    };
    const auto within = [](const fs::path& path, const fs::path& base) {
        return std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first == base.end();
    };
    // A folder in another account's home is the old home's a copied home
    // still names; one of this home (which may lie inside another's) stays.
    const fs::path stored = tidy(folder);
    if (!m_strHomeFolder.empty() && within(stored, tidy(m_strHomeFolder)))
        return false;
    for (const std::string& other : m_otherHomes)
        if (within(stored, tidy(other)))
            return true;
    return false;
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
