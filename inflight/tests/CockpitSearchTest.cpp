/*
 * Runs the direct-to and nearest searches and checks the rows they leave in a CCoreList, along
 * with the row and icon picked from them. Each test gets a fresh fixture that holds both the
 * waypoint lists and the results. Once a search has found rows, the list is emptied before the
 * next search, so the rows compared come from one search.
 */
#include "CoreList.h"
#include "DirectToSearch.h"
#include "GreatCircle.h"
#include "NearestSearch.h"
#include "WashingtonLists.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A search's waypoints, deleted with the fixture.
class CockpitSearchTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the waypoints go while lists still
    // exists.
    ~CockpitSearchTest() override { results.DeleteAll(); }

    // The cast is unchecked and holds only while results contains nothing but waypoints.
    const CWaypoint* At(int index) const { return static_cast<const CWaypoint*>(results.GetAt(index)); }
    // Copies the identifiers, so one search's rows can still be compared after DeleteAll.
    std::vector<std::string> Idents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < results.GetSize(); ++i)
            idents.push_back(At(i)->GetIdent());
        return idents;
    }

    WashingtonLists lists;
    CCoreList results;
};

TEST_F(CockpitSearchTest, DirectToNeedsTwoCharactersAndIgnoresBlanks)
{
    // " K " is three characters long but only one without its blanks, so the minimum of two counts
    // the trimmed text.
    for (const char* tooShort : {"", "K", " K ", "   "}) {
        directto::Search(tooShort, results);
        EXPECT_EQ(results.GetSize(), 0) << '"' << tooShort << '"';
    }
    directto::Search("SE", results);
    const std::vector<std::string> plain = Idents();
    // Two empty lists would compare equal below, so the first search must find something.
    ASSERT_FALSE(plain.empty());
    results.DeleteAll();
    directto::Search("  SE\t", results);
    EXPECT_EQ(Idents(), plain) << "blanks round the text change nothing";

    // Airports first (by their stored names), then VORs, NDBs and fixes.
    int lastType = 0;
    for (int i = 0; i < results.GetSize(); ++i) {
        EXPECT_GE(At(i)->GetType(), lastType) << At(i)->GetIdent();
        lastType = At(i)->GetType();
    }
    const std::vector<std::string> idents = Idents();
    EXPECT_NE(std::find(idents.begin(), idents.end(), "SEA"), idents.end()) << "the Seattle VOR";
}

TEST_F(CockpitSearchTest, DirectToSelectsTheTargetOrNothing)
{
    directto::Search("SEA", results);
    ASSERT_GT(results.GetSize(), 0);
    EXPECT_EQ(directto::SelectedRow(results, nullptr), 0) << "without a target the first row";

    const std::string seattle = "SEA";
    const int row = directto::SelectedRow(results, &seattle);
    ASSERT_GE(row, 0);
    EXPECT_EQ(At(row)->GetIdent(), "SEA") << "the exact identifier, not the first that begins with it";

    const std::string fresh;   // a new route point, no identifier yet
    // An empty identifier is not the same as no target: null selects row 0, this selects nothing.
    EXPECT_EQ(directto::SelectedRow(results, &fresh), -1);
    CCoreList none;
    EXPECT_EQ(directto::SelectedRow(none, nullptr), -1);
}

TEST_F(CockpitSearchTest, TypeIconsFollowTheTypeAndAirportFlags)
{
    struct SCase {
        int type;
        int airportType;
        const char* icon;
    };
    // The airport flags combine and the lowest one set decides: 1 | 2 shows the icon for 1, 2 | 4
    // the icon for 2.
    for (const SCase& c : {SCase{1, 1 | 2, "aptctrl36.png"}, SCase{1, 2 | 4, "aptsvc36.png"}, SCase{1, 4, "aptpvt36.png"},
                           SCase{1, 0, "aptnosvc36.png"}, SCase{2, 0, "vor36.png"}, SCase{3, 0, "ndb36.png"},
                           SCase{4, 0, "wpt36.png"}, SCase{7, 0, ""}}) {
        CWaypoint point("X", "", CChartPoint(), c.type, 0, 0, 0);
        point.SetAirportType(c.airportType);
        EXPECT_EQ(directto::TypeIconName(point), c.icon) << c.type << "/" << c.airportType;
    }
}

TEST_F(CockpitSearchTest, NearestGrowsTheBoxUntilFiftyAndSortsNearestFirst)
{
    const CChartPoint seattle(47.45, -122.31);
    nearest::Search(seattle, nearest::kAll, results);
    ASSERT_GE(results.GetSize(), nearest::kEnough);
    double farthestDeg = 0;
    double lastNm = 0;
    for (int i = 0; i < results.GetSize(); ++i) {
        const CChartPoint& at = At(i)->GetPosition();
        // The box is measured in degrees but the rows are sorted in miles, so the farthest offset
        // need not be in the last row.
        farthestDeg = std::max({farthestDeg, std::fabs(at.GetLatitude() - seattle.GetLatitude()),
                                std::fabs(at.GetLongitude() - seattle.GetLongitude())});
        const double nm = GreatCircleDistanceNm(seattle, at);
        EXPECT_GE(nm, lastNm) << At(i)->GetIdent();
        lastNm = nm;
        EXPECT_LE(At(i)->GetType(), CWaypoint::kNDB) << "All lists airports, VORs and NDBs";
    }
    // The box stopped growing at the first quarter degree that held fifty.
    const double box = std::ceil(farthestDeg / nearest::kStepDeg) * nearest::kStepDeg;
    // Rounding up to a whole step recovers the final box: an offset of 0.6 degrees gives 0.75, and
    // the box before it was 0.5. Had that one held kEnough points, the search would have stopped
    // there.
    int inSmallerBox = 0;
    for (int i = 0; i < results.GetSize(); ++i) {
        const CChartPoint& at = At(i)->GetPosition();
        if (std::fabs(at.GetLatitude() - seattle.GetLatitude()) <= box - nearest::kStepDeg &&
            std::fabs(at.GetLongitude() - seattle.GetLongitude()) <= box - nearest::kStepDeg)
            ++inSmallerBox;
    }
    EXPECT_LT(inSmallerBox, nearest::kEnough);
}

TEST_F(CockpitSearchTest, NearestFiltersByKindAndFindsNothingFarAway)
{
    const CChartPoint seattle(47.45, -122.31);
    nearest::Search(seattle, nearest::kVors, results);
    // Without a row the loop below would pass with nothing checked.
    ASSERT_GT(results.GetSize(), 0);
    for (int i = 0; i < results.GetSize(); ++i)
        EXPECT_EQ(At(i)->GetType(), CWaypoint::kVOR) << At(i)->GetIdent();
    results.DeleteAll();

    // Fifty points never turn up here, so the growing box needs a limit for this call to return.
    nearest::Search(CChartPoint(-40.0, -20.0), nearest::kAll, results);   // the South Atlantic
    EXPECT_EQ(results.GetSize(), 0);
}

}  // namespace
