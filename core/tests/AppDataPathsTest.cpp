#include "AppDataPaths.h"

#include "ScratchFolder.h"

#include <cstdlib>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace {

class AppDataPathsTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // The program is installed in bin/; the user's folders lie below home/.
        WriteWholeFile(root / "bin/QzEngine.exe", "program");
        fs::create_directories(root / "volume");
        sources.workingDirectory = At("bin");
        sources.programFilePath = At("bin/QzEngine.exe");
        sources.volumeRoot = At("volume");
        sources.userDataFolder = At("home/.local/share");
        sources.userDocumentsFolder = At("home/Documents");
    }
    void MakePortable() { WriteWholeFile(root / "volume/SERVICES/Quazel/Local.TXT", ""); }

    SAppFolderSources sources;
};

TEST_F(AppDataPathsTest, InstalledLayoutUsesTheUserFolders)
{
    CAppDataPaths paths("qzengine.exe", sources);
    const std::string quazel = At("home/.local/share") + "/Quazel/";
    EXPECT_FALSE(paths.IsPortable());
    EXPECT_EQ(paths.GetAppPath(), FolderAt("bin")) << "the program file is found without regard to case";
    EXPECT_EQ(paths.GetSettingsPath(), quazel);
    EXPECT_EQ(paths.GetDownloadPath(), quazel);
    EXPECT_EQ(paths.GetDataPath(), quazel);
    EXPECT_EQ(paths.GetDataDefaultPath(), quazel);
    EXPECT_EQ(paths.GetDocumentPath(), At("home/Documents") + "/Quazel/");
    EXPECT_EQ(paths.GetDocumentDefaultPath(), paths.GetDocumentPath());
    EXPECT_TRUE(fs::is_directory(quazel)) << "made with its missing parents";
    EXPECT_TRUE(fs::is_directory(paths.GetDocumentPath()));

    // The preferences move data, downloads and documents, never the defaults.
    paths.SetFromPrefs(At("elsewhere/data"), At("elsewhere/docs") + "/");
    EXPECT_EQ(paths.GetDataPath(), At("elsewhere/data") + "/");
    EXPECT_EQ(paths.GetDownloadPath(), At("elsewhere/data") + "/");
    EXPECT_EQ(paths.GetDocumentPath(), At("elsewhere/docs") + "/");
    EXPECT_EQ(paths.GetSettingsPath(), quazel);
    EXPECT_EQ(paths.GetDataDefaultPath(), quazel);
    EXPECT_EQ(paths.GetDocumentDefaultPath(), At("home/Documents") + "/Quazel/");
}

TEST_F(AppDataPathsTest, StartedElsewhereTheInstalledProgramLivesBesideItsFile)
{
    fs::create_directories(root / "shortcut");
    sources.workingDirectory = At("shortcut");
    EXPECT_EQ(CAppDataPaths("qzengine.exe", sources).GetAppPath(), FolderAt("bin"));

    // The portable one lives wherever it was started.
    MakePortable();
    EXPECT_EQ(CAppDataPaths("qzengine.exe", sources).GetAppPath(), FolderAt("shortcut"));
}

TEST_F(AppDataPathsTest, PortableLayoutKeepsAllButDownloadsBesideTheProgram)
{
    MakePortable();
    CAppDataPaths paths("qzengine.exe", sources);
    EXPECT_TRUE(paths.IsPortable());
    EXPECT_EQ(paths.GetSettingsPath(), FolderAt("bin") + "Data/");
    EXPECT_EQ(paths.GetDataPath(), FolderAt("bin") + "Data/");
    EXPECT_EQ(paths.GetDocumentPath(), FolderAt("bin") + "Documents/");
    EXPECT_EQ(paths.GetDownloadPath(), At("home/.local/share") + "/Quazel/");
    EXPECT_FALSE(fs::exists(root / "bin/Data")) << "the portable layout makes no folders";
    EXPECT_FALSE(fs::exists(root / "home/Documents"));

    paths.SetFromPrefs(At("elsewhere/data"), At("elsewhere/docs"));
    EXPECT_EQ(paths.GetDataPath(), FolderAt("bin") + "Data/");
    EXPECT_EQ(paths.GetDocumentPath(), FolderAt("bin") + "Documents/");
    EXPECT_EQ(paths.GetDownloadPath(), At("home/.local/share") + "/Quazel/");

    // At the root of a volume the path already ends with a separator.
    sources.workingDirectory = "/";
    EXPECT_EQ(CAppDataPaths("qzengine.exe", sources).GetAppPath(), "/");
}

TEST_F(AppDataPathsTest, TheDataRootOfTheRunWinsOverThePreferences)
{
    fs::create_directories(root / "repo/data");
    for (const std::string& dataRoot : {At("repo/data"), At("repo/data") + "/", std::string("../repo/data")}) {
        sources.dataRoot = dataRoot;
        CAppDataPaths paths("qzengine.exe", sources);
        const std::string want = dataRoot.front() == '/' ? FolderAt("repo/data") : FolderAt("bin") + "../repo/data/";
        EXPECT_EQ(paths.GetDataPath(), want) << dataRoot;
        EXPECT_EQ(paths.GetDataDefaultPath(), want) << dataRoot;
        EXPECT_EQ(paths.GetSettingsPath(), At("home/.local/share") + "/Quazel/") << "settings stay the user's";
        EXPECT_TRUE(fs::is_directory(paths.GetSettingsPath()));

        paths.SetFromPrefs(At("elsewhere/data"), At("elsewhere/docs"));
        EXPECT_EQ(paths.GetDataPath(), want) << dataRoot;
        EXPECT_EQ(paths.GetDownloadPath(), At("home/.local/share") + "/Quazel/");
        EXPECT_EQ(paths.GetDocumentPath(), At("elsewhere/docs") + "/");
    }
    MakePortable();
    sources.dataRoot = At("repo/data");
    EXPECT_EQ(CAppDataPaths("qzengine.exe", sources).GetDataPath(), FolderAt("repo/data"));
}

TEST_F(AppDataPathsTest, TheProgramFolderStandsInForUnnamedUserFolders)
{
    sources.userDataFolder.clear();
    sources.userDocumentsFolder.clear();
    CAppDataPaths paths("qzengine.exe", sources);
    EXPECT_EQ(paths.GetDataPath(), FolderAt("bin") + "Quazel/");
    EXPECT_EQ(paths.GetDocumentPath(), FolderAt("bin") + "Quazel/");
}

TEST_F(AppDataPathsTest, ReadsTheSystemThroughTheXdgFolders)
{
    // Only scratch folders: the real home folder is never touched.
    std::map<std::string, std::optional<std::string>> saved;
    const std::map<std::string, std::string> values = {
        {"HOME", At("home")},
        {"XDG_DATA_HOME", At("xdg-data")},
        {"XDG_CONFIG_HOME", At("xdg-config")},
        {"XDG_DOCUMENTS_DIR", At("xdg-docs")},
        {"QZ_DATA_ROOT", At("sample")},
    };
    for (const auto& [name, value] : values) {
        const char* old = std::getenv(name.c_str());
        saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    {
        CAppDataPaths paths("no-such-program");
        EXPECT_EQ(paths.GetSettingsPath(), At("xdg-data") + "/Quazel/");
        EXPECT_EQ(paths.GetDocumentPath(), At("xdg-docs") + "/Quazel/");
        EXPECT_EQ(paths.GetDataPath(), FolderAt("sample"));
        EXPECT_TRUE(fs::is_directory(root / "xdg-data/Quazel"));
        EXPECT_FALSE(fs::exists(root / "sample")) << "a data root named for the run is only read, never made";
        EXPECT_TRUE(fs::exists(paths.GetAppPath()));
    }
    for (const auto& [name, value] : saved)
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
}

} // namespace

// The folders stored in the settings are used where they are there and in
// this home or outside every home; a home copied to a new one keeps the old
// home's folders in its settings, and the pilot's reports went on into the
// old home (or a folder made anew there) instead of this one's.
TEST_F(AppDataPathsTest, StoredFoldersGoneOrInAnotherHomeGiveWayToThisHomesDefaults)
{
    struct SStored {
        std::string data;
        std::string documents;
        std::string GetDataPath() const { return data; }
        std::string GetDocumentPath() const { return documents; }
    };
    sources.homeFolder = At("homes/pilot");
    sources.otherHomes = {At("homes/before"), At("homes")};
    sources.userDataFolder = At("homes/pilot/.local/share");
    sources.userDocumentsFolder = At("homes/pilot/Documents");
    for (const char* folder : {"homes/pilot/Charts", "homes/before/Documents/Quazel", "homes/before/Charts", "mnt/usb/Quazel",
                               "homes-shared/Quazel"})
        fs::create_directories(root / folder);
    const std::string dataDefault = At("homes/pilot/.local/share") + "/Quazel/";
    const std::string documentsDefault = At("homes/pilot/Documents") + "/Quazel/";
    const struct {
        const char* what;
        SStored stored;
        std::string data;
        std::string documents;
    } cases[] = {
        {"in this home", {FolderAt("homes/pilot/Charts"), FolderAt("homes/pilot/Charts")},
         FolderAt("homes/pilot/Charts"), FolderAt("homes/pilot/Charts")},
        {"outside every home", {FolderAt("mnt/usb/Quazel"), FolderAt("mnt/usb/Quazel")},
         FolderAt("mnt/usb/Quazel"), FolderAt("mnt/usb/Quazel")},
        {"beside the homes, nobody's", {FolderAt("homes-shared/Quazel"), FolderAt("homes-shared/Quazel")},
         FolderAt("homes-shared/Quazel"), FolderAt("homes-shared/Quazel")},
        {"in the old home", {FolderAt("homes/before/Charts"), FolderAt("homes/before/Documents/Quazel")},
         dataDefault, documentsDefault},
        {"in the old home, written as it came", {At("homes/pilot/../before/Charts"), At("homes/before//Documents/Quazel")},
         dataDefault, documentsDefault},
        {"gone", {FolderAt("homes/gone/Charts"), FolderAt("mnt/old/Quazel")}, dataDefault, documentsDefault},
        {"chosen, to be made by the move", {FolderAt("homes/pilot/New"), FolderAt("mnt/usb/Quazel/Docs")},
         FolderAt("homes/pilot/New"), FolderAt("mnt/usb/Quazel/Docs")},
        {"none", {"", ""}, dataDefault, documentsDefault},
    };
    for (const auto& test : cases) {
        CAppDataPaths paths("qzengine.exe", sources);
        paths.SetFromPrefs(test.stored);
        EXPECT_EQ(paths.GetDataPath(), test.data) << test.what;
        EXPECT_EQ(paths.GetDownloadPath(), test.data) << test.what;
        EXPECT_EQ(paths.GetDocumentPath(), test.documents) << test.what;
    }
    EXPECT_FALSE(fs::exists(root / "homes/gone")) << "nothing is made where a stored folder was";
}
