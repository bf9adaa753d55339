// The owner-drawn list cuts a text too wide for its column to the longest
// prefix that fits with "...", one character at least.

#include "ListCtrlEx.h"

#include <gtest/gtest.h>

namespace {

TEST(ListCtrlEx, TextsTooWideForTheirColumnEndInDots)
{
    // Every character 5 pixels wide, "..." 9.
    const auto measure = [](const std::string& text) { return text == "..." ? 9 : 5 * static_cast<int>(text.size()); };
    struct SCase {
        const char* text;
        int width, margin;
        const char* shown;
    };
    const SCase cases[] = {
        {"KSEA", 32, 12, "KSEA"},        // exactly the width less the margin
        {"KSEA", 31, 12, "KS..."},       // one pixel less: 2 x 5 + 12 + 9 = 31
        {"RENTON MUNI", 20, 12, "R..."},   // not even one character fits
        {"", 0, 12, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CListCtrlEx::ShortenText(c.text, c.width, c.margin, measure), c.shown) << c.text << " " << c.width;
}

// A row is drawn from the first 259 characters of each text, so a text of
// any length costs no more to draw than one of that length.
TEST(ListCtrlEx, VeryLongTextsAreDrawnFromTheirFirst259Characters)
{
    std::size_t measured = 0;
    const auto measure = [&measured](const std::string& text) {
        measured += text.size();
        // Past this budget the row would take seconds to draw: answer "fits".
        return measured > 1000000 ? 0 : text == "..." ? 9 : 5 * static_cast<int>(text.size());
    };
    const std::string huge(100000, 'W');
    EXPECT_EQ(CListCtrlEx::ShortenText(huge, 50, 12, measure), "WWWWW...");
    EXPECT_LT(measured, 100000u);
    measured = 0;
    EXPECT_EQ(CListCtrlEx::ShortenText(std::string(300, 'A'), 2000, 4, measure), std::string(259, 'A'));
}

TEST(ListCtrlEx, SelectsWholeRows)
{
    CListCtrlEx list;
    EXPECT_TRUE(list.IsFullRowSelect());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    list.SetFullRowSelect(false);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectItems);
}

} // namespace
