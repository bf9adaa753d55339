/*
 * Checks that only the first letter, in exact case, selects a condition name; otherwise it's
 * empty.
 */
#include "XMCityCondition.h"

#include <gtest/gtest.h>

TEST(XMCityCondition, NamesByFirstLetter)
{
    EXPECT_EQ(CityConditionName("A"), "FAIR");
    EXPECT_EQ(CityConditionName("UX"), "SUNNY");
    EXPECT_EQ(CityConditionName("Z"), "FZDRZL");
    EXPECT_EQ(CityConditionName("a"), "");
    EXPECT_EQ(CityConditionName(""), "");
}
