/*
 * Builds a small copy of a Linux machine's /proc, /sys and /etc files in a scratch folder and
 * checks the text log that CQzSystemLog makes from it. The log needs its calls in order:
 * SetGLStringReader, then CollectInfo, which gathers the facts once and returns 1, then WriteLog,
 * which puts them into QzSystem.log in the folder it is given. OpenGL strings come from a
 * callback, so no graphics context is needed here. The last test reads the real machine instead.
 */
#include "DecimalCommaLocale.h"
#include "MachineID.h"
#include "QzSystemLog.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

class SystemLog : public ScratchFolderTest {
protected:
    void Put(const std::string& relative, const std::string& text) const { WriteWholeFile(root / relative, text); }
    std::string Read(const std::string& relative) const { return ReadWholeFile(root / relative); }

    // Two processor packages, two graphics cards (one with a display), and a
    // mount table with the usual clutter around two real disks.
    void MakeMachine() const
    {
        // Processors are grouped by physical id: two entries with id 0 and one with id 1 give two
        // packages, logged as cores "2, 1" and logical processors "2, 1".
        Put("machine/proc/cpuinfo",
            "processor\t: 0\nmodel name\t: Fake CPU A\nphysical id\t: 0\ncpu cores\t: 2\n\n"
            "processor\t: 1\nmodel name\t: Fake CPU A\nphysical id\t: 0\ncpu cores\t: 2\n\n"
            "processor\t: 2\nmodel name\t: Fake CPU B\nphysical id\t: 1\ncpu cores\t: 1\n\n");
        // The log gives bytes, so 2048 kB becomes 2097152.
        Put("machine/proc/meminfo", "MemTotal:        2048 kB\nMemFree:          512 kB\n");
        Put("machine/proc/sys/kernel/osrelease", "6.1.0-fake\n");
        Put("machine/etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
        // The display size of card0 is the first line of modes under its connected output,
        // 2560x1440. It has no module version of its own here, so the kernel release stands as its
        // driver version.
        Put("machine/sys/class/drm/card0/device/uevent", "DRIVER=amdgpu\nPCI_ID=1002:73BF\n");
        Put("machine/sys/class/drm/card0/device/mem_info_vram_total", "17163091968\n");
        Put("machine/sys/class/drm/card0-DP-1/status", "disconnected\n");
        Put("machine/sys/class/drm/card0-HDMI-A-1/status", "connected\n");
        Put("machine/sys/class/drm/card0-HDMI-A-1/modes", "2560x1440\n1920x1080\n");
        // This card has no PCI id, memory size or connector, which leaves its places in those
        // lists empty, while its driver version comes from the nvidia module.
        Put("machine/sys/class/drm/card1/device/uevent", "DRIVER=nvidia\n");
        Put("machine/sys/module/nvidia/version", "535.54\n");
        // Only / and the USB stick are to be listed. The sysfs line names no device, the second
        // sda1 line repeats one already seen, and the loop and CD lines aren't disks. Mount tables
        // write a blank as the octal \040, which must be decoded before the path can be used.
        Put("machine/proc/mounts",
            "sysfs /sys sysfs rw 0 0\n"
            "/dev/sda1 / ext4 rw 0 0\n"
            "/dev/sda1 /srv/bind ext4 rw 0 0\n"
            "/dev/loop0 /snap/core squashfs ro 0 0\n"
            "/dev/sr0 /media/cd iso9660 ro 0 0\n"
            "/dev/sdb1 /media/USB\\040STICK vfat rw 0 0\n");
        // The mount point has to exist below the fake root, because its size and free space are
        // asked of the real file system.
        fs::create_directories(root / "machine/media/USB STICK");
    }
};

SGLStrings Mesa()
{
    return {"Mesa/X.org", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Compatibility Profile) Mesa 22.3.6",
            "GL_ARB_multisample GL_EXT_abgr"};
}

TEST_F(SystemLog, WritesTheMachineTheFoldersAndTheDriver)
{
    MakeMachine();
    CQzSystemLog log(At("machine"));
    log.SetGLStringReader([] { return std::optional(Mesa()); });
    // The seven paths are in the order of the log's Application Folders section, from Application
    // Path to Document Path. Nearly all differ, so two swapped entries would show.
    log.SetFolders({"/opt/qz/", "/home/p/.config/Quazel/", "/home/p/.local/share/Quazel/Download/",
                    "/home/p/.local/share/Quazel/", "/home/p/Documents/Quazel/", "/data/Quazel/",
                    "/home/p/Documents/Quazel/"});
    ASSERT_EQ(log.CollectInfo(), 1);
    EXPECT_DOUBLE_EQ(log.GetGLVersion(), 4.5);

    // If the old file were written over without being emptied, its x's would remain behind the new
    // text and the exact comparison would fail.
    Put("out/QzSystem.log", std::string(10000, 'x'));   // the last run's, longer
    // The folder ends in a backslash here and has no separator at all in the other tests; the log
    // must land inside the folder either way.
    ASSERT_TRUE(log.WriteLog(At("out") + "\\"));

    // Disk sizes are those of the folders the test made; only their form is known.
    std::string text = Read("out/QzSystem.log");
    // The pattern wants exactly two numbers, one for each listed disk, so a missing or extra disk
    // still fails the comparison.
    for (const char* label : {"Hard Drives Size: ", "Hard Drives Free: "})
        text = std::regex_replace(text, std::regex(std::string(label) + "[0-9]+, [0-9]+\r\n"),
                                  std::string(label) + "N, N\r\n");
    // Values of one device hold the same place in every list. The second card has no memory size
    // or display, so those lines end in a comma and a blank, which keeps the places aligned.
    EXPECT_EQ(text,
              "\r\n\r\nSystem Settings\r\n"
              "OS: Debian GNU/Linux 12 (bookworm)\r\n"
              "OS Version: 6.1.0-fake\r\n"
              "Processor: Fake CPU A, Fake CPU B\r\n"
              "Processor Cores: 2, 1\r\n"
              "Processor Logical Processors: 2, 1\r\n"
              "Memory: 2097152\r\n"
              "Video: amdgpu [1002:73BF], nvidia\r\n"
              "Video Memory: 17163091968, \r\n"
              "Video Horz Res: 2560, \r\n"
              "Video Vert Res: 1440, \r\n"
              "Video Driver Version: 6.1.0-fake, 535.54\r\n"
              "Hard Drives: /, /media/USB STICK\r\n"
              "Hard Drives Size: N, N\r\n"
              "Hard Drives Free: N, N\r\n"
              "Hard Drives Type: ext4, vfat\r\n"
              "\r\n\r\nApplication Folders\r\n"
              "Application Path: /opt/qz/\r\n"
              "Settings Path: /home/p/.config/Quazel/\r\n"
              "Download Path: /home/p/.local/share/Quazel/Download/\r\n"
              "Data Default Path: /home/p/.local/share/Quazel/\r\n"
              "Document Default Path: /home/p/Documents/Quazel/\r\n"
              "Data Path: /data/Quazel/\r\n"
              "Document Path: /home/p/Documents/Quazel/\r\n"
              "\r\n\r\nOpenGL Settings\r\n"
              "Vendor: Mesa/X.org\r\n"
              "Renderer: llvmpipe (LLVM 15.0.6, 256 bits)\r\n"
              "Version: 4.5 (Compatibility Profile) Mesa 22.3.6\r\n"
              "Extensions: GL_ARB_multisample GL_EXT_abgr\r\n");
}

TEST_F(SystemLog, MissingFactsAreUnknown)
{
    // A cpuinfo without names, an os-release without names; nothing else.
    Put("machine/proc/cpuinfo", "processor\t: 0\n\nprocessor\t: 1\n");
    Put("machine/etc/os-release", "ID=debian\n");
    CQzSystemLog log(At("machine"));
    log.SetGLStringReader([] { return std::optional(SGLStrings{"V", "", "", ""}); });
    ASSERT_EQ(log.CollectInfo(), 1);
    ASSERT_TRUE(log.WriteLog(root.string()));

    const std::string text = Read("QzSystem.log");
    EXPECT_NE(text.find("Processor Logical Processors: 2\r\n"), std::string::npos);
    for (const char* label : {"OS: ", "OS Version: ", "Processor: ", "Memory: ", "Video: ", "Video Memory: ",
                              "Video Horz Res: ", "Video Vert Res: ", "Video Driver Version: ", "Hard Drives: ",
                              "Hard Drives Size: ", "Hard Drives Free: ", "Hard Drives Type: "})
        EXPECT_NE(text.find(std::string("\r\n") + label + "***UNKOWN***\r\n"), std::string::npos) << label;
    // Empty OpenGL strings are written as they are; the marker for unknown facts is only for the
    // machine's part.
    EXPECT_NE(text.find("\r\nVendor: V\r\nRenderer: \r\n"), std::string::npos);
}

TEST_F(SystemLog, CollectsOnceAndOnlyWithAContext)
{
    // The machine folder isn't made in this test, so collecting depends on the OpenGL strings
    // alone and not on finding any machine facts.
    CQzSystemLog log(At("machine"));
    EXPECT_EQ(log.CollectInfo(), 0) << "no reader yet";

    std::optional<SGLStrings> current;   // no context current
    // The reader captures current by reference, so each later change to it is what the next
    // CollectInfo would see.
    log.SetGLStringReader([&] { return current; });
    EXPECT_EQ(log.CollectInfo(), 0);
    EXPECT_EQ(log.GetGLVersion(), 0);

    current = Mesa();
    current->version = "1.1.0";
    // The two failed attempts before didn't use up the one collection. After this success a call
    // returns 0 and keeps the first values, as the version 1.1 and the vendor Mesa/X.org show
    // below.
    EXPECT_EQ(log.CollectInfo(), 1);
    current->version = "2.1";
    current->vendor = "Other";
    EXPECT_EQ(log.CollectInfo(), 0);
    EXPECT_DOUBLE_EQ(log.GetGLVersion(), 1.1);
    ASSERT_TRUE(log.WriteLog(root.string()));
    EXPECT_NE(Read("QzSystem.log").find("\r\nVendor: Mesa/X.org\r\n"), std::string::npos);

    // A folder that doesn't exist makes WriteLog return false.
    EXPECT_FALSE(log.WriteLog(At("no such folder")));
}

double CollectedVersion(const char* version)
{
    // Each version text needs a new log, since one that has collected ignores later strings.
    CQzSystemLog log("/nonexistent");
    log.SetGLStringReader([version] { return std::optional(SGLStrings{"v", "r", version, "e"}); });
    EXPECT_EQ(log.CollectInfo(), 1);
    return log.GetGLVersion();
}

// Parsing stops at the second point, so "2.1.2 Mesa 9.0" gives 2.1. Text that is empty or doesn't
// start with a number gives 0 rather than the number found further on.
const std::pair<const char*, double> kVersionCases[] = {
    {"1.1.0", 1.1}, {"1.2", 1.2}, {"2.1.2 Mesa 9.0", 2.1},
    {"4.5 (Compatibility Profile) Mesa 22.3.6", 4.5}, {"", 0}, {"OpenGL ES 3.2", 0},
};

TEST(SystemLogVersion, LeadingNumberOfTheVersionText)
{
    for (const auto& [version, want] : kVersionCases)
        EXPECT_DOUBLE_EQ(CollectedVersion(version), want) << version;
}

// A user locale with a decimal comma must not read "1.2" as 1, which would
// give every texture the filters of OpenGL 1.1.
TEST(SystemLogVersion, ReadWithAPointUnderADecimalCommaLocale)
{
    DecimalCommaLocale locale;
    if (!locale.Enter())
        GTEST_SKIP() << "no decimal-comma locale can be made here";
    // The same table as above, so the expected numbers can't drift apart between the two locales.
    for (const auto& [version, want] : kVersionCases)
        EXPECT_DOUBLE_EQ(CollectedVersion(version), want) << version;
}

// Every Linux machine has these.
TEST(MachineID, ReadsThisMachine)
{
    const CMachineID machine;
    for (const std::string& fact : {machine.LogicalProcessors(), machine.MemoryCapacity(), machine.OSVersion()})
        EXPECT_NE(fact, CMachineID::kUnknown);
    // The capacity is kept as text; stoull throws if it doesn't start with a number, which fails
    // the test too.
    EXPECT_GT(std::stoull(machine.MemoryCapacity()), 0u);
}

} // namespace
