/*
 * Tests the page choice menu and the GPS and traffic banner. The menu is checked for its size,
 * some entries and its top and bottom tiles. The banner tests feed CGpsWarnState a GPS state and a
 * traffic state through Update, then read IsWanted for whether to show it and Look for its texts
 * and colours. TrafficFrom turns a list of target levels into the traffic state that Update takes.
 */
#include "GpsWarnState.h"
#include "InFlightMenuList.h"
#include "TileTypes.h"

#include <gtest/gtest.h>

TEST(PageChoices, OfferTheInstalledChartsAndMarkTheCurrentTiles)
{
    CInFlightMenuList none(tiletype::kVector, tiletype::kProfile);
    none.AddPageChoices({false, false, false});
    CInFlightMenuList all(tiletype::kVector, tiletype::kNone);
    all.AddPageChoices({true, true, true});
    // The three chart flags together make the difference between 14 and 17 entries, so index 16 is
    // the last one of the full list.
    EXPECT_EQ(none.GetSize(), 14);
    EXPECT_EQ(all.GetSize(), 17);
    EXPECT_EQ(all.GetEntry(0)->GetName(), "Route List");
    EXPECT_EQ(all.GetEntry(5)->GetTileType(), tiletype::kTerminalArea);
    EXPECT_EQ(all.GetEntry(16)->GetName(), "Traffic Status");

    EXPECT_EQ(none.GetTopType(), tiletype::kVector);
    EXPECT_EQ(none.GetBottomType(), tiletype::kProfile);
    EXPECT_FALSE(all.HasBottom()) << "a one-tile page has no bottom choice";
    none.ClearBottom();
    // A cleared choice reads back as -1, at the bottom and at the top alike.
    EXPECT_EQ(none.GetBottomType(), -1);
    none.ClearTop();
    EXPECT_EQ(none.GetTopType(), -1);
}

namespace {

constexpr int kOff = CGpsWarnState::kNoTrafficReceiver;

}  // namespace

// With a valid 3-D fix the banner shows after the start and goes after 20
// further unchanged updates; a bad fix keeps it up.
TEST(GpsBanner, AGoodFixLetsTheBannerGoAfterTwentyQuietUpdates)
{
    CGpsWarnState state;
    EXPECT_TRUE(state.Update(CGpsWarnState::kFix3D, kOff, true));
    EXPECT_TRUE(state.IsWanted());
    int updates = 0;
    // The limit of 50 makes a banner that stays up fail the count below instead of hanging the
    // test.
    while (state.IsWanted() && updates < 50) {
        state.Update(CGpsWarnState::kFix3D, kOff, true);
        ++updates;
    }
    EXPECT_EQ(updates, 20);
    const CGpsWarnState::SLook look = state.Look(true);
    EXPECT_EQ(look.line1, "Valid 3D GPS Fix");
    EXPECT_EQ(look.background, 0x00FF00u);

    // Fifty updates are well past the twenty that let the banner go with a good fix, so still
    // being wanted shows that the bad fix holds it.
    CGpsWarnState bad;
    for (int i = 0; i < 50; ++i)
        bad.Update(CGpsWarnState::kNoFix, kOff, true);
    EXPECT_TRUE(bad.IsWanted());
}

TEST(GpsBanner, WarningsOffShowOnlyTraffic)
{
    CGpsWarnState state;
    // The result of Update is not the wish itself: here it is true while IsWanted turns false.
    EXPECT_TRUE(state.Update(CGpsWarnState::kFix3D, kOff, false)) << "the first update withdraws the wish";
    EXPECT_FALSE(state.IsWanted());
    const int alert = state.TrafficFrom({2});
    EXPECT_TRUE(state.Update(CGpsWarnState::kFix3D, alert, false));
    EXPECT_TRUE(state.IsWanted());
    const CGpsWarnState::SLook look = state.Look(false);
    EXPECT_EQ(look.line1, "TRAFFIC ALERT! OBTAIN VISUAL CONTACT!");
    EXPECT_TRUE(look.line2.empty());
    EXPECT_EQ(look.background, 0x800000u);
    // An empty target list still goes through TrafficFrom, and replacing the alert with it makes
    // Update return true once more.
    EXPECT_TRUE(state.Update(CGpsWarnState::kFix3D, state.TrafficFrom({}), false));
    EXPECT_FALSE(state.IsWanted()) << "a receiver without targets lets it go";
}

TEST(GpsBanner, TextsAndColoursOfGpsAndTrafficTogether)
{
    struct SCase {
        int gps;
        std::vector<int> targets;
        const char* line1;
        const char* line2;
        unsigned background;
        unsigned text;
    };
    // Traffic takes the first line in place of a 2D fix, a missing fix or a good fix. With no GPS
    // connected, that message keeps the first line and the traffic moves to the second. Among
    // targets 2 outranks 1 and 1 outranks 0, wherever they stand in the list.
    const SCase cases[] = {
        {CGpsWarnState::kFix2D, {1}, "Traffic Advisory - Monitor Closure Rate", "", 0xFFFF00, 0x000000},
        {CGpsWarnState::kNoFix, {2}, "TRAFFIC ALERT! OBTAIN VISUAL CONTACT!", "", 0x800000, 0xFFFF00},
        {CGpsWarnState::kNoReceiver, {2}, "No GPS Connected", "TRAFFIC ALERT! OBTAIN VISUAL CONTACT!", 0x800000,
         0xFFFF00},
        // The most severe target decides, not the first one listed.
        {CGpsWarnState::kFix3D, {0, 2, 1}, "TRAFFIC ALERT! OBTAIN VISUAL CONTACT!", "", 0x800000, 0xFFFF00},
        {CGpsWarnState::kFix3D, {0, 1, 0}, "Traffic Advisory - Monitor Closure Rate", "", 0xFFFF00, 0x000000},
        {CGpsWarnState::kFix3D, {0, 0}, "Traffic Detected", "", 0x6699FF, 0x000000},
        {CGpsWarnState::kSimulation, {}, "GPS Simulation Mode", "", 0x800000, 0xFFFF00},
    };
    for (const SCase& c : cases) {
        // A new state for each case keeps earlier GPS and traffic values from affecting the next
        // look.
        CGpsWarnState state;
        state.Update(c.gps, state.TrafficFrom(c.targets), true);
        const CGpsWarnState::SLook look = state.Look(true);
        EXPECT_EQ(look.line1, c.line1) << c.gps;
        EXPECT_EQ(look.line2, c.line2) << c.gps;
        EXPECT_EQ(look.background, c.background) << c.gps;
        EXPECT_EQ(look.text, c.text) << c.gps;
    }
}
