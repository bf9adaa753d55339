// Typed departures and destinations found in the Washington data.

#include "CoreList.h"
#include "WashingtonLists.h"
#include "Waypoint.h"
#include "WaypointFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

std::vector<std::string> Idents(const CCoreList& list)
{
    std::vector<std::string> idents;
    for (int i = 0; i < list.GetSize(); ++i)
        idents.push_back(static_cast<CWaypoint*>(list.GetAt(i))->GetIdent());
    return idents;
}

// The identifiers of a new list, which goes with its points.
std::vector<std::string> TakeIdents(CCoreList* list)
{
    std::vector<std::string> idents = Idents(*list);
    SafeDeleteList(list);
    return idents;
}

class WaypointFinderTest : public ::testing::Test {
protected:
    // The point found for the text, its identifier; the pilot picks the
    // candidate at chosen (-1: Cancel).
    std::string Find(const std::string& text, int chosen = -1)
    {
        std::unique_ptr<CWaypoint> found(finder.FindWaypoint(
            text,
            [&](CCoreList& candidates) {
                offered = Idents(candidates);
                return chosen;
            },
            [&](const std::string& message) { told.push_back(message); }));
        return found ? found->GetIdent() : "";
    }

    WashingtonLists lists;
    CWaypointFinder finder{CWaypointFinder::Installed()};
    std::vector<std::string> offered;
    std::vector<std::string> told;
};

TEST_F(WaypointFinderTest, FindsAirportsByIdentifierAndTheOnlyMatchByName)
{
    struct SCase {
        const char* text;
        const char* found;
    } const cases[] = {
        {"SEA", "KSEA"},     // the location identifier of Seattle-Tacoma
        {"sea", "KSEA"},
        {"KBLI", "KBLI"},
        {"TATOOSH", "TOU"},  // one VOR and nothing else by that name: no choice
        {"SE", ""},          // too short to look up, and nothing said
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Find(c.text), c.found) << c.text;
        EXPECT_TRUE(offered.empty()) << c.text;
    }
    EXPECT_TRUE(told.empty());
}

TEST_F(WaypointFinderTest, SeveralMatchesGoToThePilotInSearchOrder)
{
    // Paine Field's airport comes before its VOR.
    EXPECT_EQ(Find("PAINE", 1), "PAE");
    EXPECT_EQ(offered, (std::vector<std::string>{"KPAE", "PAE"}));
    EXPECT_EQ(Find("paine", -1), "");
    EXPECT_TRUE(told.empty()) << "a cancelled choice says nothing";

    EXPECT_EQ(Find("QQQQ"), "");
    EXPECT_EQ(told, std::vector<std::string>{CWaypointFinder::kNoWaypointFound});
}

// A city is no identifier: every field that serves it is offered, and the
// one the pilot picks is the point.
TEST_F(WaypointFinderTest, ACityNameOffersItsAirports)
{
    const struct {
        const char* text;
        const char* picked;
    } cases[] = {{"Bellingham", "KBLI"}, {"SPOKANE", "KGEG"}};
    for (const auto& c : cases) {
        Find(c.text);
        const auto at = std::find(offered.begin(), offered.end(), c.picked);
        ASSERT_NE(at, offered.end()) << c.text;
        EXPECT_GT(offered.size(), 1u) << c.text;
        EXPECT_EQ(Find(c.text, static_cast<int>(at - offered.begin())), c.picked) << c.text;
    }
    EXPECT_TRUE(told.empty());
}

// The list the pilot picks from opens on its first row: the airport whose
// own name holds the text comes before those that only serve the city.
TEST_F(WaypointFinderTest, TheAirportNamedByTheTextIsOfferedFirst)
{
    for (const auto& [text, first] : {std::pair{"Bellingham", "KBLI"}, {"spokane", "KGEG"}, {"EPHRATA", "KEPH"}}) {
        EXPECT_EQ(TakeIdents(finder.FindCandidates(text)).front(), first) << text;
        Find(text);
        ASSERT_FALSE(offered.empty()) << text;
        EXPECT_EQ(offered.front(), first) << text;
    }
}

TEST_F(WaypointFinderTest, CandidatesNeedTheAirportList)
{
    EXPECT_EQ(TakeIdents(finder.FindCandidates("ephrata")), (std::vector<std::string>{"KEPH", "WN56", "EPH"}));
    EXPECT_TRUE(TakeIdents(finder.FindCandidates("EP")).empty());
    CWaypointFinder::SSources noAirports = CWaypointFinder::Installed();
    noAirports.airports = nullptr;
    EXPECT_TRUE(TakeIdents(CWaypointFinder(noAirports).FindCandidates("EPHRATA")).empty());
}

} // namespace
