// The user's settings files. The first byte picks the preferences document
// (every group read over its defaults, as at start-up) or the INI form of the
// registry profile (parsed, changed and written back as text, and read
// through the profile); the rest is the file.

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "IniFile.h"
#include "RegistryProfile.h"

#include <filesystem>

namespace {

volatile std::size_t g_sink;

const CAppDataPaths& Folders()
{
    static const CAppDataPaths folders("QzEngine", FolderSourcesBelow(FuzzFolder()));
    return folders;
}

void ReadPreferences(const std::uint8_t* data, std::size_t size)
{
    // The receiver program's settings are looked for in the scratch folder too.
    static CRegistryProfile profile = [] {
        CRegistryProfile made(FuzzFolder() + "/profile.ini");
        made.WriteProfileString("XMLink", "CommonFiles", FuzzFolder() + "/common");
        return made;
    }();
    const std::filesystem::path local = std::filesystem::path(Folders().GetSettingsPath()) / "Local";
    std::filesystem::create_directories(local);
    WriteFuzzFile(std::filesystem::relative(local / "prefsV6.xml", FuzzFolder()).string(), data, size);
    CAllPrefs prefs(1, Folders(), &profile);
    g_sink = static_cast<std::size_t>(prefs.GetLoadResult());
}

void ReadIni(const std::uint8_t* data, std::size_t size)
{
    CIniFile ini = CIniFile::Parse(FuzzText(data, size));
    std::string value;
    g_sink = ini.Get("Settings", "Lat", value) + value.size();
    ini.Set("Settings", "Lat", "47.5");
    ini.Set("FilesMoved", "Complete", "1");
    g_sink = ini.ToText().size();

    WriteFuzzFile("fuzz.ini", data, size);
    const CRegistryProfile profile(FuzzFolder() + "/fuzz.ini");
    g_sink = profile.GetProfileString("StartUp", "Souls").size() + profile.GetProfileInt("FilesMoved", "Complete", 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder();  // quiets the log
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        ReadPreferences(data + 1, size - 1);
    else
        ReadIni(data + 1, size - 1);
    return 0;
}
