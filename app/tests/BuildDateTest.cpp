/*
 * Checks that a compiler-style date gets its full month name and loses the padding before a
 * one-digit day, while text without a known month stays unchanged.
 */
#include "BuildDate.h"

#include <gtest/gtest.h>

TEST(BuildDate, TheCompilersDateIsWrittenOut)
{
    const struct {
        const char* compiler;
        const char* shown;
    } cases[] = {{"Sep 17 2012", "September 17, 2012"},
                 {"Dec  3 2026", "December 3, 2026"},
                 {"Jan 31 2027", "January 31, 2027"},
                 {"garbled", "garbled"},
                 {"Xyz 17 2012", "Xyz 17 2012"}};
    for (const auto& c : cases)
        EXPECT_EQ(BuildDateText(c.compiler), c.shown) << c.compiler;
}
