#include "HitsPrefs.h"
#include "GroupXmlSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(HitsPrefs, AngleIsCorrectedOnceEachWay)
{
    struct Case { double set, stored; };
    const Case cases[] = {{-30, 330}, {370, 10}, {360, 360}, {0, 0}, {-400, -40}, {800, 440}};
    for (const Case& c : cases) {
        CHitsPrefs prefs;
        prefs.SetAngle(c.set);
        EXPECT_DOUBLE_EQ(prefs.GetAngle(), c.stored) << c.set;
    }
}

TEST(HitsPrefs, WritesDefaultsInOrderWithSixDecimals)
{
    EXPECT_NE(WriteGroup(CHitsPrefs()).find("<Group>\r\n"
                                            "<Level>3</Level>\r\n"
                                            "<MapType>0</MapType>\r\n"
                                            "<ThumbNail>1</ThumbNail>\r\n"
                                            "<ShowInstruments>1</ShowInstruments>\r\n"
                                            "<ShowAirspace>1</ShowAirspace>\r\n"
                                            "<ShowObstructions>1</ShowObstructions>\r\n"
                                            "<ShowBoxes>1</ShowBoxes>\r\n"
                                            "<Manual>0</Manual>\r\n"
                                            "<CurrentPosLat>40.000000</CurrentPosLat>\r\n"
                                            "<CurrentPosLng>-110.000000</CurrentPosLng>\r\n"
                                            "<Angle>0.000000</Angle>\r\n"
                                            "<Elev>0.000000</Elev>\r\n"
                                            "<Tilt>0.000000</Tilt>\r\n"
                                            "</Group>"),
              std::string::npos);
}

TEST(HitsPrefs, ReadsOnlyWhatTheElementHolds)
{
    CHitsPrefs prefs;
    ReadGroup(prefs, PrefsDoc("<Group/>"));
    EXPECT_EQ(WriteGroup(prefs), WriteGroup(CHitsPrefs()));

    ReadGroup(prefs, PrefsDoc("<Group><Manual>1</Manual><CurrentPosLng>-104.75</CurrentPosLng>"
                              "<Tilt>12.5</Tilt></Group>"));
    EXPECT_EQ(prefs.GetManual(), 1);
    EXPECT_EQ(prefs.GetLevel(), 3);
    EXPECT_DOUBLE_EQ(prefs.GetCurrentPos().GetLatitude(), 40.0);
    EXPECT_DOUBLE_EQ(prefs.GetCurrentPos().GetLongitude(), -104.75);
    EXPECT_DOUBLE_EQ(prefs.GetTilt(), 12.5);
}

TEST(HitsPrefs, EditedValuesRoundTripAndCopy)
{
    CHitsPrefs prefs;
    prefs.SetLevel(5);
    prefs.SetMapType(2);
    prefs.SetShowBoxes(0);
    prefs.SetManual(1);
    prefs.SetCurrentPos(CChartPoint(39.8617, -104.6731234567));
    prefs.SetAngle(123.4567891);
    prefs.SetElev(8500.25);
    prefs.SetTilt(-15);
    ExpectRoundTrip(prefs);

    CHitsPrefs read;
    ReadGroup(read, WriteGroup(prefs));
    EXPECT_DOUBLE_EQ(read.GetCurrentPos().GetLongitude(), -104.673123);
    EXPECT_DOUBLE_EQ(read.GetAngle(), 123.456789);

    CHitsPrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(WriteGroup(copy), WriteGroup(prefs));
    copy.SetDefaults();
    EXPECT_EQ(WriteGroup(copy), WriteGroup(CHitsPrefs()));
}

} // namespace
