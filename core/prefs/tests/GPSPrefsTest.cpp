#include "GPSPrefs.h"
#include "PrefsFixture.h"
#include "RegistryProfile.h"

#include <tuple>

namespace {

auto GpsValues(const CGPSPrefs& p)
{
    const SComSettings& c = p.GetComSettings();
    return std::make_tuple(p.GetDataSource(), p.GetSimCustom(), p.GetSimSpeedKt(), p.GetSimTrackMultiplier(),
                           c.portName, c.baudRate, int(c.byteSize), int(c.parity), int(c.stopBits));
}

class GPSPrefsProfile : public ScratchFolderTest {};

TEST_F(GPSPrefsProfile, ProfileSeedsThenTheFileOverrides)
{
    CRegistryProfile profile(At("profile.ini"));
    const CGPSPrefs plain(&profile);
    EXPECT_EQ(GpsValues(plain), std::make_tuple(0, 0, 100, 1, std::string("COM1"), 4800, 8, 0, 0));

    ASSERT_TRUE(profile.WriteProfileInt("MovingMap", "SimSetting-Speed", 140));
    ASSERT_TRUE(profile.WriteProfileInt("MovingMap", "ComSetting-Parity", 258));
    ASSERT_TRUE(profile.WriteProfileString("MovingMap", "ComSetting-PortNumber", "COM3"));
    CGPSPrefs seeded(&profile);
    EXPECT_EQ(GpsValues(seeded), std::make_tuple(0, 0, 140, 1, std::string("COM3"), 4800, 8, 2, 0));

    ParsedFixture file("<SimSetting-Speed>120</SimSetting-Speed><ComSetting-ByteSize>263</ComSetting-ByteSize>"
                       "<ComSetting-PortNumber></ComSetting-PortNumber>");
    seeded.ReadXml(file.Parser(), file.Root());
    EXPECT_EQ(GpsValues(seeded), std::make_tuple(0, 0, 120, 1, std::string("COM3"), 4800, 7, 2, 0));
}

TEST(GPSPrefs, WritesAndReadsBackEveryValue)
{
    CGPSPrefs prefs(nullptr);
    prefs.SetDataSource(3);
    prefs.SetSimCustom(1);
    prefs.SetSimSpeedKt(95);
    prefs.SetSimTrackMultiplier(4);
    prefs.SetComSettings({"COM12", 9600, 7, 2, 2});
    const std::string text = WrittenText([&](CXMLOutFile* w, CMarkupNode* root) { prefs.WriteXml(w, root); });
    EXPECT_NE(text.find("<Root>\r\n<DataSource>3</DataSource>\r\n<SimSetting-Custom>1</SimSetting-Custom>\r\n"
                        "<SimSetting-Speed>95</SimSetting-Speed>\r\n"
                        "<SimSetting-TrackMultiplier>4</SimSetting-TrackMultiplier>\r\n"
                        "<ComSetting-PortNumber>COM12</ComSetting-PortNumber>\r\n"
                        "<ComSetting-BaudRate>9600</ComSetting-BaudRate>\r\n<ComSetting-ByteSize>7</ComSetting-ByteSize>\r\n"
                        "<ComSetting-Parity>2</ComSetting-Parity>\r\n<ComSetting-StopBits>2</ComSetting-StopBits>\r\n"
                        "</Root>"),
              std::string::npos)
        << text;

    CXercesXMLParser parser;
    parser.SetDoc(text);
    CGPSPrefs back(nullptr);
    back.ReadXml(&parser, parser.FindChildNode("Root", parser.GetRootNode()));
    EXPECT_EQ(GpsValues(back), GpsValues(prefs));

    CGPSPrefs copy(nullptr);
    copy.CopyFrom(prefs);
    EXPECT_EQ(GpsValues(copy), GpsValues(prefs));
    copy.SetDefaults();
    EXPECT_EQ(GpsValues(copy), GpsValues(CGPSPrefs(nullptr)));
}

} // namespace
