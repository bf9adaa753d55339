// The settings groups of the property grid: each edited row goes into the
// preferences at once, a rejected value is set back after a warning, and
// the rows that depend on another follow it.

#include "DeviceSource.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"
#include "DuatsPrefs.h"
#include "MapPrefsList.h"
#include "MetarMinimumsCheck.h"
#include "MovingMapPrefs.h"
#include "PropertySheetAppearance.h"
#include "PropertySheetDUATSSetup.h"
#include "PropertySheetDUATSWeather.h"
#include "PropertySheetMETARMinimums.h"
#include "PropertySheetMovingMap.h"
#include "PropertySheetXMLinkConfig.h"
#include "PropertySheetXMWeather.h"
#include "WorkingPrefs.h"
#include "XMMapPrefs.h"
#include "XMPrefs.h"

#include <gtest/gtest.h>

namespace {

// A device source with nothing in it, enough to build the DUATS setup group without real modems.
// The tests set preferences, build a group that loads its rows from them, then edit rows the way
// the grid would: the new value is put into the row and the group is told to apply it. Afterwards
// they compare three places that must agree, namely the preferences, the row's shown value and the
// prompts raised. Prompts go to a fake that records the texts and answers questions from a queue.
class NoDevices : public IDeviceSource {
public:
    int GetDeviceCount() const override { return 0; }
    std::string GetDeviceName(int) const override { return {}; }
};

class SettingsGroupsTest : public WorkingPrefsTest {
protected:
    // Types the text into the row and lets the group take it.
    static void Edit(CPropertySheetGroup& group, unsigned id, const PropertyValue& value)
    {
        // The value has to be in the row before ApplyProperty is called, because the group gets
        // only the row and reads the new value from it.
        CMFCPropertyGridProperty* row = group.FindRow(id);
        // A failed assertion leaves this helper only; the calling test carries on with its next
        // line.
        ASSERT_NE(row, nullptr) << id;
        row->SetValue(value);
        group.ApplyProperty(*row);
    }
    // Reads the text the user would see, which can differ from what was typed once the group has
    // set a value back.
    static std::string Shown(const CPropertySheetGroup& group, unsigned id) { return group.Row(id)->GetTextValue(); }

    // Texts add up over the edits of a test, so a test that counts them clears the list first or
    // counts from the start.
    FakePrompt prompt;
};

TEST_F(SettingsGroupsTest, AppearanceBackgroundAndLineTransparency)
{
    CDisplayMapPrefs& display = *prefs->GetDisplayMapPrefs();
    // Preferences are set before the group is built, as its rows take their first values from
    // them.
    display.SetBackground(1);
    display.SetRouteLineTrans(80);
    CPropertySheetAppearance group(*prefs, prompt, false);
    using A = CPropertySheetAppearance;
    EXPECT_EQ(Shown(group, A::kBackgroundRow), "Terrain");
    // Terrain, and later "None", switches the vector row off; Sectional switches it on.
    EXPECT_FALSE(group.Row(A::kVectorOnRasterRow)->IsEnabled());
    EXPECT_EQ(group.Row(A::kBackgroundRow)->GetOptions().size(), 10u);

    Edit(group, A::kBackgroundRow, std::string("Sectional"));
    // The stored number belongs to the background itself, not to its place in the list: Sectional
    // is 8 here, although it stands fifth in the short list at the end of this test.
    EXPECT_EQ(display.GetBackground(), 8);
    EXPECT_TRUE(group.Row(A::kVectorOnRasterRow)->IsEnabled());
    Edit(group, A::kBackgroundRow, std::string("None"));
    EXPECT_FALSE(group.Row(A::kVectorOnRasterRow)->IsEnabled());

    struct Case { int typed; int stored; int shown; bool warned; };
    // A number set back to a limit is the one kept: the row shows what is stored.
    const Case cases[] = {{25, 25, 25, false}, {100, 100, 100, false}, {24, 25, 25, true}, {101, 100, 100, true}};
    // Both limits are accepted as they are; 24 and 101 lie one step outside and are moved to 25
    // and 100, with one warning each.
    for (const Case& c : cases) {
        prompt.shown.clear();
        Edit(group, A::kRouteLineTransRow, c.typed);
        EXPECT_EQ(display.GetRouteLineTrans(), c.stored) << c.typed;
        EXPECT_EQ(group.Row(A::kRouteLineTransRow)->GetIntValue(), c.shown) << c.typed;
        EXPECT_EQ(prompt.shown.size(), c.warned ? 1u : 0u) << c.typed;
    }
    // The airport diagrams row depends on the tool tip switch and is disabled along with it.
    Edit(group, A::kNavToolTipRow, std::string("Off"));
    EXPECT_FALSE(group.Row(A::kAirportDiagramsRow)->IsEnabled());
    // The last constructor argument picks the list of backgrounds: true gives these six, false
    // gave the ten counted above.
    EXPECT_EQ(CPropertySheetAppearance(*prefs, prompt, true).Row(A::kBackgroundRow)->GetOptions(),
              (std::vector<std::string>{"None", "Terrain", "Light", "Brown", "Sectional", "Low Enroute"}));
}

TEST_F(SettingsGroupsTest, WindBarbsKeepTheirAltitudeWhenSwitchedOff)
{
    CDuatsMapPrefs& overlays = *prefs->GetDisplayMapPrefs()->GetDuatsMapPrefs();
    // Two preferences, the switch and the altitude, share a single row: it shows the altitude
    // while the switch is on and "None" while it is off.
    overlays.SetWindBarbs(1);
    overlays.SetWindAlt(6000);
    CPropertySheetDUATSWeather group(*prefs, prompt);
    using W = CPropertySheetDUATSWeather;
    EXPECT_EQ(Shown(group, W::kWindBarbsRow), "6000 MSL");
    Edit(group, W::kWindBarbsRow, std::string("None"));
    EXPECT_EQ(overlays.GetWindBarbs(), 0);
    // Choosing "None" clears only the switch, so the altitude is still there when the barbs come
    // back.
    EXPECT_EQ(overlays.GetWindAlt(), 6000);
    // An altitude typed without its unit turns the barbs on again and is shown in the full form
    // afterwards.
    Edit(group, W::kWindBarbsRow, std::string("4500"));
    EXPECT_EQ(overlays.GetWindBarbs(), 1);
    EXPECT_EQ(overlays.GetWindAlt(), 4500);
    EXPECT_EQ(Shown(group, W::kWindBarbsRow), "4500 MSL");
    Edit(group, W::kWeatherTypeRow, std::string("Dew Point"));
    EXPECT_EQ(overlays.GetWeatherLayer(), 3);
}

// Every satellite-weather row but the display switch follows that switch;
// the levels and the forecast period come back as chosen after the reload.
TEST_F(SettingsGroupsTest, SatelliteWeatherRowsFollowTheDisplaySwitch)
{
    CDisplayMapPrefs& display = *prefs->GetDisplayMapPrefs();
    CXMMapPrefs& weather = *display.GetXMMapPrefs();
    // Radar is switched on while the weather as a whole is off, to tell a row's value from its
    // being enabled.
    weather.SetValue(CXMMapPrefs::kRadar, 1);
    CPropertySheetXMWeather group(*prefs, prompt);
    using X = CPropertySheetXMWeather;
    EXPECT_EQ(group.GetSubItemsCount(), 15);
    EXPECT_EQ(Shown(group, X::kShowRow), "Off");
    // The row keeps showing the stored "On" although it is disabled: the display switch does not
    // change the products' own values.
    EXPECT_EQ(Shown(group, 3), "On") << "Radar";
    for (const unsigned id : {3u, 8u, 13u, X::kWindsRow, X::kSurfaceAnalysisRow, X::kCloudTopsRow})
        EXPECT_FALSE(group.Row(id)->IsEnabled()) << id;
    EXPECT_TRUE(group.Row(X::kShowRow)->IsEnabled());

    Edit(group, X::kShowRow, std::string("On"));
    EXPECT_EQ(display.GetXMOverlay(), 1);
    EXPECT_TRUE(group.Row(X::kCloudTopsRow)->IsEnabled());
    Edit(group, 8, std::string("On"));
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kLightning), 1);
    // One edit sets two values: the product is switched on and its level stored.
    Edit(group, X::kCloudTopsRow, std::string("25000 MSL"));
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kCloudTops), 1);
    EXPECT_EQ(weather.GetCloudTopsFt(), 25000);
    EXPECT_EQ(Shown(group, X::kCloudTopsRow), "25000 MSL");
    Edit(group, X::kWindsRow, std::string("9000 MSL"));
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kWinds), 1);
    EXPECT_EQ(weather.GetWindLevelFt(), 9000);
    // As with the wind barbs, "None" clears the product and leaves the level alone.
    Edit(group, X::kWindsRow, std::string("None"));
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kWinds), 0);
    EXPECT_EQ(weather.GetWindLevelFt(), 9000) << "the level stays for next time";
    // The period is stored as a small number, 3 for "36 Hour", next to the product's own switch.
    // "None" clears the switch and keeps the 3, as the lines below check.
    Edit(group, X::kSurfaceAnalysisRow, std::string("36 Hour"));
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysis), 1);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysisHour), 3);
    EXPECT_EQ(Shown(group, X::kSurfaceAnalysisRow), "36 Hour");
    Edit(group, X::kSurfaceAnalysisRow, std::string("None"));
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysis), 0);
    EXPECT_EQ(weather.GetValue(CXMMapPrefs::kSurfaceAnalysisHour), 3);

    group.RestoreDefaults();
    // Positions count from 1 up to and including kPositionCount. The forecast period is one of
    // them, so the 3 stored above must be back at 0 as well.
    for (int position = 1; position <= CXMMapPrefs::kPositionCount; ++position)
        EXPECT_EQ(weather.GetValue(position), 0) << position;
    EXPECT_EQ(display.GetXMOverlay(), 1) << "the display switch stays";
    // The rows are loaded again by the reset, so Radar shows "Off" without a new group being
    // built.
    EXPECT_EQ(Shown(group, 3), "Off");
}

TEST_F(SettingsGroupsTest, MetarMinimumsWarnAskAndStoreWhatTheRowShows)
{
    CDuatsMapPrefs& overlays = *prefs->GetDisplayMapPrefs()->GetDuatsMapPrefs();
    CPropertySheetMETARMinimums group(*prefs, prompt);
    using C = CMetarMinimumsCheck;
    // IFR 3 and MVFR 5 miles: 4 is above IFR and is set back to it.
    Edit(group, C::kLifrVisibility, 4);
    // The IFR value of 3 can be taken as it is because it is not below the recommended LIFR
    // visibility of 1.
    EXPECT_EQ(overlays.GetLIFRVisibility(), 3);
    EXPECT_EQ(group.Row(C::kLifrVisibility)->GetIntValue(), 3);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // Below the recommendation only with a Yes.
    prompt.answers = {false, true};
    // This edit uses up the No, and the recommended 1 is stored instead of 0.
    Edit(group, C::kLifrVisibility, 0);
    EXPECT_EQ(overlays.GetLIFRVisibility(), 1);
    // The same number with the Yes is stored as typed.
    Edit(group, C::kLifrVisibility, 0);
    EXPECT_EQ(overlays.GetLIFRVisibility(), 0);
    // One warning for the 4 and one question for each 0; the count runs on because the list is not
    // cleared in between.
    EXPECT_EQ(prompt.shown.size(), 3u);
    // 70000 is above the top of FL600 and is set back to 60000.
    Edit(group, C::kMvfrCeiling, 70000);
    EXPECT_EQ(overlays.GetMVFROvercastLayer(), 60000);

    group.RestoreDefaults();
    // The reset brings back the recommended values, 1 mile and 3000 feet here, in the preferences
    // and in the rows, without asking.
    EXPECT_EQ(overlays.GetLIFRVisibility(), 1);
    EXPECT_EQ(group.Row(C::kMvfrCeiling)->GetIntValue(), 3000);
}

// A METAR gives its cloud heights above the station, and the categories
// compare them as given: the ceiling rows say so, as their warnings do.
TEST_F(SettingsGroupsTest, MetarMinimumsCeilingsAreHeightsAboveTheStation)
{
    CPropertySheetMETARMinimums group(*prefs, prompt);
    using C = CMetarMinimumsCheck;
    for (const unsigned id : {C::kLifrCeiling, C::kIfrCeiling, C::kMvfrCeiling}) {
        const CMFCPropertyGridProperty* row = group.FindRow(id);
        ASSERT_NE(row, nullptr) << id;
        // The name and the description are checked separately, so each has to give the unit by
        // itself.
        for (const std::string& text : {row->GetName(), row->GetDescription()}) {
            EXPECT_NE(text.find("feet AGL"), std::string::npos) << text;
            EXPECT_EQ(text.find("MSL"), std::string::npos) << text;
        }
    }
}

TEST_F(SettingsGroupsTest, DuatsConnectionTypeAndTimeZoneSwitchTheirRows)
{
    CDuatsPrefs& duats = *prefs->GetDuatsPrefs();
    // A custom offset is stored although "Other" is not the chosen zone, to show that it is
    // neither displayed nor lost until it is needed.
    duats.SetTimeZoneOther(3);
    NoDevices modems;
    CPropertySheetDUATSSetup group(*prefs, prompt, modems);
    using D = CPropertySheetDUATSSetup;
    // With another zone chosen the row shows -5 and not the stored 3.
    EXPECT_EQ(group.Row(D::kTimeZoneOtherRow)->GetIntValue(), -5);

    // Dial-up also clears direct connect, a setting of the Internet connection, and swaps which
    // rows can be edited: address, port and direct connect are disabled, modem and phone number
    // enabled.
    Edit(group, D::kConnectionTypeRow, std::string("Dial Up"));
    EXPECT_EQ(duats.GetConnectionType(), 1);
    EXPECT_EQ(duats.GetDirectConnect(), 0);
    for (const unsigned id : {D::kIPAddressRow, D::kPortRow, D::kDirectConnectRow})
        EXPECT_FALSE(group.Row(id)->IsEnabled()) << id;
    for (const unsigned id : {D::kModemDeviceRow, D::kPhoneNumberRow})
        EXPECT_TRUE(group.Row(id)->IsEnabled()) << id;
    Edit(group, D::kConnectionTypeRow, std::string("Internet"));
    // Going back to "Internet" switches direct connect on by itself, and its row is updated to
    // match.
    EXPECT_EQ(duats.GetDirectConnect(), 1);
    EXPECT_EQ(Shown(group, D::kDirectConnectRow), "On");

    Edit(group, D::kTimeZoneRow, std::string("Other"));
    EXPECT_EQ(duats.GetTimeZone(), 6);
    // Choosing "Other" puts 0 into the row and enables it, but the stored offset stays at 3 until
    // the offset row itself is edited.
    EXPECT_EQ(group.Row(D::kTimeZoneOtherRow)->GetIntValue(), 0);
    EXPECT_TRUE(group.Row(D::kTimeZoneOtherRow)->IsEnabled());
    EXPECT_EQ(duats.GetTimeZoneOther(), 3);
    // Only this edit writes the offset; negative values are accepted.
    Edit(group, D::kTimeZoneOtherRow, -4);
    EXPECT_EQ(duats.GetTimeZoneOther(), -4);
}

// The connection takes TCP ports only: a port outside 1 to 65535, however
// long its digits, is refused with a warning and the kept one shown again.
TEST_F(SettingsGroupsTest, DuatsPortOutsideTheTcpRangeIsRefused)
{
    CDuatsPrefs& duats = *prefs->GetDuatsPrefs();
    // The starting port that every refused entry must leave in place.
    duats.SetIPPort(4000);
    NoDevices modems;
    CPropertySheetDUATSSetup group(*prefs, prompt, modems);
    using D = CPropertySheetDUATSSetup;
    // The port is typed as text because the longest cases do not fit an int.
    struct Case { const char* typed; int stored; bool warned; };
    const Case cases[] = {
        {"99999999999", 4000, true}, // wraps to 1215752191 in an int
        {"4294967297", 4000, true},  // wraps to 1
        {"65536", 4000, true},
        {"0", 4000, true},
        {"-23", 4000, true},
        {"65535", 65535, false},
        {"1", 1, false},
        {"23", 23, false},
    };
    // The cases share one group and build on each other. The refused ones come first, while 4000
    // is still stored; a refused case placed after "65535" would have to expect 65535 instead.
    for (const Case& c : cases) {
        prompt.shown.clear();
        Edit(group, D::kPortRow, std::string(c.typed));
        EXPECT_EQ(duats.GetIPPort(), c.stored) << c.typed;
        // After a refusal the row must show the kept port again, not the rejected text.
        EXPECT_EQ(group.Row(D::kPortRow)->GetIntValue(), c.stored) << c.typed;
        // Has to stop the test on a wrong count, since back() below needs at least one text.
        ASSERT_EQ(prompt.shown.size(), c.warned ? 1u : 0u) << c.typed;
        if (c.warned) {
            EXPECT_EQ(prompt.shown.back(), "The DUATS port must be a number from 1 to 65535.");
        }
    }
}

TEST_F(SettingsGroupsTest, MovingMapIconInstrumentsAndLimits)
{
    CMovingMapPrefs& map = *prefs->GetMovingMapPrefs();
    CPropertySheetMovingMap group(*prefs, prompt);
    using M = CPropertySheetMovingMap;
    Edit(group, M::kIconRow, std::string("None"));
    // "None" is stored as an empty icon name, and with no icon there is no transparency to set, so
    // that row is disabled.
    EXPECT_EQ(map.GetIcon(), "");
    EXPECT_FALSE(group.Row(M::kIconTransRow)->IsEnabled());
    Edit(group, M::kIconRow, std::string("Jet"));
    EXPECT_EQ(map.GetIcon(), "jeticon");
    EXPECT_TRUE(group.Row(M::kIconTransRow)->IsEnabled());

    // The next-destination row is enabled for the tapes, but not for "Four Corners" or "None";
    // "None" disables the instrument transparency as well.
    Edit(group, M::kInstrumentTypeRow, std::string("Four Corners"));
    EXPECT_FALSE(group.Row(M::kShowNextDestRow)->IsEnabled());
    Edit(group, M::kInstrumentTypeRow, std::string("Instrument Tapes"));
    EXPECT_TRUE(group.Row(M::kShowNextDestRow)->IsEnabled());
    Edit(group, M::kInstrumentTypeRow, std::string("None"));
    EXPECT_FALSE(group.Row(M::kShowNextDestRow)->IsEnabled());
    EXPECT_FALSE(group.Row(M::kInstrumentTransRow)->IsEnabled());

    // The row is disabled at this point, yet the group still applies and checks an edit handed to
    // it: 20 becomes 25.
    Edit(group, M::kInstrumentTransRow, 20);
    EXPECT_EQ(map.GetInstrumentTrans(), 25);
    // The wording says "larger than 25", but 25 itself is a valid value and is the one kept.
    EXPECT_EQ(prompt.shown.back(), "The instrument transparency value must be larger than 25.");
    Edit(group, M::kScreenPosRow, 101);
    EXPECT_EQ(map.GetAircraftScreenPos(), 100);
    EXPECT_EQ(group.Row(M::kScreenPosRow)->GetIntValue(), 100);
    Edit(group, M::kOrientationRow, std::string("Track Up"));
    // The orientation is kept in the general preferences and not with the other moving-map values.
    EXPECT_EQ(prefs->GetOrientation(), 1);

    group.RestoreDefaults();
    EXPECT_EQ(map.GetIcon(), "cessnaicon");
    // The reset brings the default icon back but leaves the orientation at the chosen 1.
    EXPECT_EQ(prefs->GetOrientation(), 1);
}

// A number typed at, just past or far past an end of its range: one past it
// goes back to the end, with the end's warning, and the end is what is kept,
// so the page never shows what the preferences do not hold.
TEST_F(SettingsGroupsTest, MovingMapNumbersPastTheirRangeKeepTheEndTheRowShows)
{
    CMovingMapPrefs& map = *prefs->GetMovingMapPrefs();
    CPropertySheetMovingMap group(*prefs, prompt);
    using M = CPropertySheetMovingMap;
    // An empty warning means that the edit must raise no prompt at all.
    struct Case {
        unsigned row;
        int typed;
        int kept;
        const char* warning;
    };
    const char* const aircraftLow = "The aircraft transparency value must be larger than 25.";
    const char* const aircraftHigh = "The aircraft transparency value must be smaller than 100.";
    const char* const instrumentLow = "The instrument transparency value must be larger than 25.";
    const char* const positionHigh = "The aircraft position value must be smaller than 100.";
    // Values from inside the range, 60 and 50, stand before some of the far ones so that the
    // stored number has to change: after 60, the 25 left by -5000 cannot be a leftover. A screen
    // position of -1 goes to 0 without a warning, while 101 goes to 100 with one.
    const Case cases[] = {
        {M::kIconTransRow, 25, 25, ""},          {M::kIconTransRow, 24, 25, aircraftLow},
        {M::kIconTransRow, 100, 100, ""},        {M::kIconTransRow, 101, 100, aircraftHigh},
        {M::kIconTransRow, 60, 60, ""},          {M::kIconTransRow, -5000, 25, aircraftLow},
        {M::kInstrumentTransRow, 0, 25, instrumentLow}, {M::kScreenPosRow, 0, 0, ""},
        {M::kScreenPosRow, 50, 50, ""},          {M::kScreenPosRow, -1, 0, ""},
        {M::kScreenPosRow, 101, 100, positionHigh}, {M::kScreenPosRow, 50, 50, ""},
        {M::kScreenPosRow, 99999, 100, positionHigh},
    };
    // Finds the stored number behind a row. Any row other than the two transparencies is read as
    // the screen position, so a new kind of row in the table needs its own branch here.
    const auto kept = [&](unsigned row) {
        return row == M::kIconTransRow ? map.GetTrans()
               : row == M::kInstrumentTransRow ? map.GetInstrumentTrans() : map.GetAircraftScreenPos();
    };
    for (const Case& c : cases) {
        prompt.shown.clear();
        Edit(group, c.row, c.typed);
        EXPECT_EQ(kept(c.row), c.kept) << c.row << " typed " << c.typed;
        EXPECT_EQ(group.Row(c.row)->GetIntValue(), c.kept) << c.row << " typed " << c.typed;
        // Comparing the whole list also catches a second or unexpected warning, not only a missing
        // one.
        EXPECT_EQ(prompt.shown, *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{})
            << c.row << " typed " << c.typed;
    }
}

TEST_F(SettingsGroupsTest, ReceiverDataFolderGetsItsSeparatorAndAWarningWhenMissing)
{
    std::vector<std::string> tested;
    // The group asks this callback whether a folder exists. Only "/wx/" with its closing slash
    // does, so typing "/wx" passes without a warning only if the separator is added before the
    // question is asked.
    CPropertySheetXMLinkConfig group(*prefs, prompt, [&](const std::string& path) {
        tested.push_back(path);
        return path == "/wx/";
    });
    Edit(group, CPropertySheetXMLinkConfig::kDataFolderRow, std::string("/wx"));
    EXPECT_EQ(prefs->GetXMPrefs()->GetDataPath(), "/wx/");
    EXPECT_TRUE(prompt.shown.empty());
    Edit(group, CPropertySheetXMLinkConfig::kDataFolderRow, std::string("/nowhere"));
    // A missing folder is still stored, with its separator; the user is warned but the entry is
    // not set back.
    EXPECT_EQ(prefs->GetXMPrefs()->GetDataPath(), "/nowhere/");
    EXPECT_EQ(prompt.shown.size(), 1u);
    Edit(group, CPropertySheetXMLinkConfig::kSaveX02Row, std::string("On"));
    EXPECT_EQ(prefs->GetXMPrefs()->GetSaveX02(), 1);

    // The separator added is of the path's own kind; one already there stays alone.
    const std::pair<const char*, const char*> separators[] = {{"C:\\XMLink\\Data", "C:\\XMLink\\Data\\"},
                                                              {"C:\\XMLink\\Data\\", "C:\\XMLink\\Data\\"},
                                                              {"/wx/", "/wx/"}};
    // A path written with backslashes gets a backslash and not a slash, and one that already ends
    // in its separator is stored unchanged.
    for (const auto& [typed, stored] : separators) {
        Edit(group, CPropertySheetXMLinkConfig::kDataFolderRow, std::string(typed));
        EXPECT_EQ(prefs->GetXMPrefs()->GetDataPath(), stored) << typed;
    }
}

} // namespace
