/*
 * Checks the ini file class and the registry profile, which read and write the same kind of file.
 * The ini tests mostly parse a text, set values and compare the whole result, so line ends and
 * untouched lines count too. The profile tests work in the fixture's scratch folder and read back
 * through a new profile object, so a value must have reached the file. The last test makes writes
 * fail part way by limiting the size of files for the whole process.
 */
#include "IniFile.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

TEST(IniFile, KeepsUnknownLinesAndMatchesNamesWithoutCase)
{
    CIniFile ini = CIniFile::Parse("; note\r\n[Settings]\r\nLat=47.5\r\n\r\n[StartUp]\r\nSouls=2\r\n");
    std::string value;
    ASSERT_TRUE(ini.Get("settings", "LAT", value));
    EXPECT_EQ(value, "47.5");
    // Lat exists in Settings alone: a lookup does not go on into other sections.
    EXPECT_FALSE(ini.Get("StartUp", "Lat", value));

    // Three cases of Set: a new key goes after the section's last key, before the blank line; a
    // new section goes to the end of the text; an existing key is found without regard to case and
    // takes the caller's spelling, so Souls=2 becomes souls=3.
    ini.Set("Settings", "Lng", "-122.3");
    ini.Set("FilesMoved", "Complete", "0");
    ini.Set("StartUp", "souls", "3");
    EXPECT_EQ(ini.ToText(), "; note\r\n[Settings]\r\nLat=47.5\r\nLng=-122.3\r\n\r\n[StartUp]\r\nsouls=3\r\n"
                            "[FilesMoved]\r\nComplete=0\r\n");
}

TEST(IniFile, KeepsEveryLineEndAndEndsAnOpenLastLine)
{
    struct Case {
        const char* text;
        const char* key;
        const char* expected;
    } cases[] = {
        {"[A]\nx=1\r\ny=2", "x", "[A]\nx=5\r\ny=2"},
        {"[A]\r\nx=1", "z", "[A]\r\nx=1\r\nz=5\r\n"},
        {"", "z", "[A]\nz=5\n"},
    };
    // In the first case each line keeps its own end, and the open last line stays open because
    // nothing follows it. In the second, adding z must first end the line x=1, with the CRLF the
    // text already uses. An empty text has no line end to copy and gets a plain newline.
    for (const Case& c : cases) {
        CIniFile ini = CIniFile::Parse(c.text);
        ini.Set("A", c.key, "5");
        EXPECT_EQ(ini.ToText(), c.expected) << c.text;
    }
}

TEST(IniFile, LoadsAMissingFileAsEmptyAndNeverMakesAFolder)
{
    const fs::path scratch = MakeScratchFolder("qz-ini");
    const fs::path folder = scratch / "ini";   // not there yet
    EXPECT_EQ(CIniFile::Load((folder / "none.ini").string()).ToText(), "");

    CIniFile ini = CIniFile::Parse("[Startup]\r\nSaveX01=1\r\n");
    // Saving into a missing folder fails and does not create it; the same call succeeds once the
    // folder exists.
    EXPECT_FALSE(ini.Save((folder / "x.ini").string()));
    EXPECT_FALSE(fs::exists(folder));

    fs::create_directories(folder);
    ASSERT_TRUE(ini.Save((folder / "x.ini").string()));
    EXPECT_EQ(CIniFile::Load((folder / "x.ini").string()).ToText(), "[Startup]\r\nSaveX01=1\r\n");
    EXPECT_FALSE(fs::exists(folder / "x.ini.new"));
    RemoveScratchFolder(scratch);
}

class RegistryProfile : public ScratchFolderTest {};

TEST_F(RegistryProfile, ValuesPersistAndDefaultsApply)
{
    // Unlike CIniFile::Save, the profile creates the missing folder when it writes.
    const std::string path = At("Quazel/Aurifal.ini");   // the folder is not there yet

    CRegistryProfile writer(path);
    EXPECT_EQ(writer.GetProfileInt("FilesMoved", "Complete", 5), 5) << "missing file: default";
    ASSERT_TRUE(writer.WriteProfileInt("FilesMoved", "Complete", -1));
    ASSERT_TRUE(writer.WriteProfileString("Settings", "Lat", "47.640600"));
    // Written as it stands, this value would open a second FilesMoved section with Complete=9. The
    // write is refused, so the reader below still finds -1 there and nothing under Evil.
    EXPECT_FALSE(writer.WriteProfileString("Settings", "Evil", "1\n[FilesMoved]\nComplete=9"));

    CRegistryProfile reader(path);   // another process would see the same
    EXPECT_EQ(reader.GetProfileInt("FilesMoved", "Complete", 0), -1);
    EXPECT_EQ(reader.GetProfileString("settings", "lat"), "47.640600");
    EXPECT_EQ(reader.GetProfileString("Settings", "Evil", "none"), "none");
}

// A profile without a file (a scratch trip's) leaves nothing behind in the
// working folder, not even a lock file.
TEST_F(RegistryProfile, EmptyPathKeepsNoFile)
{
    const fs::path before = fs::current_path();
    // The scratch folder becomes the working folder, so a file made under a relative name would
    // show up in it and fail the last check.
    fs::current_path(root);
    CRegistryProfile profile("");
    EXPECT_EQ(profile.GetProfileInt("StartUp", "Aircraft", 7), 7);
    EXPECT_FALSE(profile.WriteProfileInt("StartUp", "Aircraft", 1));
    EXPECT_EQ(profile.GetProfileInt("StartUp", "Aircraft", 7), 7);
    // The working folder belongs to the whole process and must be put back before the fixture
    // removes the folder. The checks above are EXPECTs, which do not return early, so this line is
    // reached when one fails.
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(root));
}

TEST_F(RegistryProfile, ConcurrentWritersLoseNothing)
{
    const std::string path = At("p.ini");
    // Each thread has its own profile object on the same file. A writer that saved from an
    // outdated copy would drop the other's keys; such a loss reads as -1 below, which is outside
    // the written values 0 to 19.
    auto writeKeys = [&](const char* prefix) {
        CRegistryProfile profile(path);
        for (int i = 0; i < 20; ++i)
            profile.WriteProfileInt("S", prefix + std::to_string(i), i);
    };
    std::thread a(writeKeys, "a"), b(writeKeys, "b");
    a.join();
    b.join();
    CRegistryProfile profile(path);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(profile.GetProfileInt("S", "a" + std::to_string(i), -1), i);
        EXPECT_EQ(profile.GetProfileInt("S", "b" + std::to_string(i), -1), i);
    }
}

// A full disk, as the writer sees it: no file may grow past a few bytes, and
// a write past that fails with EFBIG instead of raising SIGXFSZ.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, since an unprivileged process
        // could not raise it again in the destructor.
        const rlimit tight{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

TEST_F(RegistryProfile, AFailedWriteKeepsTheOldFileAndLeavesNoPartialFile)
{
    const std::string path = At("profile.ini");
    const std::string longValue(4096, 'x');
    struct Writer {
        const char* name;
        std::function<bool()> write;
    } writers[] = {
        {"profile", [&] { return CRegistryProfile(path).WriteProfileString("Settings", "Long", longValue); }},
        {"ini", [&] {
             CIniFile ini = CIniFile::Load(path);
             ini.Set("Settings", "Long", longValue);
             return ini.Save(path);
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        // Written anew in each round, before the limit applies, so that both writers start from a
        // file with a good value.
        ASSERT_TRUE(CRegistryProfile(path).WriteProfileString("Settings", "Lat", "47.5"));
        {
            // The 4096 characters cannot fit in 64 bytes, so the write must fail. The block ends
            // the limit before the checks run.
            const FullDisk full(64);
            EXPECT_FALSE(writer.write());
        }
        EXPECT_FALSE(fs::exists(path + ".new"));
        EXPECT_EQ(CRegistryProfile(path).GetProfileString("Settings", "Lat"), "47.5");
        EXPECT_EQ(CRegistryProfile(path).GetProfileString("Settings", "Long", "none"), "none");
    }
}

} // namespace
