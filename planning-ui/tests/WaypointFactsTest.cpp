// The facts the waypoint information's "Local" page shows, and the address of
// the maker's airport page.

#include "WaypointFacts.h"

#include "AirportList.h"
#include "NavFilesFixture.h"
#include "VORList.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

// Gives the row labels in the order shown, so one comparison checks both which rows there are and
// how they follow each other.
std::vector<std::string> Labels(const CWaypointFacts& facts)
{
    std::vector<std::string> labels;
    for (const SWaypointFact& row : facts.GetRows())
        labels.push_back(row.label);
    return labels;
}

class WaypointFactsTest : public NavFilesTest {};

TEST_F(WaypointFactsTest, AnAirportAtSeaLevelShowsNoElevationButAlwaysItsRunway)
{
    // The point is built without an elevation, and its row stays out until SetElevation gives it
    // 433; the runway row is there both times. With empty sources the values come from the point
    // itself.
    CWaypoint airport("KSEA", "SEATTLE-TACOMA INTL", CChartPoint(47.45, -122.31), CWaypoint::kAirport, 16, 1, -1);
    airport.SetLongestRunway(11901);
    EXPECT_EQ(Labels(CWaypointFacts(airport, {})), (std::vector<std::string>{"Position", "Longest Runway"}));
    airport.SetElevation(433);
    // The facts are built anew after the change. Elevation now takes index 1 and moves the runway
    // to index 2.
    const CWaypointFacts facts(airport, {});
    EXPECT_EQ(facts.GetTitle(), "SEATTLE-TACOMA INTL");
    EXPECT_EQ(Labels(facts), (std::vector<std::string>{"Position", "Elevation", "Longest Runway"}));
    EXPECT_EQ(facts.GetRows()[1].value, "433");
    EXPECT_EQ(facts.GetRows()[2].value, "11901");
}

// A route read from its file keeps no runway length (the file stores none):
// the airport's own record tells it; where nothing tells one the length is
// unknown, never a runway of 0 ft.
TEST_F(WaypointFactsTest, AnAirportReadFromARouteFileShowsTheRunwayOfItsRecord)
{
    WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                  "KSEA,SEA,SEATTLE-TACOMA INTL,SEATTLE,47.45,-122.31,433,16,11901,3\n"
                  "KBFI,BFI,BOEING FIELD,SEATTLE,47.53,-122.30,21,16,10007,3\n");
    const CAirportList airports(DataRoot(), m_access.get());
    SWaypointFactSources sources;
    sources.airports = &airports;
    // A record counts only when identifier and position both fit: KXYZ stands exactly where KSEA
    // does, and the last KSEA lies 7.45 degrees south of its record. A carried length of 0 means
    // unknown, so only then does the record's 11901 show.
    const struct {
        const char* ident;
        double latitude;
        int carried;
        const char* shown;
    } cases[] = {
        {"KSEA", 47.45, 0, "11901"},   // as read from a route file
        {"KSEA", 47.45, 9000, "9000"}, // a length the point carries stands
        {"KXYZ", 47.45, 0, "Unknown"}, // another airport's record says nothing of it
        {"KSEA", 40.00, 0, "Unknown"}, // nor does a record elsewhere
    };
    for (const auto& c : cases) {
        CWaypoint airport(c.ident, "AIRPORT", CChartPoint(c.latitude, -122.31), CWaypoint::kAirport, 16, 3, -1);
        airport.SetLongestRunway(c.carried);
        const CWaypointFacts facts(airport, sources);
        // An ASSERT, because the next check reads row 1 and must not run without it. KSEA's record
        // also holds an elevation of 433, yet no Elevation row appears: the record fills in the
        // runway alone.
        ASSERT_EQ(Labels(facts), (std::vector<std::string>{"Position", "Longest Runway"})) << c.ident;
        EXPECT_EQ(facts.GetRows()[1].value, c.shown) << c.ident << " at " << c.latitude << " carrying " << c.carried;
    }
}

TEST_F(WaypointFactsTest, AVorNamesItsAltitudeTypeOnlyWhenItsClassSetsOne)
{
    WriteVORs("ident,name,lat,lon,class,magvar,mhz\n"
              "TRM,TERMINAL,40.1,-100,136,0,110.2\n"
              "NOA,NO ALTITUDE,40.2,-100,64,0,111.4\n");
    const CVORList vors(DataRoot(), m_access.get());
    SWaypointFactSources sources;
    sources.vors = &vors;
    const struct {
        double latitude;
        std::vector<std::string> labels;
        const char* navaidType;
    } cases[] = {
        {40.1, {"Position", "Altitude Type", "Navaid Type", "Frequency"}, "VORTAC"},
        {40.2, {"Position", "Navaid Type", "Frequency"}, "VOR/DME"},
    };
    for (const auto& c : cases) {
        // No record is called X, so the position alone leads to it: 40.1 to the record of class
        // 136, 40.2 to that of class 64.
        const CWaypoint vor("X", "X", CChartPoint(c.latitude, -100), CWaypoint::kVOR, 0, 0, -1);
        const CWaypointFacts facts(vor, sources);
        EXPECT_EQ(Labels(facts), c.labels) << c.latitude;
        // Navaid Type is the second to last row in both layouts: index 2 of four rows, index 1 of
        // three.
        EXPECT_EQ(facts.GetRows()[facts.GetRows().size() - 2].value, c.navaidType) << c.latitude;
    }
    // Frequency is the last row, and the file's 110.2 is shown with two decimals.
    EXPECT_EQ(CWaypointFacts(CWaypoint("X", "X", CChartPoint(40.1, -100), CWaypoint::kVOR, 0, 0, -1), sources)
                  .GetRows()
                  .back()
                  .value,
              "110.20");
}

TEST(AirportInfoPageAddressTest, TheIdentifierIsEncodedForTheAddress)
{
    EXPECT_EQ(AirportInfoPageAddress("https://example.org/", "KSEA"),
              "https://example.org/aptinfo.php?aptident=KSEA&raw=0");
    // Left as they are, the & would begin another parameter and the # would turn the rest, raw=0
    // included, into a fragment.
    EXPECT_EQ(AirportInfoPageAddress("https://example.org/", "W1&x=y #"),
              "https://example.org/aptinfo.php?aptident=W1%26x%3Dy%20%23&raw=0");
}

} // namespace
