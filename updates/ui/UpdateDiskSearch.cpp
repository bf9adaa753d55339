/*
 * Finds an update disk and hands its path to the manager, which takes the packages. A mounted disk
 * wins; otherwise a folder picker opens at the first mount place that exists. An empty path means
 * the pilot cancelled, and that ends the run without a message.
 */
#include "UpdateDiskSearch.h"

#include "BrowseForFolder.h"
#include "SubscriptionMngr.h"
#include "UpdateDisk.h"
#include "WinApp.h"

#include <filesystem>
#include <vector>

namespace {

// A local static is built on first use and shared by the setter and both searches below.
std::string& SystemRoot()
{
    static std::string root = "/";
    return root;
}

void Tell(const std::string& text)
{
    if (CWinApp* app = CWinApp::GetApp())
        app->GetMessageBox().Show(text, UpdateDiskSearch::kCaption, MB_OK | MB_ICONINFORMATION);
}

} // namespace

namespace UpdateDiskSearch {

void SetSystemRoot(const std::string& root)
{
    SystemRoot() = root;
}

std::string FindUpdateDisk(QWidget* owner)
{
    const std::string mounted = UpdateDisk::FindMounted(SystemRoot());
    if (!mounted.empty())
        return mounted;
    // The picker opens where volumes are mounted, the desktop's place first.
    std::string start;
    for (const std::string& place : UpdateDisk::MountPlaces(SystemRoot(), UpdateDisk::CurrentUser())) {
        // With an error code, a place that is missing or cannot be read counts as no directory
        // instead of throwing; if none fits, start stays empty.
        std::error_code error;
        if (std::filesystem::is_directory(place, error)) {
            start = place;
            break;
        }
    }
    std::vector<char> chosen(4096);
    if (BrowseForFolder(owner, start, -1, kPickerTitle, chosen.data(), static_cast<int>(chosen.size()), false) != 1)
        return {};
    return chosen.data();
}

bool UpdateFromDisk(CSubscriptionMngr* manager, QWidget* owner)
{
    // The manager is checked before the search, so the pilot is not asked for a folder that could
    // not be used yet.
    if (!manager) {
        Tell("The list of data sets is still being read.  Please try again in a moment.");
        return false;
    }
    const std::string disk = FindUpdateDisk(owner);
    if (disk.empty())
        return false;
    if (manager->TakeFromUpdateDisk(disk) > 0)
        return true;
    Tell(disk + " holds no package of the data sets to update.  The update disk keeps each package in its data "
                "set's folder, as the download server does; the data sets already current, or waiting to be "
                "installed, are not taken again.");
    return false;
}

} // namespace UpdateDiskSearch
