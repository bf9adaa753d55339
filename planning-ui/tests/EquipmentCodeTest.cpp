/*
 * Checks the one-letter equipment code in both directions, from a navigation and a transponder
 * choice to the letter and back, and the slash-separated text of color codes. The way back can
 * differ from the way in, since some navigation choices override the transponder choice. Refused
 * input yields an empty code, or false with the outputs untouched. The tests share no state.
 */
#include "ColorCode.h"
#include "EquipmentCode.h"

#include <gtest/gtest.h>

namespace {

TEST(EquipmentCode, ChoicesGiveTheirLetterAndLettersGiveTheirChoices)
{
    struct SCase {
        int navigation;
        int transponder;
        const char* code;
        int decodedTransponder;   // forced choices come back with altitude encoding
    };
    const SCase cases[] = {
        {1, 2, "D", 2},   // DME, no transponder
        {2, 1, "C", 1},   // RNAV, transponder without altitude encoding
        {0, 0, "U", 0},   // none, altitude encoding
        {3, 1, "N", 1},
        {4, 2, "G", 0},   // GPS forces the transponder with altitude encoding
        {9, 1, "L", 0},   // RVSM w/GPS
        {12, 0, "Q", 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(EquipmentCodeFor(c.navigation, c.transponder), c.code) << c.code;
        // Starts at -1, which no row expects, so an output left unwritten cannot pass. Row {4, 2}
        // encodes to "G" and decodes to 4 and 0, not 2.
        int navigation = -1;
        int transponder = -1;
        ASSERT_TRUE(DecodeEquipmentCode(c.code, navigation, transponder)) << c.code;
        EXPECT_EQ(navigation, c.navigation) << c.code;
        EXPECT_EQ(transponder, c.decodedTransponder) << c.code;
    }
    EXPECT_FALSE(IsTransponderForced(3));
    EXPECT_TRUE(IsTransponderForced(4));
}

TEST(EquipmentCode, UnknownTextsAndChoicesOutOfRangeGiveNothing)
{
    // "U" alone decodes, so "U/" shows that the whole text must match, and "g" that case counts.
    for (const char* text : {"", "g", "GPS", "Z", "U/"}) {
        // Neither value is a default, so the checks below notice a refused decode that resets its
        // outputs.
        int navigation = 7;
        int transponder = 1;
        EXPECT_FALSE(DecodeEquipmentCode(text, navigation, transponder)) << text;
        EXPECT_EQ(navigation, 7);
        EXPECT_EQ(transponder, 1);
    }
    // Navigation choices run up to 12 and transponder choices from 0 to 2; these four sit just
    // outside.
    EXPECT_EQ(EquipmentCodeFor(-1, 0), "");
    EXPECT_EQ(EquipmentCodeFor(13, 0), "");
    EXPECT_EQ(EquipmentCodeFor(1, -1), "");
    EXPECT_EQ(EquipmentCodeFor(1, 3), "");
}

TEST(ColorCode, TickedCodesAppendInOrderAndClearedOnesDrop)
{
    std::string colors;
    colors = ToggleColorCode(colors, "B", true);
    EXPECT_EQ(colors, "B");
    colors = ToggleColorCode(colors, "R", true);
    EXPECT_EQ(colors, "B/R");
    colors = ToggleColorCode(colors, "B", false);
    EXPECT_EQ(colors, "R");
    // B held the first place before it was cleared; ticked again, it goes to the end.
    colors = ToggleColorCode(colors, "B", true);
    EXPECT_EQ(colors, "R/B");
    // Codes compare whole: clearing "B" leaves "BK" and "BR".
    EXPECT_EQ(ToggleColorCode("BK/B/BR", "B", false), "BK/BR");
    EXPECT_EQ(SplitColorCodes("W/BK"), (std::vector<std::string>{"W", "BK"}));
}

} // namespace
