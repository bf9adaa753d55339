#include "PrefsFixture.h"
#include "RegistryProfile.h"
#include "XMMapPrefs.h"
#include "XMPrefs.h"

namespace {

TEST(XmLinkLocation, FollowsTheLayoutAndTheProfile)
{
    struct Case {
        const char* appPath;
        bool portable;
        const char* iniPath;
        const char* dataPath;
    } cases[] = {
        {"/opt/Qz/", false, "C:\\Program Files\\Common Files\\XmLink\\XmLink.ini",
         "C:\\Program Files\\Common Files\\XMLink\\Data\\"},
        {"/mnt/c/Program Files (x86)/Qz/", false, "C:\\Program Files (x86)\\Common Files\\XmLink\\XmLink.ini",
         "C:\\Program Files (x86)\\Common Files\\XMLink\\Data\\"},
        {"\\Program Files (x86)\\Qz\\", false, "C:\\Program Files\\Common Files\\XmLink\\XmLink.ini",
         "C:\\Program Files\\Common Files\\XMLink\\Data\\"},
        {"/media/stick/Qz/", true, "/media/stick/Qz/XMLink\\XmLink.ini", "/media/stick/Qz/XMdata"},
    };
    for (const Case& c : cases) {
        const SXmLinkLocation location = SXmLinkLocation::For(c.appPath, c.portable, nullptr);
        EXPECT_EQ(location.iniPath, c.iniPath) << c.appPath;
        EXPECT_EQ(location.defaultDataPath, c.dataPath) << c.appPath;
        EXPECT_EQ(location.portable, c.portable);
    }
}

class XMPrefsFiles : public ScratchFolderTest {
protected:
    SXmLinkLocation Location() const { return {At("XmLink/XmLink.ini"), "C:\\XMLink\\Data\\", false}; }
    std::string Ini() const { return ReadWholeFile(At("XmLink/XmLink.ini")); }
    void SetIni(const std::string& text) const { WriteWholeFile(At("XmLink/XmLink.ini"), text); }
};

TEST_F(XMPrefsFiles, CommonFilesFolderIsAProfileSetting)
{
    CRegistryProfile profile(At("profile.ini"));
    ASSERT_TRUE(profile.WriteProfileString("XMLink", "CommonFiles", At("common")));
    const SXmLinkLocation location = SXmLinkLocation::For("/opt/Qz/", false, &profile);
    EXPECT_EQ(location.iniPath, At("common") + "\\XmLink\\XmLink.ini");
    EXPECT_EQ(location.defaultDataPath, At("common") + "\\XMLink\\Data\\");
}

TEST_F(XMPrefsFiles, MakingOneOnlyReadsTheReceiversFile)
{
    CXMPrefs missing(Location());
    EXPECT_EQ(missing.GetSaveX01(), 0);
    EXPECT_EQ(missing.GetDataPath(), "C:\\XMLink\\Data\\");
    EXPECT_FALSE(std::filesystem::exists(At("XmLink/XmLink.ini")));

    const std::string text = "[Startup]\r\nSaveX01=1\r\nSaveX02=7 days\r\nDataPath=D:\\Wx\r\n";
    SetIni(text);
    CXMPrefs prefs(Location());
    EXPECT_EQ(prefs.GetSaveX01(), 1);
    EXPECT_EQ(prefs.GetSaveX02(), 7);
    EXPECT_EQ(prefs.GetEmptyDataPath(), 1);
    EXPECT_EQ(prefs.GetLog(), 0);
    EXPECT_EQ(Ini(), text) << "the user's data folder is not replaced by the default";
}

TEST_F(XMPrefsFiles, ReadingAppliesTheFolderRulesAndKeepsTheReceiverInStep)
{
    SetIni("; receiver settings\r\n[Startup]\r\nSaveX01=1\r\nDataPath=old\r\n");
    CXMPrefs prefs(Location());
    prefs.SetEmptyDataPath(0);
    ParsedFixture file("<XMSettings><XMLog>1</XMLog><XMDataPath>/wx/data/</XMDataPath></XMSettings>");
    prefs.ReadXml(file.Parser(), file.Root());
    EXPECT_EQ(prefs.GetLog(), 1);
    EXPECT_EQ(prefs.GetDataPath(), "/wx/data/");
    EXPECT_EQ(prefs.GetEmptyDataPath(), 1) << "a missing value means the default, not the current value";
    EXPECT_EQ(Ini(), "; receiver settings\r\n[Startup]\r\nSaveX01=1\r\nDataPath=/wx/data/\r\n");

    ParsedFixture empty("<XMSettings><XMDataPath></XMDataPath></XMSettings>");
    prefs.ReadXml(empty.Parser(), empty.Root());
    EXPECT_EQ(prefs.GetDataPath(), "/wx/data/") << "an empty element keeps the current folder";

    SXmLinkLocation portable = Location();
    portable.portable = true;
    portable.defaultDataPath = "/media/stick/Qz/XMdata";
    CXMPrefs onStick(portable);
    onStick.ReadXml(file.Parser(), file.Root());
    EXPECT_EQ(onStick.GetDataPath(), "/media/stick/Qz/XMdata");

    CXMPrefs withoutElement(Location());
    ParsedFixture none("<Other/>");
    withoutElement.ReadXml(none.Parser(), none.Root());
    EXPECT_EQ(Ini(), "; receiver settings\r\n[Startup]\r\nSaveX01=1\r\nDataPath=C:\\XMLink\\Data\\\r\n");
}

TEST_F(XMPrefsFiles, ApplyingEditsWritesOnlyWhatChanged)
{
    const std::string text = "[Startup]\r\nSaveX01=1\r\nSaveX02=0\r\nDataPath=C:\\XMLink\\Data\\\r\nPort=3\r\n";
    SetIni(text);
    CXMPrefs stored(Location());
    CXMPrefs edited(Location());
    edited.CopyFrom(stored);
    EXPECT_EQ(stored.WriteXmLinkIni(edited), CXMPrefs::EIniWrite::kUnchanged);
    EXPECT_EQ(Ini(), text);

    edited.SetSaveX02(1);
    EXPECT_EQ(stored.WriteXmLinkIni(edited), CXMPrefs::EIniWrite::kWritten);
    EXPECT_EQ(Ini(), "[Startup]\r\nSaveX01=1\r\nSaveX02=1\r\nDataPath=C:\\XMLink\\Data\\\r\nPort=3\r\n");
    EXPECT_EQ(stored.GetSaveX02(), 0) << "the stored settings change only by the copy that follows";

    edited.SetDataPath("E:\\wx\r\nSaveX01=0");
    EXPECT_EQ(stored.WriteXmLinkIni(edited), CXMPrefs::EIniWrite::kFailed)
        << "a line break never reaches the receiver's file";
    EXPECT_NE(Ini().find("SaveX01=1"), std::string::npos);

    std::filesystem::remove_all(At("XmLink"));
    edited.SetDataPath("E:\\wx\\");
    EXPECT_EQ(stored.WriteXmLinkIni(edited), CXMPrefs::EIniWrite::kFailed) << "no receiver installed: not saved";
    EXPECT_FALSE(std::filesystem::exists(At("XmLink")));
}

TEST_F(XMPrefsFiles, WritesItsThreeKeys)
{
    CXMPrefs prefs(Location());
    prefs.SetLog(1);
    prefs.SetDataPath("/wx/");
    prefs.SetEmptyDataPath(0);
    EXPECT_NE(WrittenText([&](CXMLOutFile* w, CMarkupNode* root) { prefs.WriteXml(w, root); })
                  .find("<XMSettings>\r\n<XMLog>1</XMLog>\r\n<XMDataPath>/wx/</XMDataPath>\r\n"
                        "<XMEmptyDataPath>0</XMEmptyDataPath>\r\n</XMSettings>"),
              std::string::npos);
}

TEST(XMMapPrefs, StoresTheSwitchesButNeverTheHours)
{
    CXMMapPrefs prefs;
    for (int position = 1; position <= CXMMapPrefs::kPositionCount; ++position)
        prefs.SetValue(position, position);
    prefs.SetValue(0, 5);
    prefs.SetValue(29, 5);
    EXPECT_EQ(prefs.GetValue(29), 0);

    const std::string text = WrittenText([&](CXMLOutFile* w, CMarkupNode* root) { prefs.WriteXml(w, root); });
    EXPECT_NE(text.find("<MapSettings>\r\n<XMConfigType1>1</XMConfigType1>\r\n<XMConfigType2>2</XMConfigType2>\r\n"
                        "<XMConfigType4>3</XMConfigType4>\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("<XMConfigType9>8</XMConfigType9>\r\n<XMConfigType12>10</XMConfigType12>"), std::string::npos);
    EXPECT_NE(text.find("<XMConfigType71>27</XMConfigType71>\r\n</MapSettings>"), std::string::npos);

    CXercesXMLParser parser;
    parser.SetDoc(text);
    CXMMapPrefs back;
    back.ReadXml(&parser, parser.FindChildNode("Root", parser.GetRootNode()));
    for (int position = 1; position <= CXMMapPrefs::kPositionCount; ++position) {
        const bool hour = position == CXMMapPrefs::kWindsHour || position == CXMMapPrefs::kSurfaceAnalysisHour ||
                          position == CXMMapPrefs::kCloudTopsHour;
        EXPECT_EQ(back.GetValue(position), hour ? 0 : position) << position;
    }

    prefs.ClearAll();
    EXPECT_EQ(prefs.GetValue(CXMMapPrefs::kWindsHour), 0);
    EXPECT_EQ(prefs.GetValue(CXMMapPrefs::kRadar), 0);
}

} // namespace
