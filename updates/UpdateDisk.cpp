/*
 * Finds a mounted update disk by listing each mount place in turn and looking there for a folder
 * with a known label. The user's own mount places come before the shared ones, and the first match
 * ends the search.
 */
#include "UpdateDisk.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace UpdateDisk {

std::vector<std::string> MountPlaces(const std::string& systemRoot, const std::string& user)
{
    const fs::path root(systemRoot.empty() ? std::string("/") : systemRoot);
    std::vector<std::string> places;
    if (!user.empty()) {
        places.push_back((root / "media" / user).string());
        places.push_back((root / "run/media" / user).string());
    }
    places.push_back((root / "media").string());
    places.push_back((root / "mnt").string());
    return places;
}

std::string FindMounted(const std::string& systemRoot)
{
    for (const std::string& place : MountPlaces(systemRoot, CurrentUser())) {
        // The names as the folder lists them: a label is matched exactly,
        // whatever the file system makes of case.
        std::error_code error;
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(place, error))
            names.push_back(entry.path().filename().string());
        // Labels form the outer loop, so their order in kLabels decides between two disks in one
        // place, not the order of the listing.
        for (const char* label : kLabels) {
            for (const std::string& name : names) {
                const fs::path folder = fs::path(place) / name;
                // is_empty returns false when it fails, so error is tested last to reject a folder
                // that can't be read.
                if (name == label && fs::is_directory(folder, error) && !fs::is_empty(folder, error) && !error)
                    return folder.string();
            }
        }
    }
    return {};
}

std::string CurrentUser()
{
    // The account entry of the effective user wins over USER. With neither, the empty name makes
    // MountPlaces leave out the per-user folders.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return entry->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

} // namespace UpdateDisk
