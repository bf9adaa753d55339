#include "ShellFolders.h"

#include "Path.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// $HOME, else the home folder of the user's account.
std::string HomeFolder()
{
    std::string home = GetFolderFromEnvironment("HOME");
    if (home.empty())
        if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
            home = account->pw_dir;
    return home;
}

std::string ConfigFolder(const std::string& home)
{
    std::string config = GetFolderFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty())
        config = home + "/.config";
    return config;
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The documents line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string DocumentsFromUserDirs(const std::string& home)
{
    std::ifstream file(ConfigFolder(home) + "/user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=";
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return {};
}

} // namespace

// A relative folder would name another folder from every working directory,
// and the desktop's rules say to ignore it.
std::string GetFolderFromEnvironment(const char* name)
{
    std::string folder = Environment(name);
    return !folder.empty() && folder.front() == '/' ? folder : std::string();
}

std::string GetConfigFolder()
{
    return ConfigFolder(HomeFolder());
}

std::string GetShellFolderPath(int folderId)
{
    const std::string home = HomeFolder();
    std::string folder;
    if (folderId == CSIDL_COMMON_APPDATA) {
        folder = GetFolderFromEnvironment("XDG_DATA_HOME");
        if (folder.empty() && !home.empty())
            folder = home + "/.local/share";
    } else if (folderId == CSIDL_PERSONAL) {
        folder = GetFolderFromEnvironment("XDG_DOCUMENTS_DIR");
        if (folder.empty() && !home.empty()) {
            folder = DocumentsFromUserDirs(home);
            if (folder.empty())
                folder = home + "/Documents";
        }
    }
    return WithoutTrailingSlash(folder);
}

bool CreateFolderWithParents(const std::string& path)
{
    if (path.empty())
        return false;
    const std::string native = NativePath(path);
    std::error_code error;
    std::filesystem::create_directories(native, error);
    return std::filesystem::is_directory(native, error);
}

std::string GetWorkingDirectory()
{
    std::error_code error;
    const auto current = std::filesystem::current_path(error);
    return error ? std::string() : WithoutTrailingSlash(current.string());
}

std::string GetProgramFilePath()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

std::string GetVolumeRoot(const std::string& path)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(ToNativeSeparators(path), error);
    if (error || !folder.is_absolute())
        return "/";
    // Start at the nearest folder that exists, then climb while the parent lies
    // on the same device: the last folder before the device changes is where
    // the volume is mounted.
    struct stat here;
    while (::stat(folder.c_str(), &here) != 0) {
        if (folder == folder.parent_path())
            return "/";
        folder = folder.parent_path();
    }
    while (folder != folder.parent_path()) {
        struct stat above;
        if (::stat(folder.parent_path().c_str(), &above) != 0 || above.st_dev != here.st_dev)
            break;
        folder = folder.parent_path();
    }
    return folder.string();
}
