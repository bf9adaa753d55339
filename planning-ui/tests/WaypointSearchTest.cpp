// Searching every navigation list and the user waypoints by part of a name.

#include "WaypointSearch.h"

#include "AirportList.h"
#include "NDBList.h"
#include "NavFilesFixture.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

class WaypointSearchTest : public NavFilesTest {};

TEST_F(WaypointSearchTest, AirportsComeFirstThenNavaidsFixesAndUserPoints)
{
    // KBFI has no "sea" in any column, the fourth being empty here, so it must stay out of the
    // results.
    WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                  "KSEA,SEA,SEATTLE-TACOMA INTL,,47.45,-122.31,433,16,11901,1\n"
                  "KBFI,BFI,BOEING FIELD,,47.53,-122.30,21,16,10007,1\n");
    WriteVORs("ident,name,lat,lon,class,magvar,mhz\n"
              "SEA,SEATTLE,47.43,-122.30,136,20,116.8\n");
    // The identifier SE is shorter than the text, so this beacon can be found by its name only.
    WriteNDBs("ident,name,lat,lon,magvar,khz\n"
              "SE,SEAVIEW,47.0,-122.0,20,344\n");
    WriteFixes("ident,lat,lon\n"
               "SEAWL,47.2,-122.2\n");
    const CAirportList airports(DataRoot(), m_access.get());
    const CVORList vors(DataRoot(), m_access.get());
    const CNDBList ndbs(DataRoot(), m_access.get());
    const CWPTList fixes(DataRoot(), m_access.get());
    CUserWaypointList userPoints(DataRoot());
    // The list holds the bare pointer; DeleteAll below frees the point. HOME matches through its
    // name, whose capital S also checks that case is ignored.
    auto* mine = new CUserWaypoint;
    mine->SetIdent("HOME");
    mine->SetName("Seabeck strip");
    userPoints.Add(mine);

    CCoreList results;
    SearchWaypoints("sea", {&airports, &vors, &ndbs, &fixes, &userPoints}, results);
    // Identifier and type are copied out, so the comparison can follow after the points are
    // deleted. The order of the pairs counts too: it is the search order under test.
    std::vector<std::pair<std::string, int>> found;
    for (int i = 0; i < results.GetSize(); ++i) {
        const auto* point = static_cast<const CWaypoint*>(results.GetAt(i));
        found.emplace_back(point->GetIdent(), point->GetType());
    }
    results.DeleteAll();
    userPoints.DeleteAll();
    const std::vector<std::pair<std::string, int>> expected{{"KSEA", CWaypoint::kAirport}, {"SEA", CWaypoint::kVOR},
                                                            {"SE", CWaypoint::kNDB},       {"SEAWL", CWaypoint::kFix},
                                                            {"HOME", CWaypoint::kUserPoint}};
    EXPECT_EQ(found, expected);

    // The same results list is used again, which works because DeleteAll has emptied it.
    SearchWaypoints("SEA", {}, results);
    EXPECT_EQ(results.GetSize(), 0) << "no list loaded finds nothing";
}

} // namespace
