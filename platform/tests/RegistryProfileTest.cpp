#include "IniFile.h"
#include "RegistryProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

TEST(IniFile, KeepsUnknownLinesAndMatchesNamesWithoutCase)
{
    CIniFile ini = CIniFile::Parse("; note\r\n[Settings]\r\nLat=47.5\r\n\r\n[StartUp]\r\nSouls=2\r\n");
    std::string value;
    ASSERT_TRUE(ini.Get("settings", "LAT", value));
    EXPECT_EQ(value, "47.5");
    EXPECT_FALSE(ini.Get("StartUp", "Lat", value));

    ini.Set("Settings", "Lng", "-122.3");
    ini.Set("FilesMoved", "Complete", "0");
    ini.Set("StartUp", "souls", "3");
    EXPECT_EQ(ini.ToText(),
              "; note\n[Settings]\nLat=47.5\nLng=-122.3\n\n[StartUp]\nsouls=3\n[FilesMoved]\nComplete=0\n");
}

TEST(RegistryProfile, ValuesPersistAndDefaultsApply)
{
    const fs::path folder = fs::temp_directory_path() / ("qz-profile-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::string path = (folder / "Quazel" / "Aurifal.ini").string();

    CRegistryProfile writer(path);
    EXPECT_EQ(writer.GetProfileInt("FilesMoved", "Complete", 5), 5) << "missing file: default";
    ASSERT_TRUE(writer.WriteProfileInt("FilesMoved", "Complete", -1));
    ASSERT_TRUE(writer.WriteProfileString("Settings", "Lat", "47.640600"));
    EXPECT_FALSE(writer.WriteProfileString("Settings", "Evil", "1\n[FilesMoved]\nComplete=9"));

    CRegistryProfile reader(path);   // another process would see the same
    EXPECT_EQ(reader.GetProfileInt("FilesMoved", "Complete", 0), -1);
    EXPECT_EQ(reader.GetProfileString("settings", "lat"), "47.640600");
    EXPECT_EQ(reader.GetProfileString("Settings", "Evil", "none"), "none");
    fs::remove_all(folder);
}

TEST(RegistryProfile, ConcurrentWritersLoseNothing)
{
    const fs::path folder = fs::temp_directory_path() / ("qz-profile-mt-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::string path = (folder / "p.ini").string();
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
    fs::remove_all(folder);
}

} // namespace
