// Shunter as QzEngine meets it: a program of its own, started with a folder
// move asked for in the shared profile and watched through "Complete".

#include "QzPaths.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace {

// Runs the real Shunter program as a child process and checks a folder move from end to end. The
// fixture spawns it with its home and XDG folders below the scratch root, so the test and the
// child meet only through files there. The test writes the request and the chosen data root before
// the spawn, polls Complete in the same profile until it turns negative, and looks at the moved
// folders once the child has been reaped.
class ShunterProcess : public ScratchFolderTest {
protected:
    // Starts the program with a home of its own below the scratch folder.
    pid_t Start()
    {
        std::vector<std::string> environment = {
            "HOME=" + At("home"),
            "XDG_CONFIG_HOME=" + At("config"),
            "XDG_DATA_HOME=" + At("home/share"),
            "XDG_RUNTIME_DIR=" + At("runtime"),
            "QT_QPA_PLATFORM=offscreen",
        };
        std::filesystem::create_directories(root / "runtime");
        // The XDG rules want the runtime folder open to its owner alone.
        std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
        // These are bare pointers into the strings of environment, which must stay unchanged until
        // posix_spawn has returned; the null added last ends the list.
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = qz::ShunterProgram();
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, root.c_str());
        pid_t child = 0;
        // posix_spawn returns an error number, or 0 on success; a failure leaves Start as pid 0,
        // which no child can have.
        const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return failed ? 0 : child;
    }
};

TEST_F(ShunterProcess, FolderMoveReportsItsStepsUntilDone)
{
    CRegistryProfile profile(At("config/Quazel/Aurifal.ini"));
    profile.WriteProfileInt("FilesMoved", "MoveCustomDir", 1);
    profile.WriteProfileInt("FilesMoved", "Complete", 0);
    profile.WriteProfileString("FilesMoved", "LastDataPath", FolderAt("old"));
    // The pilot chose the new data root in the preferences.
    WriteWholeFile(root / "home/share/Quazel/Local/prefsV6.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Preferences><DirectoryLocations><DataPath>" +
                       FolderAt("new") + "</DataPath></DirectoryLocations></Preferences>\n");
    for (int i = 0; i < 40; ++i)
        WriteWholeFile(root / "old/NData" / ("f" + std::to_string(i) + ".dat"), std::string(200000, 'n'));

    const pid_t child = Start();
    ASSERT_NE(child, 0);
    // Holds the 0 written above, then each value that differs from the one before.
    std::vector<int> seen = {0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (seen.back() >= 0 && std::chrono::steady_clock::now() < end) {
        const int complete = profile.GetProfileInt("FilesMoved", "Complete", 0);
        if (complete != seen.back())
            seen.push_back(complete);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(seen.back(), -1) << ::testing::PrintToString(seen);
    ASSERT_GE(seen.size(), 3u);
    // The closing -1 is left out, being lower than any count: {0, 12, 40, -1} compares 12 with 0
    // and 40 with 12. Polling can miss values, so gaps are accepted.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);   // counts up, never back
    EXPECT_TRUE(std::filesystem::exists(root / "new/NData/f39.dat"));
    EXPECT_FALSE(std::filesystem::exists(root / "old/NData"));
    EXPECT_EQ(profile.GetProfileString("FilesMoved", "LastDataPath"), FolderAt("new"));
}

} // namespace
