// The route that scripts/run.sh opens uses only points of the data set, where
// its sources put them.

#include "Aircraft.h"
#include "AircraftList.h"
#include "AirportList.h"
#include "AppTestSupport.h"
#include "DataFileAccess.h"
#include "EntireRouteList.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "RouteList.h"
#include "Token.h"
#include "Waypoint.h"

#include <fstream>
#include <map>

namespace {

struct SPlace {
    double lat;
    double lon;
};

// ident -> position from a source of the data set, the columns of the
// identifier and of latitude and longitude given; rows of the kind left out
// are skipped.
std::map<std::string, SPlace> ReadPlaces(const char* file, int identColumn, int latColumn,
                                         const std::string& leftOut = "")
{
    std::map<std::string, SPlace> places;
    std::ifstream in(std::string(qz::SourceDir()) + "/tools/sources/" + file);
    std::string line;
    while (std::getline(in, line)) {
        CTokenList fields(line, ',');
        if (fields.GetCount() > latColumn + 1 && (leftOut.empty() || line.find(leftOut) == std::string::npos))
            places[fields.GetToken(identColumn)] = {std::atof(fields.GetToken(latColumn).c_str()),
                                                    std::atof(fields.GetToken(latColumn + 1).c_str())};
    }
    return places;
}

using SampleRouteTest = AppFolderTest;

void LoadSampleRoute(CEntireRouteList& trip)
{
    std::string pending;
    ASSERT_EQ(CRouteFile::Load(std::string(qz::SourceDir()) + "/data/SeattleToEverett.dts", trip, pending),
              CRouteFile::ELoad::Read);
}

TEST_F(SampleRouteTest, FliesBetweenPointsOfTheSampleDataSet)
{
    CRegistryProfile profile((m_folder / "profile.ini").string());
    CEntireRouteList trip(profile, nullptr);
    ASSERT_NO_FATAL_FAILURE(LoadSampleRoute(trip));

    // The VOR test signals share their VORs' identifiers.
    const std::map<int, std::map<std::string, SPlace>> sources{
        {CWaypoint::kAirport, ReadPlaces("faa-nasr-csv-2026-01-22/APT_BASE_subset_3char_ids.csv", 6, 1)},
        {CWaypoint::kVOR, ReadPlaces("faa-nasr-csv-2026-01-22/NAV_BASE.csv", 0, 4, ",VOT,")}};
    std::vector<std::string> idents;
    for (int i = 0; i < trip.GetWaypointCount(); ++i) {
        const CWaypoint* point = trip.GetWaypointAt(i);
        idents.push_back(point->GetIdent());
        ASSERT_TRUE(sources.count(point->GetType())) << point->GetIdent();
        const auto& places = sources.at(point->GetType());
        const auto found = places.find(point->GetIdent());
        ASSERT_NE(found, places.end()) << point->GetIdent() << " is not in the data set's sources";
        EXPECT_NEAR(point->GetPosition().GetLatitude(), found->second.lat, 1e-6) << point->GetIdent();
        EXPECT_NEAR(point->GetPosition().GetLongitude(), found->second.lon, 1e-6) << point->GetIdent();
    }
    EXPECT_EQ(idents, (std::vector<std::string>{"KSEA", "SEA", "PAE", "KPAE"}));
}

// The file keeps each point's variation as it was planned; planned today a
// point takes its nearest airport's, which is the magnetic model's for the
// data set's date. An older figure turns every magnetic course of the route.
TEST_F(SampleRouteTest, CarriesTheVariationsOfTheDataSet)
{
    CRegistryProfile profile((m_folder / "profile.ini").string());
    CEntireRouteList trip(profile, nullptr);
    ASSERT_NO_FATAL_FAILURE(LoadSampleRoute(trip));
    const std::string dataRoot = std::string(qz::SourceDir()) + "/data/";
    const CDataFileAccess access(dataRoot);
    const CAirportList airports(dataRoot, &access);
    ASSERT_GT(airports.GetRecordCount(), 0);
    ASSERT_GT(trip.GetWaypointCount(), 0);
    for (int i = 0; i < trip.GetWaypointCount(); ++i) {
        const CWaypoint* point = trip.GetWaypointAt(i);
        EXPECT_EQ(point->GetMagVar(), airports.GetNearestMagVar(point->GetPosition())) << point->GetIdent();
    }
}

TEST_F(SampleRouteTest, IsFlownByTheSampleAircraftInRealTimes)
{
    // The data set's aircraft is the only one, so the route takes it.
    CAircraftList aircraft(std::string(qz::SourceDir()) + "/data");
    ASSERT_EQ(aircraft.GetSize(), 1);
    const CAircraft& plane = *aircraft.GetAircraft(0);
    EXPECT_GE(plane.GetTAS(), 115);
    EXPECT_LE(plane.GetTAS(), 125);
    EXPECT_GT(plane.GetFuelFlow(), 6);
    EXPECT_LT(plane.GetFuelFlow(), 11);
    EXPECT_GT(plane.GetROC(), 400);
    EXPECT_GT(plane.GetClimbTAS(), 60);

    CRegistryProfile profile((m_folder / "profile.ini").string());
    CEntireRouteList trip(profile, &aircraft);
    ASSERT_NO_FATAL_FAILURE(LoadSampleRoute(trip));
    ASSERT_NE(trip.GetLegAt(0), nullptr);
    EXPECT_GT(trip.GetLegAt(0)->GetTotalTime(), 0) << "no leg of the log takes 0:00";
}

} // namespace
