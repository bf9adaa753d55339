// The emergency landing's airports: the filter, the growing box, sorting and
// following the aircraft.

#include "EmergencyAirports.h"

#include "AptFilterPrefs.h"
#include "ChartRect.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of the made-up airport list. The identifier also serves as the airport's name.
struct SAirport {
    const char* ident;
    double latitude;
    double longitude;
    int runwayFt;
    int flags;
};

// A made-up airport list: every call answers the airports inside the box and
// counts the boxes asked for.
class EmergencyAirportsTest : public ::testing::Test {
protected:
    CEmergencyAirports::AirportSearch Search()
    {
        // The lambda reads the fixture's airports at each call, so a test may change them between
        // two fills of the same list. It holds a pointer to the fixture and must not outlive it.
        return [this](const CChartRect& box, CCoreList& out) {
            boxes.push_back(box);
            for (const SAirport& a : airports) {
                // An airport exactly on an edge of the box counts as inside.
                if (a.latitude > box.GetNorth() || a.latitude < box.GetSouth() || a.longitude < box.GetWest() ||
                    a.longitude > box.GetEast())
                    continue;
                // Each call makes new waypoints, so a later search never hands out the objects of
                // an earlier one.
                auto* airport = new CWaypoint(a.ident, a.ident, CChartPoint(a.latitude, a.longitude),
                                              CWaypoint::kAirport, 0, a.flags, -1);
                // The length is set separately because the constructor call does not carry it.
                airport->SetLongestRunway(a.runwayFt);
                out.Add(airport);
            }
        };
    }
    static std::vector<std::string> Idents(const CEmergencyAirports& list)
    {
        std::vector<std::string> idents;
        // Identifiers come in row order, so one comparison checks both which airports are listed
        // and how they are sorted.
        for (const CWaypoint* row : list.GetRows())
            idents.push_back(row->GetIdent());
        return idents;
    }

    std::vector<SAirport> airports;
    std::vector<CChartRect> boxes;
    CAptFilterPrefs filter;
};

TEST_F(EmergencyAirportsTest, TheFilterKeepsWhatThePilotAllows)
{
    // The rows mostly vary one setting at a time. The first two show that the minimum itself fails
    // and one foot more passes; the third shows that the length is ignored when its flag is 0.
    struct SCase {
        int minRunwayFlag, minRunwayFt, controlled, services, privateToo;
        int runwayFt, flags;
        bool passes;
    } cases[] = {
        {1, 3000, 0, 0, 1, 3000, 0, false}, // a runway as long as the minimum is too short
        {1, 3000, 0, 0, 1, 3001, 0, true},
        {0, 3000, 0, 0, 1, 1000, 0, true},
        {0, 0, 1, 0, 1, 5000, 2, false},
        {0, 0, 1, 0, 1, 5000, 1, true},
        {0, 0, 0, 1, 1, 5000, 1, false},
        {0, 0, 0, 0, 0, 5000, 4, false},
        {0, 0, 0, 0, 1, 5000, 4, true},
    };
    for (const SCase& c : cases) {
        // The filter is shared by all cases, so every setting is written each time and nothing
        // carries over from the row before.
        filter.SetMinRunwayFlag(c.minRunwayFlag);
        filter.SetMinRunwayLength(c.minRunwayFt);
        filter.SetShowControlled(c.controlled);
        filter.SetShowServices(c.services);
        filter.SetShowPrivate(c.privateToo);
        CWaypoint airport("KAAA", "A", {}, CWaypoint::kAirport, 0, c.flags, -1);
        airport.SetLongestRunway(c.runwayFt);
        EXPECT_EQ(CEmergencyAirports::PassesFilter(airport, &filter), c.passes) << c.runwayFt << " ft, flags " << c.flags;
    }
}

TEST_F(EmergencyAirportsTest, TheBoxGrowsBySixthsOfADegreeUntilAnAirportPasses)
{
    // KFAR lies 0.4 degrees north. Half sizes of 1/6 and 2/6 miss it and 3/6 reaches it, hence
    // three boxes. KPVT is already inside the first box, so growth must depend on airports that
    // pass the filter, not on airports found.
    airports = {{"KFAR", 47.4, -122.0, 0, 0}, {"KPVT", 47.05, -122.0, 0, 4}};
    filter.SetShowPrivate(0);
    CEmergencyAirports list(Search(), &filter);
    list.Fill(CChartPoint(47.0, -122.0));
    EXPECT_EQ(Idents(list), std::vector<std::string>{"KFAR"}) << "the private strip nearer is filtered out";
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_NEAR(boxes[i].GetNorth() - 47.0, (i + 1) / 6.0, 1e-9) << i;
    EXPECT_NEAR(list.GetHalfSizeDeg(), 0.5, 1e-9) << "kept for the next fill";

    // Drops the kept half size of 0.5, so the next fill starts again at 1/6 and needs 60 steps to
    // reach 10 degrees.
    list.ResetBox();
    airports.clear();
    // Cleared so that the count below covers the second fill alone.
    boxes.clear();
    list.Fill(CChartPoint(47.0, -122.0));
    EXPECT_TRUE(list.GetRows().empty());
    EXPECT_EQ(boxes.size(), 60u) << "nothing within 10 degrees";
}

TEST_F(EmergencyAirportsTest, RowsSortByDistanceAndAHeaderClickTurnsTheOrder)
{
    // A degree of latitude is about 60 nm, which puts these airports at roughly 9, 1.2 and 4.8 nm.
    // All lie inside the first box, and their runway lengths give a different order from their
    // distances.
    airports = {{"KFAR", 47.15, -122.0, 2000, 0}, {"KNER", 47.02, -122.0, 5000, 0}, {"KMID", 47.08, -122.0, 900, 0}};
    CEmergencyAirports list(Search(), &filter);
    list.Fill(CChartPoint(47.0, -122.0));
    EXPECT_EQ(Idents(list), (std::vector<std::string>{"KNER", "KMID", "KFAR"}));
    EXPECT_EQ(list.CellText(*list.GetRows()[0], CEmergencyAirports::DistanceColumn), "1 nm");
    EXPECT_EQ(list.CellText(*list.GetRows()[0], CEmergencyAirports::RunwayColumn), "5000 ft");
    CWaypoint heliport("W1", "NO RUNWAY", CChartPoint(47.01, -122.0), CWaypoint::kAirport, 0, 0, -1);
    EXPECT_EQ(list.CellText(heliport, CEmergencyAirports::RunwayColumn), "Unknown") << "no length is not 0 ft";

    list.SortByColumn(CEmergencyAirports::DistanceColumn);
    EXPECT_EQ(Idents(list), (std::vector<std::string>{"KFAR", "KMID", "KNER"})) << "the start key reversed";
    // A newly chosen column starts ascending, here 900, 2000 and 5000 ft, and a second click on it
    // reverses the order.
    list.SortByColumn(CEmergencyAirports::RunwayColumn);
    EXPECT_EQ(Idents(list), (std::vector<std::string>{"KMID", "KFAR", "KNER"}));
    list.SortByColumn(CEmergencyAirports::RunwayColumn);
    EXPECT_EQ(Idents(list), (std::vector<std::string>{"KNER", "KFAR", "KMID"}));
}

TEST_F(EmergencyAirportsTest, ANewFixDropsAirportsThatLeftTheBoxAndSortsAgain)
{
    // The first box spans about 46.83 to 47.17, so it holds KOLD and KMID but not KNEW.
    airports = {{"KOLD", 46.9, -122.0, 0, 0}, {"KMID", 47.1, -122.0, 0, 0}, {"KNEW", 47.3, -122.0, 0, 0}};
    CEmergencyAirports list(Search(), &filter);
    list.Fill(CChartPoint(47.0, -122.0));
    EXPECT_EQ(Idents(list), (std::vector<std::string>{"KOLD", "KMID"}));

    // A box of the same size now starts near 47.01, which drops KOLD at 46.9 and takes in KNEW.
    // KMID is 0.08 degrees away and KNEW 0.12.
    list.Refresh(CChartPoint(47.18, -122.0));
    EXPECT_EQ(Idents(list), (std::vector<std::string>{"KMID", "KNEW"})) << "KOLD has left the box behind the aircraft";
    // Both airports stay inside the box, but the distances have swapped: KNEW is now 0.08 degrees
    // away and KMID 0.12.
    list.Refresh(CChartPoint(47.22, -122.0));
    EXPECT_EQ(Idents(list), (std::vector<std::string>{"KNEW", "KMID"})) << "sorted by distance on each fix";
}

TEST(EmergencyAirportCells, AHeadingIsGivenOnlyWhereThereIsSomewhereToHead)
{
    // 15 degrees east: due north on the ground is 345 magnetic. From the
    // airport itself, or a few yards off it, no course can be worked out, so none is shown.
    const CWaypoint airport("KBLI", "BELLINGHAM", CChartPoint(48.8, -122.5), CWaypoint::kAirport, 15, 0, -1);
    // The first position is 0.1 degrees south, about 6 nm, where 360 less 15 gives 345. The last
    // is 0.0002 degrees off, about 24 yards, and must show a dash like the airport's own position.
    const struct {
        CChartPoint from;
        std::string heading;
    } cases[] = {
        {CChartPoint(48.7, -122.5), "345\xB0"},
        {CChartPoint(48.8, -122.5), "-"},
        {CChartPoint(48.8002, -122.5), "-"},
    };
    for (const auto& c : cases) {
        // This form of CellText takes the position directly, so no list has to be filled first.
        EXPECT_EQ(CEmergencyAirports::CellText(c.from, airport, CEmergencyAirports::HeadingColumn), c.heading)
            << c.from.GetLatitude();
    }
}

} // namespace
