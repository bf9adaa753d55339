// What the pilot is told of the words of a typed route that were not used,
// in the Washington data.

#include "TripPlanner.h"
#include "WashingtonLists.h"

#include <gtest/gtest.h>

namespace {

// A city of several airports names none of them to the route: the pilot is
// told which airports it has, and to pick one by its identifier.
TEST(TripPlannerText, ACityOfSeveralAirportsIsNamedWithItsAirports)
{
    WashingtonLists lists;
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> said;
        bool namesACity;
    };
    const Case cases[] = {
        {{"BELLINGHAM"}, {"This word", "BELLINGHAM is a city of several airports (", "KBLI", "remove that word."}, true},
        {{"QQQQ", "ZZZZ"}, {"These words", ": QQQQ, ZZZZ.", "remove those words."}, false},
    };
    for (const Case& c : cases) {
        const std::string text = CTripPlanner::DescribeUnusedWords(c.words);
        for (const std::string& part : c.said)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_EQ(text.find("is a city") != std::string::npos, c.namesACity) << text;
    }
}

} // namespace
