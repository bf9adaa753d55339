#include "DuatsMapPrefs.h"
#include "DuatsPrefs.h"
#include "DudazPrefs.h"
#include "GroupXmlSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(DuatsPrefs, DefaultsWithoutAnElement)
{
    CDuatsPrefs prefs;
    ReadGroup(prefs, PrefsDoc("<GPS/>"));
    EXPECT_EQ(prefs.GetBriefingDays(), 3);
    EXPECT_EQ(prefs.GetWeatherChartDays(), 3);
    EXPECT_EQ(prefs.GetConnectionType(), 0);
    EXPECT_EQ(prefs.GetIPPort(), 23);
    EXPECT_EQ(prefs.GetTimeZone(), 0);
    EXPECT_EQ(prefs.GetTimeZoneOther(), 0);
    EXPECT_EQ(prefs.GetPilotNameRemarks(), 0);
    EXPECT_EQ(prefs.GetModemDevice(), -1);
    EXPECT_EQ(prefs.GetDirectConnect(), 1);
    EXPECT_FALSE(prefs.GetIPAddress().empty());
    EXPECT_FALSE(prefs.GetDuatsPhoneNumber().empty());
}

TEST(DuatsPrefs, WritesTheFileKeyOrder)
{
    CDuatsPrefs prefs;
    prefs.SetIPAddress("host");
    prefs.SetDuatsPhoneNumber("555");
    EXPECT_NE(WriteGroup(prefs).find("<Group>\r\n"
                                     "<BriefingDays>3</BriefingDays>\r\n"
                                     "<WeatherChartDays>3</WeatherChartDays>\r\n"
                                     "<PilotNameRemarks>0</PilotNameRemarks>\r\n"
                                     "<TimeZone>0</TimeZone>\r\n"
                                     "<TimeZoneOther>0</TimeZoneOther>\r\n"
                                     "<IPAddress>host</IPAddress>\r\n"
                                     "<IPPort>23</IPPort>\r\n"
                                     "<DuatsPhoneNumber>555</DuatsPhoneNumber>\r\n"
                                     "<ConnectionType>0</ConnectionType>\r\n"
                                     "<ModemDevice>-1</ModemDevice>\r\n"
                                     "<DirectConnect>1</DirectConnect>\r\n"
                                     "<ClientCode>540732</ClientCode>\r\n"
                                     "</Group>"),
              std::string::npos);
}

TEST(DuatsPrefs, EditedValuesRoundTripCopyAndReset)
{
    CDuatsPrefs prefs;
    prefs.SetBriefingDays(0);
    prefs.SetTimeZone(6);
    prefs.SetTimeZoneOther(-4);
    prefs.SetIPAddress("briefing.example.net");
    prefs.SetIPPort(2323);
    prefs.SetConnectionType(1);
    prefs.SetModemDevice(2);
    prefs.SetDuatsPhoneNumber("9,1-555-0100");
    prefs.SetClientCode("123456");
    ExpectRoundTrip(prefs);

    CDuatsPrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(WriteGroup(copy), WriteGroup(prefs));
    copy.SetDefaults();
    EXPECT_EQ(WriteGroup(copy), WriteGroup(CDuatsPrefs()));
}

TEST(ServicePrefs, EmptyTextsKeepTheDefaults)
{
    CDuatsPrefs duats;
    const std::string host = duats.GetIPAddress();
    ReadGroup(duats, PrefsDoc("<Group><IPAddress></IPAddress><TimeZone>3</TimeZone></Group>"));
    EXPECT_EQ(duats.GetIPAddress(), host);
    EXPECT_EQ(duats.GetTimeZone(), 3);

    CDudazPrefs dudaz;
    ReadGroup(dudaz, PrefsDoc("<Group><DudazUvozOn>1</DudazUvozOn><Filename/></Group>"));
    EXPECT_EQ(dudaz.GetDudazUvozOn(), 1);
    EXPECT_EQ(dudaz.GetFilename(), "C:\\Program Files\\Vizoru\\DudazUvoz3\\DudazUvoz3.exe");
}

TEST(DudazPrefs, RoundTripAndCopy)
{
    CDudazPrefs prefs;
    prefs.SetDudazUvozOn(1);
    prefs.SetFilename("/opt/dudaz & co/<bin>");
    ExpectRoundTrip(prefs);
    CDudazPrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(copy.GetFilename(), prefs.GetFilename());
    EXPECT_EQ(copy.GetDudazUvozOn(), 1);
}

TEST(DuatsMapPrefs, LivesInTheOwnersChildElement)
{
    CDuatsMapPrefs prefs;
    prefs.SetNexrad(1);
    prefs.SetWeatherLayer(4);
    EXPECT_NE(WriteGroup(prefs).find("<Group>\r\n<DuatsMapPrefs>\r\n"
                                     "<WindBarbs>0</WindBarbs>\r\n"
                                     "<WindAlt>3000</WindAlt>\r\n"
                                     "<WeatherLayer>4</WeatherLayer>\r\n"
                                     "<Nexrad>1</Nexrad>\r\n"
                                     "<LIFRVisibility>1</LIFRVisibility>\r\n"
                                     "<LIFROvercastLayer>500</LIFROvercastLayer>\r\n"
                                     "<IFRVisibility>3</IFRVisibility>\r\n"
                                     "<IFROvercastLayer>1000</IFROvercastLayer>\r\n"
                                     "<MVFRVisibility>5</MVFRVisibility>\r\n"
                                     "<MVFROvercastLayer>3000</MVFROvercastLayer>\r\n"
                                     "</DuatsMapPrefs>\r\n</Group>"),
              std::string::npos);
    ExpectRoundTrip(prefs);

    // The owner's keys beside the child are not ours.
    CDuatsMapPrefs other;
    ReadGroup(other, PrefsDoc("<Group><WindBarbs>1</WindBarbs></Group>"));
    EXPECT_EQ(WriteGroup(other), WriteGroup(CDuatsMapPrefs()));
    ReadGroup(other, PrefsDoc("<Group><DuatsMapPrefs><WindBarbs>1</WindBarbs></DuatsMapPrefs></Group>"));
    EXPECT_EQ(other.GetWindBarbs(), 1);
    EXPECT_EQ(other.GetWindAlt(), 3000);
}

TEST(DuatsMapPrefs, CopyKeepsTheTargetsWindAltitude)
{
    CDuatsMapPrefs source;
    source.SetWindBarbs(1);
    source.SetWindAlt(9000);
    source.SetNexrad(1);
    source.SetWeatherLayer(2);
    source.SetLIFRVisibility(2);
    source.SetLIFROvercastLayer(600);
    source.SetIFRVisibility(4);
    source.SetIFROvercastLayer(1500);
    source.SetMVFRVisibility(6);
    source.SetMVFROvercastLayer(3500);

    CDuatsMapPrefs target;
    target.SetWindAlt(12000);
    target.CopyFrom(source);
    EXPECT_EQ(target.GetWindAlt(), 12000);
    target.SetWindAlt(9000);
    EXPECT_EQ(WriteGroup(target), WriteGroup(source));

    target.RestoreDefaults();
    EXPECT_EQ(WriteGroup(target), WriteGroup(CDuatsMapPrefs()));
}

} // namespace
