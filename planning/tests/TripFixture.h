#pragma once
// A small trip to test with: points made on the spot, an aircraft with round
// performance numbers and a profile file in a temporary folder.

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "ScratchFolder.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <ctime>
#include <memory>
#include <string>
#include <vector>

inline CWaypoint* TripPoint(const std::string& ident, int type, double lat, double lon, int elevationFt = 0)
{
    auto* point = new CWaypoint(ident, ident + " name", CChartPoint(lat, lon), type, 0, 0, 0);
    point->SetElevation(elevationFt);
    return point;
}

inline CWaypoint* Airport(const std::string& ident, double lat, double lon, int elevationFt = 0)
{
    return TripPoint(ident, CWaypoint::kAirport, lat, lon, elevationFt);
}

inline CWaypoint* Vor(const std::string& ident, double lat, double lon)
{
    return TripPoint(ident, CWaypoint::kVOR, lat, lon);
}

// Climbs 1000 ft per 2.5 nm at 90 kt, cruises at 120 kt at its reference
// altitude, descends 1000 ft per 4 nm at 120 kt.
inline void SetSimplePerformance(CAircraft& aircraft)
{
    aircraft.SetClimbTAS(90);
    aircraft.SetROC(600);
    aircraft.SetClimbFuelFlow(12);
    aircraft.SetTAS(120);
    aircraft.SetAltitude(6000);
    aircraft.SetFuelFlow(10);
    aircraft.SetDescendTAS(120);
    aircraft.SetROD(500);
    aircraft.SetDescendFuelFlow(8);
    aircraft.SetStartupFuel(1.5);
    aircraft.SetFuelOnBoard(50);
}

// 2024-05-01 23:30:00 UTC.
inline std::time_t FixedClock()
{
    return 1714606200;
}

class TripTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        SetSimplePerformance(aircraft);
        aircraft.SetFilePath(At("docs/Aircraft/simple.acft"));
        trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
        trip->SetClock(FixedClock);
        trip->SetAircraft(&aircraft);
    }

    // Appends legs of the given idents; each leg after the first starts with
    // a copy of the previous leg's last point. Points lie 0.5 degree apart
    // eastward along the equator, in the order named.
    void MakeTrip(const std::vector<std::vector<std::string>>& legs)
    {
        double lon = 0;
        for (size_t l = 0; l < legs.size(); ++l) {
            CRouteList* leg = trip->GetLegAt(static_cast<int>(l));
            for (size_t i = 0; i < legs[l].size(); ++i) {
                if (l > 0 && i == 0) {
                    auto* joint = new CWaypoint;
                    joint->CopyFrom(*trip->GetLegAt(static_cast<int>(l) - 1)->GetPointAt(
                        trip->GetLegAt(static_cast<int>(l) - 1)->GetUpperBound()));
                    leg->Add(joint);
                    continue;
                }
                const std::string& ident = legs[l][i];
                leg->Add(ident[0] == 'K' ? Airport(ident, 0, lon) : Vor(ident, 0, lon));
                lon += 0.5;
            }
            leg->SetAltitude(leg->GetAltitude(), false);
        }
    }

    std::vector<std::string> TripIdents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < trip->GetWaypointCount(); ++i)
            idents.push_back(trip->GetWaypointAt(i)->GetIdent());
        return idents;
    }

    std::vector<int> LegSizes() const
    {
        std::vector<int> sizes;
        for (int i = 0; i < trip->GetSize(); ++i)
            sizes.push_back(trip->GetLegAt(i)->GetWaypointCount());
        return sizes;
    }

    std::unique_ptr<CRegistryProfile> profile;
    CAircraft aircraft;
    std::unique_ptr<CEntireRouteList> trip;
};
