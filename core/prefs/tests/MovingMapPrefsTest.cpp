#include "MovingMapPrefs.h"
#include "GroupXmlSupport.h"

#include <gtest/gtest.h>

namespace {

const char* const kDefaultsXml =
    "<Group>\r\n"
    "<MovingMapIcon>cessnaicon</MovingMapIcon>\r\n"
    "<MovingMapPosition>1</MovingMapPosition>\r\n"
    "<MovingMapCourse>1</MovingMapCourse>\r\n"
    "<MovingMapTrack>1</MovingMapTrack>\r\n"
    "<MovingMapTrans>66</MovingMapTrans>\r\n"
    "<MovingMapShowNextBearingLine>1</MovingMapShowNextBearingLine>\r\n"
    "<MovingMapShowNextBearingText>1</MovingMapShowNextBearingText>\r\n"
    "<MovingMapCourseUp>0</MovingMapCourseUp>\r\n"
    "<MovingMapInstrumentType>2</MovingMapInstrumentType>\r\n"
    "<MovingMapInstrumentTrans>66</MovingMapInstrumentTrans>\r\n"
    "<MovingMapInstrumentShowNextDest>0</MovingMapInstrumentShowNextDest>\r\n"
    "<MovingMapShowMapScale>0</MovingMapShowMapScale>\r\n"
    "<MovingMapShowCompassArc>1</MovingMapShowCompassArc>\r\n"
    "<MovingMapAircraftScreenPos>100</MovingMapAircraftScreenPos>\r\n"
    "<MovingMapShowProjectedCourse>1</MovingMapShowProjectedCourse>\r\n"
    "<MovingMapProjectedCourseDist>10</MovingMapProjectedCourseDist>\r\n"
    "</Group>";

TEST(MovingMapPrefs, WritesEveryKeyInOrderWithItsDefault)
{
    const std::string text = WriteGroup(CMovingMapPrefs());
    EXPECT_NE(text.find(kDefaultsXml), std::string::npos) << text;
}

TEST(MovingMapPrefs, MissingElementOrKeysKeepTheValues)
{
    CMovingMapPrefs prefs;
    ReadGroup(prefs, PrefsDoc("<Other/>"));
    EXPECT_EQ(WriteGroup(prefs), WriteGroup(CMovingMapPrefs()));

    ReadGroup(prefs, PrefsDoc("<Group><MovingMapCourseUp>1</MovingMapCourseUp>"
                              "<MovingMapTrack></MovingMapTrack></Group>"));
    EXPECT_EQ(prefs.GetCourseUp(), 1);
    EXPECT_EQ(prefs.GetTrack(), 1);
    EXPECT_EQ(prefs.GetIcon(), "cessnaicon");
    EXPECT_EQ(prefs.GetAircraftScreenPos(), 100);
}

TEST(MovingMapPrefs, NumbersConvertLikeTheCLibraryWithoutRangeTests)
{
    struct Case { const char* text; int value; };
    const Case cases[] = {{"40abc", 40}, {"abc", 0}, {" -7", -7}, {"150", 150}};
    for (const Case& c : cases) {
        CMovingMapPrefs prefs;
        ReadGroup(prefs, PrefsDoc(std::string("<Group><MovingMapProjectedCourseDist>") + c.text +
                                  "</MovingMapProjectedCourseDist></Group>"));
        EXPECT_EQ(prefs.GetProjectedCourseDist(), c.value) << c.text;
    }
}

// A hand-edited file gets no transparency or aircraft position past what the
// preferences page accepts: the drawing would overflow its colours or leave
// the aircraft off the map's centre.
TEST(MovingMapPrefs, TransparenciesAndTheScreenPositionAreHeldToThePagesRanges)
{
    struct Case { const char* text; int trans; int position; };
    const Case cases[] = {{"150", 100, 100}, {" -7", 25, 0}, {"abc", 25, 0}, {"60", 60, 60},
                          {"2147483647", 100, 100}, {"-2147483648", 25, 0}};
    for (const Case& c : cases) {
        CMovingMapPrefs prefs;
        const std::string text = c.text;
        ReadGroup(prefs, PrefsDoc("<Group><MovingMapTrans>" + text + "</MovingMapTrans><MovingMapInstrumentTrans>" +
                                  text + "</MovingMapInstrumentTrans><MovingMapAircraftScreenPos>" + text +
                                  "</MovingMapAircraftScreenPos></Group>"));
        EXPECT_EQ(prefs.GetTrans(), c.trans) << c.text;
        EXPECT_EQ(prefs.GetInstrumentTrans(), c.trans) << c.text;
        EXPECT_EQ(prefs.GetAircraftScreenPos(), c.position) << c.text;
    }
}

TEST(MovingMapPrefs, NoIconSurvivesARestart)
{
    CMovingMapPrefs prefs;
    prefs.SetIcon("");
    const std::string text = WriteGroup(prefs);
    CMovingMapPrefs restarted;
    ReadGroup(restarted, text);
    EXPECT_EQ(restarted.GetIcon(), "");
    ExpectRoundTrip(prefs);
}

TEST(MovingMapPrefs, EditedValuesRoundTripAndCopy)
{
    CMovingMapPrefs prefs;
    prefs.SetIcon("jeticon");
    prefs.SetTrans(25);
    prefs.SetInstrumentType(0);
    prefs.SetAircraftScreenPos(0);
    prefs.SetProjectedCourseDist(40);
    prefs.SetCourseUp(1);
    ExpectRoundTrip(prefs);

    CMovingMapPrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(WriteGroup(copy), WriteGroup(prefs));
    copy.SetDefaults();
    EXPECT_EQ(WriteGroup(copy), WriteGroup(CMovingMapPrefs()));
}

} // namespace
