#pragma once
// Legs and trips for the report tests: a profile file in the test's folder
// and points made on the spot.

#include "PdfTestSupport.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "Pilot.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <memory>

class ReportTest : public PdfTest {
protected:
    void SetUp() override
    {
        PdfTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(PathOf("profile.ini"));
        pilot.SetFirstName("Jane");
        pilot.SetLastName("Doe");
    }

    std::unique_ptr<CRouteList> NewLeg() { return std::make_unique<CRouteList>(*profile, nullptr); }

    static CWaypoint* Point(const std::string& ident, const std::string& name, int type, double lat = 47,
                            double lon = -122)
    {
        return new CWaypoint(ident, name, CChartPoint(lat, lon), type, 0, 0, 0);
    }

    std::unique_ptr<CRegistryProfile> profile;
    CPilot pilot;
};
