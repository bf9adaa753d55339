#include "GroupXmlSupport.h"
#include "TrafficPrefs.h"

#include <gtest/gtest.h>

namespace {

TEST(TrafficPrefs, DefaultsWithoutAnElement)
{
    CTrafficPrefs prefs;
    ReadGroup(prefs, PrefsDoc("<GPS/>"));
    const SComSettings com = prefs.GetComSettings();
    EXPECT_EQ(com.portName, "COM1");
    EXPECT_EQ(com.baudRate, 4800);
    EXPECT_EQ(com.byteSize, 8);
    EXPECT_EQ(com.parity, 0);
    EXPECT_EQ(com.stopBits, 0);
    EXPECT_EQ(prefs.GetDataFile(), "");
    EXPECT_EQ(prefs.GetOutputPlainText(), 1);
    EXPECT_EQ(prefs.GetMagneticDisplay(), 1);
    EXPECT_EQ(prefs.GetReadFromDataFile() + prefs.GetRangeSensitivity() + prefs.GetAltitudeDiscretion() +
                  prefs.GetAircraftType() + prefs.GetAirframeShadowing() + prefs.GetAudioMute() +
                  prefs.GetInverseColors() + prefs.GetSimpleDisplay(),
              0);
}

TEST(TrafficPrefs, WritesTheSixteenKeysInOrder)
{
    EXPECT_NE(WriteGroup(CTrafficPrefs()).find("<Group>\r\n"
                                               "<ComSetting-PortNumber>COM1</ComSetting-PortNumber>\r\n"
                                               "<ComSetting-BaudRate>4800</ComSetting-BaudRate>\r\n"
                                               "<ComSetting-ByteSize>8</ComSetting-ByteSize>\r\n"
                                               "<ComSetting-Parity>0</ComSetting-Parity>\r\n"
                                               "<ComSetting-StopBits>0</ComSetting-StopBits>\r\n"
                                               "<DataFile/>\r\n"
                                               "<ReadFromDataFile>0</ReadFromDataFile>\r\n"
                                               "<OutputPlainText>1</OutputPlainText>\r\n"
                                               "<RangeSensitivity>0</RangeSensitivity>\r\n"
                                               "<AltitudeDiscretion>0</AltitudeDiscretion>\r\n"
                                               "<AircraftType>0</AircraftType>\r\n"
                                               "<AirframeShadowing>0</AirframeShadowing>\r\n"
                                               "<AudioMute>0</AudioMute>\r\n"
                                               "<InverseColors>0</InverseColors>\r\n"
                                               "<SimpleDisplay>0</SimpleDisplay>\r\n"
                                               "<MagneticDisplay>1</MagneticDisplay>\r\n"
                                               "</Group>"),
              std::string::npos);
}

TEST(TrafficPrefs, ByteCodesKeepTheirLowByte)
{
    struct Case { const char* text; int byteSize; };
    const Case cases[] = {{"7", 7}, {"264", 8}, {"255", 255}, {"-1", 255}};
    for (const Case& c : cases) {
        CTrafficPrefs prefs;
        ReadGroup(prefs, PrefsDoc(std::string("<Group><ComSetting-ByteSize>") + c.text +
                                  "</ComSetting-ByteSize><ComSetting-Parity>2</ComSetting-Parity></Group>"));
        EXPECT_EQ(prefs.GetComSettings().byteSize, c.byteSize) << c.text;
        EXPECT_EQ(prefs.GetComSettings().parity, 2);
    }
}

TEST(TrafficPrefs, EditedValuesRoundTripCopyAndReset)
{
    CTrafficPrefs prefs;
    SComSettings com;
    com.portName = "ttyUSB0";
    com.baudRate = 38400;
    com.byteSize = 7;
    com.parity = 2;
    com.stopBits = 2;
    prefs.SetComSettings(com);
    prefs.SetDataFile("/home/pilot/traffic log.bin");
    prefs.SetReadFromDataFile(1);
    prefs.SetOutputPlainText(0);
    prefs.SetAirframeShadowing(3);
    prefs.SetInverseColors(1);
    prefs.SetMagneticDisplay(0);
    ExpectRoundTrip(prefs);

    CTrafficPrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(WriteGroup(copy), WriteGroup(prefs));
    copy.SetDefaults();
    EXPECT_EQ(WriteGroup(copy), WriteGroup(CTrafficPrefs()));
}

} // namespace
