// Finding the maker's update disk among the mounted volumes of a scratch
// system root.

#include "ScratchFolder.h"
#include "UpdateDisk.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Builds a fake system root for a table of cases, fills it with the listed volumes and compares
// what FindMounted returns with the expected path. The cases pin down the search rules: a label
// must match in exact case, an empty folder does not count as a mounted disk, and the user's own
// mounts win over those in mnt. Within one folder, Supplemental wins over Quazel.
class UpdateDiskTest : public ScratchFolderTest {};

TEST_F(UpdateDiskTest, TheFirstMountedVolumeLabelledAsTheMakersIsTheDisk)
{
    // An empty user name would turn "media/<user>/Quazel" into "media//Quazel", so the cases would
    // no longer test a per-user folder.
    const std::string user = UpdateDisk::CurrentUser();
    ASSERT_FALSE(user.empty());
    struct Case {
        const char* name;
        std::vector<std::string> volumes;   // below the system root; each holds a file unless it ends with '/'
        std::string found;                  // below the system root; empty: none
    };
    const Case cases[] = {
        {"nothing mounted", {}, ""},
        {"the user's desktop mount", {"media/" + user + "/Quazel"}, "media/" + user + "/Quazel"},
        {"another desktop's", {"run/media/" + user + "/US-CONUS"}, "run/media/" + user + "/US-CONUS"},
        {"mounted by hand", {"mnt/Supplemental"}, "mnt/Supplemental"},
        {"the label in lower case", {"media/" + user + "/supplemental", "mnt/QUAZEL"}, ""},
        {"another disk", {"media/" + user + "/Holiday Photos"}, ""},
        {"a mount point with nothing mounted", {"mnt/Quazel/"}, ""},
        {"the user's own first", {"mnt/Quazel", "media/" + user + "/US-CONUS"}, "media/" + user + "/US-CONUS"},
        {"Supplemental before the others", {"media/" + user + "/Quazel", "media/" + user + "/Supplemental"},
         "media/" + user + "/Supplemental"},
    };
    int run = 0;
    for (const Case& c : cases) {
        // A numbered folder per case keeps the volumes of one case from being found by the next.
        const std::filesystem::path system = root / std::to_string(++run);
        std::filesystem::create_directories(system);
        for (const std::string& volume : c.volumes) {
            // A file inside is what makes a folder pass for a mounted volume here.
            if (volume.back() == '/')
                std::filesystem::create_directories(system / volume);
            else
                WriteWholeFile(system / volume / "US/Nav/airport.bin", "package");
        }
        EXPECT_EQ(UpdateDisk::FindMounted(system.string()), c.found.empty() ? "" : (system / c.found).string())
            << c.name;
    }
}

} // namespace
