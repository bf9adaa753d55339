/*
 * Checks how shell folder ids map onto the desktop's XDG folders, and the helpers that create
 * folders and find a volume's root. The mapping test changes the environment step by step, and
 * each step builds on the variables left by the one before, so the order of its lines matters.
 */
#include "ScopedEnvironment.h"
#include "ScratchFolder.h"
#include "ShellFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The scratch folder stands in for the home folder.
class ShellFolders : public ScratchFolderTest {};

TEST_F(ShellFolders, MapOntoTheXdgFolders)
{
    const fs::path& home = root;
    fs::create_directories(home / "config");
    ScopedEnvironment env;
    env.Set("HOME", home.c_str());
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("XDG_CONFIG_HOME", (home / "config").c_str());
    env.Set("XDG_DOCUMENTS_DIR", nullptr);

    // With neither variable set and no user-dirs.dirs in the config folder yet, the defaults below
    // the home folder apply.
    EXPECT_EQ(GetShellFolderPath(CSIDL_COMMON_APPDATA), (home / ".local/share").string());
    EXPECT_EQ(GetShellFolderPath(CSIDL_PERSONAL), (home / "Documents").string());

    WriteWholeFile(home / "config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                                   "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                   "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // The documents line is picked out from among the others, and its $HOME is replaced by the
    // home folder.
    EXPECT_EQ(GetShellFolderPath(CSIDL_PERSONAL), (home / "Dokumente").string());

    // A variable in the environment wins over user-dirs.dirs, and the slash at its end is dropped.
    env.Set("XDG_DATA_HOME", "/srv/data/");
    env.Set("XDG_DOCUMENTS_DIR", "/srv/docs");
    EXPECT_EQ(GetShellFolderPath(CSIDL_COMMON_APPDATA), "/srv/data");
    EXPECT_EQ(GetShellFolderPath(CSIDL_PERSONAL), "/srv/docs");
    // An id without a mapping gives an empty path.
    EXPECT_EQ(GetShellFolderPath(26), "");

    // A relative folder names a different one from every working directory:
    // the desktop's rules say to ignore it.
    env.Set("XDG_DATA_HOME", "data");
    env.Set("XDG_DOCUMENTS_DIR", "docs");
    EXPECT_EQ(GetShellFolderPath(CSIDL_COMMON_APPDATA), (home / ".local/share").string());
    // An ignored variable falls back to the next source, here user-dirs.dirs, and not straight to
    // the default.
    EXPECT_EQ(GetShellFolderPath(CSIDL_PERSONAL), (home / "Dokumente").string());
    env.Set("XDG_CONFIG_HOME", "config");
    env.Set("XDG_DOCUMENTS_DIR", nullptr);
    EXPECT_EQ(GetShellFolderPath(CSIDL_PERSONAL), (home / "Documents").string()) << "user-dirs.dirs of ~/.config";

    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", "home");
    EXPECT_TRUE(GetShellFolderPath(CSIDL_COMMON_APPDATA).starts_with("/")) << "a relative $HOME is no home";
    env.Set("HOME", nullptr);
    // The account's home folder differs between machines, so only the end of the path is checked.
    const std::string accountData = GetShellFolderPath(CSIDL_COMMON_APPDATA);
    EXPECT_TRUE(accountData.ends_with("/.local/share")) << "without $HOME, the account's home folder: " << accountData;
}

TEST_F(ShellFolders, CreatesFoldersAndFindsTheVolumeRoot)
{
    const fs::path base = root / "mk";   // not there yet
    // Backslashes separate folders too, and one at the end is accepted.
    EXPECT_TRUE(CreateFolderWithParents(base.string() + "\\a\\b\\"));
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    EXPECT_TRUE(CreateFolderWithParents((base / "a").string())) << "an existing folder is fine";
    WriteWholeFile(base / "file", "x");
    // A plain file stands where a parent folder would be needed.
    EXPECT_FALSE(CreateFolderWithParents((base / "file" / "sub").string()));
    EXPECT_FALSE(CreateFolderWithParents(""));

    // The volume root holds the folder and lies on the same device.
    const fs::path volume = GetVolumeRoot((base / "a" / "b").string());
    // Finding the text at position 0 means that the volume root is a leading part of the folder's
    // path.
    EXPECT_EQ((base / "a").string().rfind(volume.string(), 0), 0u) << volume;
    EXPECT_EQ(GetVolumeRoot("/"), "/");
    EXPECT_EQ(GetVolumeRoot((base / "not" / "yet").string()), volume.string()) << "missing folders count as their parent's";

    EXPECT_FALSE(GetWorkingDirectory().empty());
    EXPECT_TRUE(fs::exists(GetProgramFilePath()));
}

} // namespace
