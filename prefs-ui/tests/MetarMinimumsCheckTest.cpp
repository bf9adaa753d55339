// The METAR minimums' checks against the neighbouring categories.

#include "MetarMinimumsCheck.h"

#include <gtest/gtest.h>

namespace {

using Check = CMetarMinimumsCheck;

// The checks are run as plain calls, with no prompt and no stored preferences: Check takes a row,
// the number entered and the current limits, and returns the value to keep, a message and whether
// that message is a question. A table covers the wording and outcome for numbers past a neighbour,
// past the absolute ends, equal to a neighbour and below the recommendation. A second test uses
// limits that are themselves unusual, to pin down which value replaces a refused one.
TEST(MetarMinimumsCheck, EachRowAgainstItsNeighboursAndItsRecommendation)
{
    // Visibilities come first, then ceilings, each in the order LIFR, IFR, MVFR. These limits
    // equal the recommended values, so a lower neighbour is always below the recommendation here:
    // an IFR visibility of 0 goes to 3, not to the LIFR value of 1.
    const SMetarMinimums limits = {{1, 3, 5}, {500, 1000, 3000}};
    struct Case { unsigned row; int entered; int stored; const char* message; bool confirm; };
    const Case cases[] = {
        {Check::kLifrVisibility, -1, 1,
         "The Low Instrument Flight Rules (LIFR) Visibility must be at least 0 miles.  The recommended value is 1 "
         "mile.", false},
        {Check::kLifrCeiling, -5, 500,
         "The Low Instrument Flight Rules (LIFR) Ceiling must be at least 0 feet AGL.  The recommended value is 500 "
         "feet AGL.", false},
        {Check::kLifrVisibility, 4, 3,
         "The Low Instrument Flight Rules (LIFR) Visibility must be less than the Instrument Flight Rules (IFR) "
         "Visibility.  The recommended value is 1 mile.", false},
        {Check::kLifrCeiling, 1200, 1000,
         "The Low Instrument Flight Rules (LIFR) Ceiling must be less than the Instrument Flight Rules (IFR) "
         "Ceiling.  The recommended value is 500 feet AGL.", false},
        {Check::kIfrVisibility, 0, 3,
         "The Instrument Flight Rules (IFR) Visibility must be greater than the Low Instrument Flight Rules (LIFR) "
         "Visibility.  The recommended value is 3 miles.", false},
        {Check::kIfrCeiling, 3500, 3000,
         "The Instrument Flight Rules (IFR) Ceiling must be less than the Marginal Visual Flight Rules (MVFR) "
         "Ceiling.  The recommended value is 1,000 feet AGL.", false},
        {Check::kMvfrVisibility, 101, 100,
         "The Marginal Visual Flight Rules (MVFR) Visibility must be less than 100 miles.  The recommended value is "
         "5 miles.", false},
        {Check::kMvfrCeiling, 60001, 60000,
         "The Marginal Visual Flight Rules (MVFR) Ceiling must be less than FL600.  The recommended value is 3,000 "
         "feet AGL.", false},
        {Check::kMvfrCeiling, 900, 3000,
         "The Marginal Visual Flight Rules (MVFR) Ceiling must be greater than the Instrument Flight Rules (IFR) "
         "Ceiling.  The recommended value is 3,000 feet AGL.", false},
        // Equal to a neighbour passes; below the recommendation asks.
        {Check::kIfrVisibility, 3, 3, "", false},
        {Check::kMvfrVisibility, 100, 100, "", false},
        {Check::kLifrVisibility, 0, 0,
         "The Low Instrument Flight Rules (LIFR) Visibility is below the recommended value of 1 mile.  This is not "
         "advised and could provide misleading weather information.  Are you sure you want to set the Low "
         "Instrument Flight Rules (LIFR) Visibility to 0 mile(s)?", true},
        {Check::kLifrCeiling, 300, 300,
         "The Low Instrument Flight Rules (LIFR) Ceiling is below the recommended value of 500 feet AGL.  This is "
         "not advised and could provide misleading weather information.  Are you sure you want to set the Low "
         "Instrument Flight Rules (LIFR) Ceiling to 300 feet AGL?", true},
        {99, -7, -7, "", false}};
    // The last case uses a row id that is none of the six: its value comes back untouched, even
    // though negative, and without a message.
    for (const Case& c : cases) {
        const SMetarMinimumsCheck check = Check::Check(c.row, c.entered, limits);
        // For a question this is still the number entered, such as 0 for the LIFR visibility; the
        // check does not decide on the user's behalf.
        EXPECT_EQ(check.value, c.stored) << c.row << " " << c.entered;
        EXPECT_EQ(check.message, c.message) << c.row << " " << c.entered;
        EXPECT_EQ(check.confirm, c.confirm) << c.row << " " << c.entered;
    }
    // The fallback is what a caller stores when the question is answered No: here the recommended
    // 500 in place of 300.
    EXPECT_EQ(Check::Check(Check::kLifrCeiling, 300, limits).fallback, 500);
}

// A neighbour below this category's recommendation is not taken: the
// recommendation is; the LIFR ceiling alone takes the IFR ceiling as it is.
TEST(MetarMinimumsCheck, SetBackToTheNeighbourOnlyWhenItIsAtLeastTheRecommendation)
{
    // Neighbours below the recommendations. An IFR visibility of 4 is above the MVFR 2, but 2 is
    // under the recommended 3, so 3 is kept. A LIFR ceiling of 300 goes to the IFR 200 although
    // 500 is recommended.
    const SMetarMinimums low = {{0, 0, 2}, {100, 200, 900}};
    struct Case { unsigned row; int entered; int stored; };
    const Case cases[] = {{Check::kLifrVisibility, 1, 1},   {Check::kLifrCeiling, 300, 200},
                          {Check::kIfrVisibility, 4, 3},    {Check::kIfrCeiling, 1500, 1000},
                          {Check::kMvfrVisibility, -1, 5},   {Check::kMvfrCeiling, 100, 3000}};
    for (const Case& c : cases)
        EXPECT_EQ(Check::Check(c.row, c.entered, low).value, c.stored) << c.row;
    // Neighbours above the recommendations. An IFR visibility of 9 goes down to the MVFR 8, as 8
    // is at least 3. A value of 1 is under the LIFR 2, and since 2 is below the recommended 3, the
    // result is 3.
    const SMetarMinimums high = {{2, 4, 8}, {700, 1500, 4000}};
    EXPECT_EQ(Check::Check(Check::kIfrVisibility, 1, high).value, 3);
    EXPECT_EQ(Check::Check(Check::kIfrVisibility, 9, high).value, 8);
    EXPECT_EQ(Check::Check(Check::kMvfrCeiling, 1000, high).value, 3000);
}

} // namespace
