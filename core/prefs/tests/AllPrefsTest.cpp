#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AptFilterPrefs.h"
#include "DialogWndSizePrefs.h"
#include "DirectoryLocPrefs.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "DuatsPrefs.h"
#include "DudazPrefs.h"
#include "GPSPrefs.h"
#include "InflightPrefs.h"
#include "MapLayersTabPrefs.h"
#include "MapPrefs.h"
#include "MovingMapPrefs.h"
#include "PrefsFixture.h"
#include "PropSheetPrefs.h"
#include "RecentIPList.h"
#include "RegistryProfile.h"
#include "SubscriptionPrefs.h"
#include "TrafficPrefs.h"
#include "XMPrefs.h"

namespace fs = std::filesystem;

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n";

class AllPrefsFiles : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        WriteWholeFile(root / "bin/QzEngine", "program");
        fs::create_directories(root / "volume");
        SAppFolderSources sources;
        sources.workingDirectory = At("bin");
        sources.programFilePath = At("bin/QzEngine");
        sources.volumeRoot = At("volume");
        sources.userDataFolder = At("data");
        sources.userDocumentsFolder = At("docs");
        folders = std::make_unique<CAppDataPaths>("QzEngine", sources);
        fs::create_directories(Local());
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        // The receiver program's settings file lies in the scratch folder too.
        profile->WriteProfileString("XMLink", "CommonFiles", At("common"));
        fs::create_directories(root / "common/XmLink");
    }

    fs::path Local() const { return fs::path(folders->GetSettingsPath()) / "Local"; }
    std::unique_ptr<CAllPrefs> Store(int load) const
    {
        return std::make_unique<CAllPrefs>(load, *folders, profile.get());
    }
    static std::string Doc(const std::string& body) { return kDeclaration + "<Preferences>" + body + "</Preferences>"; }

    std::unique_ptr<CAppDataPaths> folders;
    std::unique_ptr<CRegistryProfile> profile;
};

// A change in every group and every Globals value.
void ChangeEverything(CAllPrefs& prefs)
{
    prefs.GetMovingMapPrefs()->SetIcon("Cessna");
    prefs.GetDuatsPrefs()->SetIPAddress("duats.example");
    prefs.GetGPSPrefs()->SetComSettings({"COM12", 9600, 7, 2, 1});
    prefs.GetNearestFilter()->SetMinRunwayLength(2500);
    prefs.GetEmergencyFilter()->SetShowPrivate(0);
    prefs.GetInflightPrefs()->SetFullscreen(1);
    prefs.GetDudazPrefs()->SetFilename("C:\\EFB\\efb.exe");
    prefs.GetSubscriptionPrefs()->SetAutoDownload(1);
    prefs.GetTrafficPrefs()->SetDataFile("/tmp/traffic.log");
    prefs.GetDirectoryLocPrefs()->SetDataPath("/srv/qz/data/");
    CDisplayMapPrefs* display = prefs.GetDisplayMapPrefs();
    display->SetZoomLevel(4);
    display->SetCenter(CChartPoint(47.5, -122.25));
    display->GetMapPrefsList()->GetLevelPrefs(8)->GetLayers().obsHeight = 500;
    display->GetMapPrefsList()->SetAptToolTip(0);
    display->GetXMMapPrefs()->SetValue(CXMMapPrefs::kSigmet, 1);
    display->GetDuatsMapPrefs()->SetIFRVisibility(2);
    prefs.GetXMPrefs()->SetLog(1);
    prefs.GetPropSheetPrefs()->SetMETARMinimumsSheet(0);
    prefs.GetMapLayersTabPrefs()->SetAppearanceSheet(0);
    prefs.GetDialogWndSizePrefs()->SetRouteListDlgWidth(640);
    prefs.GetAircraftFiles() = {"N123.acft", "N456.acft"};
    prefs.SetStartInflight(1);
    prefs.SetApproachVOR(0);
    prefs.SetApproachNDB(0);
    prefs.SetApproachMinimums(0);
    prefs.SetApproachILS(0);
    prefs.SetApproachGPSRNAV(0);
    prefs.SetApproachDepartures(0);
    prefs.SetApproachArrivals(0);
    prefs.SetApproachAirportDiagrams(0);
    prefs.SetApproachVisual(0);
    prefs.SetStartRouteWizard(0);
    prefs.SetLaunchType(1);
    prefs.SetLaunchPlace(3);
    prefs.SetOrientation(1);
}

TEST_F(AllPrefsFiles, SavesLoadsAndSavesAgainTheSameBytes)
{
    auto first = Store(0);
    ChangeEverything(*first);
    ASSERT_TRUE(first->Save());
    const std::string saved = ReadWholeFile(Local() / "prefsV6.xml");

    auto second = Store(1);
    EXPECT_EQ(second->GetLoadResult(), CAllPrefs::LoadResult::Loaded);
    ASSERT_TRUE(second->Save());
    EXPECT_EQ(ReadWholeFile(Local() / "prefsV6.xml"), saved);

    // The root's children in the order every build writes them, and the key
    // spellings files have always had.
    std::vector<size_t> at;
    for (const char* element : {"<Preferences>\r\n<XMSettings>", "<DisplayPrefs>", "<MovingMap>", "<DUATS>", "<GPS>",
                                "<Traffic>", "<Nearest>", "<Emergency>", "<InflightSettings>", "<DudazUvoz>",
                                "<Subscriptions>", "<DirectoryLocations>", "<Globals>\r\n<StartInflight>",
                                "<PropertySheetPrefs>", "<MapLayersTabPrefs>", "<DialogWndSizePrefs>"})
        at.push_back(saved.find(element));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.back() != std::string::npos) << saved;
    EXPECT_NE(saved.find("<AptToolTop>0</AptToolTop>"), std::string::npos);
    EXPECT_NE(saved.find("<RouteListDlgHieght>-1</RouteListDlgHieght>"), std::string::npos);
    EXPECT_NE(saved.find("<Orientation>1</Orientation>\r\n<Aircraft>\r\n<Filename>N123.acft</Filename>\r\n</Aircraft>"),
              std::string::npos);
}

TEST_F(AllPrefsFiles, OlderFilesAreReadAndNeverWritten)
{
    const std::string older = Doc("<Globals><LaunchPlace>2</LaunchPlace></Globals>");
    WriteWholeFile(Local() / "prefs.xml", older);
    auto prefs = Store(1);
    EXPECT_EQ(prefs->GetLoadResult(), CAllPrefs::LoadResult::Loaded);
    EXPECT_EQ(prefs->GetLaunchPlace(), 2);
    EXPECT_FALSE(fs::exists(Local() / "prefsV6.xml")) << "nothing written until the first save";
    ASSERT_TRUE(prefs->Save());
    EXPECT_TRUE(fs::exists(Local() / "prefsV6.xml"));
    EXPECT_EQ(ReadWholeFile(Local() / "prefs.xml"), older);

    // V5 comes before the oldest name.
    fs::remove(Local() / "prefsV6.xml");
    WriteWholeFile(Local() / "prefsV5.xml", Doc("<Globals><LaunchPlace>1</LaunchPlace></Globals>"));
    EXPECT_EQ(Store(1)->GetLaunchPlace(), 1);
}

TEST_F(AllPrefsFiles, ADamagedFileIsKeptAsideAndReported)
{
    WriteWholeFile(Local() / "prefsV5.xml", Doc("<Globals><LaunchPlace>1</LaunchPlace></Globals>"));
    WriteWholeFile(Local() / "prefsV6.xml", "");
    auto prefs = Store(1);
    EXPECT_EQ(prefs->GetLoadResult(), CAllPrefs::LoadResult::Damaged);
    EXPECT_EQ(prefs->GetLaunchPlace(), 0) << "the older file is not read instead";

    const std::string damaged = kDeclaration + "<Preferences><Globals><LaunchPlace>3</Launch";
    WriteWholeFile(Local() / "prefsV6.xml", damaged);
    EXPECT_EQ(prefs->Load(), CAllPrefs::LoadResult::Damaged);
    EXPECT_EQ(prefs->GetDamagedCopyPath(), (Local() / "prefsV6-damaged.xml").string());
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(ReadWholeFile(Local() / "prefsV6-damaged.xml"), damaged);

    WriteWholeFile(Local() / "prefsV6.xml", kDeclaration + "<Settings><Globals/></Settings>");
    EXPECT_EQ(prefs->Load(), CAllPrefs::LoadResult::Damaged) << "another root";

    fs::remove_all(Local());
    EXPECT_EQ(prefs->Load(), CAllPrefs::LoadResult::NoFile);
    EXPECT_FALSE(prefs->Save()) << "a save that fails says so";
}

TEST_F(AllPrefsFiles, GlobalsReadDefaultsAndTheOrientationBound)
{
    const struct {
        const char* body;
        int orientation;
    } cases[] = {
        {"", 0},
        {"<Globals/>", 1},
        {"<Globals><Orientation>7</Orientation></Globals>", 1},
        {"<Globals><Orientation>-2</Orientation></Globals>", -2},
        {"<Globals><Orientation>0</Orientation></Globals>", 0},
    };
    for (const auto& c : cases) {
        WriteWholeFile(Local() / "prefsV6.xml", Doc(c.body));
        auto prefs = Store(0);
        prefs->SetStartInflight(1);
        prefs->SetApproachILS(0);
        prefs->SetLaunchType(1);
        prefs->Load();
        EXPECT_EQ(prefs->GetOrientation(), c.orientation) << c.body;
        const bool globals = *c.body != 0;
        EXPECT_EQ(prefs->GetApproachILS(), globals ? 1 : 0) << c.body;
        EXPECT_EQ(prefs->GetLaunchType(), globals ? 0 : 1) << c.body;
        EXPECT_EQ(prefs->GetStartInflight(), 1) << "a missing key keeps the current value";
    }
}

TEST_F(AllPrefsFiles, SatelliteWeatherInsideChartPrefsMovesUnderTheRoot)
{
    WriteWholeFile(Local() / "prefsV6.xml",
                   Doc("<ChartPrefs><XMSettings><XMLog>1</XMLog><XMDataPath>/wx/</XMDataPath></XMSettings></ChartPrefs>"));
    auto prefs = Store(1);
    EXPECT_EQ(prefs->GetXMPrefs()->GetLog(), 1);
    EXPECT_EQ(prefs->GetXMPrefs()->GetDataPath(), "/wx/");
    ASSERT_TRUE(prefs->Save());
    const std::string saved = ReadWholeFile(Local() / "prefsV6.xml");
    EXPECT_EQ(saved.find("<ChartPrefs>"), std::string::npos);
    EXPECT_NE(saved.find("<Preferences>\r\n<XMSettings>\r\n<XMLog>1</XMLog>\r\n<XMDataPath>/wx/</XMDataPath>"),
              std::string::npos);
    // Loading kept the receiver program on the stored folder.
    EXPECT_NE(ReadWholeFile(root / "common/XmLink/XmLink.ini").find("DataPath=/wx/"), std::string::npos);
}

TEST_F(AllPrefsFiles, MakingAStoreNeverWritesTheReceiversFile)
{
    const std::string ini = "[Startup]\r\nSaveX02=1\r\nDataPath=/wx/\r\n";
    WriteWholeFile(root / "common/XmLink/XmLink.ini", ini);
    auto edited = Store(0);
    EXPECT_EQ(edited->GetXMPrefs()->GetSaveX02(), 1);
    EXPECT_EQ(ReadWholeFile(root / "common/XmLink/XmLink.ini"), ini);
}

TEST_F(AllPrefsFiles, AircraftFilesStayUniqueWithoutRegardToCase)
{
    auto prefs = Store(0);
    ASSERT_TRUE(prefs->AddAircraftFile("N123.acft"));
    ASSERT_TRUE(fs::remove(Local() / "prefsV6.xml"));
    EXPECT_TRUE(prefs->AddAircraftFile("n123.ACFT"));
    EXPECT_FALSE(fs::exists(Local() / "prefsV6.xml")) << "nothing added, nothing written";
    EXPECT_TRUE(prefs->RemoveAircraftFile("N999.acft"));
    EXPECT_TRUE(fs::exists(Local() / "prefsV6.xml")) << "removing always saves";

    WriteWholeFile(Local() / "prefsV6.xml",
                   Doc("<Globals><Aircraft><Filename>n123.acft</Filename></Aircraft>"
                       "<Aircraft><Filename>N777.acft</Filename></Aircraft></Globals>"));
    prefs->Load();
    prefs->Load();
    EXPECT_EQ(prefs->GetAircraftFiles(), (std::vector<std::string>{"N123.acft", "N777.acft"}));

    EXPECT_TRUE(prefs->RemoveAircraftFile("N123.ACFT"));
    EXPECT_EQ(prefs->GetAircraftFiles(), (std::vector<std::string>{"N777.acft"}));
}

TEST_F(AllPrefsFiles, CopyTakesEverythingButTheRecentProcedures)
{
    auto stored = Store(0);
    ChangeEverything(*stored);
    stored->SetCourse(270.5);
    auto edited = Store(0);
    edited->GetRecentIPList()->Add(new CCoreObject);

    edited->CopyFrom(*stored);
    EXPECT_EQ(edited->GetRecentIPList()->GetSize(), 1);
    EXPECT_EQ(edited->GetCourse(), 270.5);
    ASSERT_TRUE(stored->Save());
    const std::string fromStored = ReadWholeFile(Local() / "prefsV6.xml");
    ASSERT_TRUE(edited->Save());
    EXPECT_EQ(ReadWholeFile(Local() / "prefsV6.xml"), fromStored);
}

TEST_F(AllPrefsFiles, MapsTurnWithTheCourseOfTheStoreOnlyWhenTrackUp)
{
    CDisplayMapPrefs map(nullptr);
    EXPECT_EQ(map.GetRotationAngle(), 0) << "no store";
    auto prefs = Store(0);
    struct Installed {
        explicit Installed(CAllPrefs* store) { theAllPrefs = store; }
        ~Installed() { theAllPrefs = nullptr; }
    } installed(prefs.get());
    prefs->SetCourse(270.5);
    EXPECT_EQ(map.GetRotationAngle(), 0) << "north up";
    prefs->SetOrientation(1);
    EXPECT_EQ(map.GetRotationAngle(), 270.5);
}

} // namespace
