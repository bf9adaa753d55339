#pragma once
// A planning dialog test over a small trip: legs of points 0.5 degree apart
// along the equator, flown by an aircraft of round performance numbers.

#include "PlanningDialogFixture.h"
#include "TripFixture.h"

#include <initializer_list>

class TripDialogTest : public PlanningDialogTest {
protected:
    void SetUp() override
    {
        PlanningDialogTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        SetSimplePerformance(aircraft);
        trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
        trip->SetAircraft(&aircraft);
    }
    // Appends a leg; idents starting with K are airports, the others VORs.
    void AddLeg(std::initializer_list<const char*> idents)
    {
        CRouteList* leg = trip->GetLegAt(trip->GetSize());
        for (const char* ident : idents) {
            leg->Add(TripPoint(ident, ident[0] == 'K' ? CWaypoint::kAirport : CWaypoint::kVOR, 0, m_lon));
            m_lon += 0.5;
        }
    }

    std::unique_ptr<CRegistryProfile> profile;
    CAircraft aircraft;
    std::unique_ptr<CEntireRouteList> trip;

private:
    double m_lon = 0;
};
