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

TEST(ListCtrlEx, SelectsWholeRows)
{
    CListCtrlEx list;
    EXPECT_TRUE(list.IsFullRowSelect());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    list.SetFullRowSelect(false);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectItems);
}

} // namespace
