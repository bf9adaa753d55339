// The altitudes the flight rules allow by the direction of flight, worked by
// hand from the rules: VFR odd (eastbound) or even (westbound) thousands plus
// 500, IFR odd or even thousands.

#include "CruisingAltitude.h"
#include "RouteList.h"

#include <gtest/gtest.h>

namespace {

TEST(CruisingAltitude, TheFirstAltitudeOfTheRulesAtOrAboveTheUsualOne)
{
    constexpr int VFR = CRouteList::kFlightTypeVFR, IFR = CRouteList::kFlightTypeIFR;
    constexpr int DVFR = CRouteList::kFlightTypeDVFR, none = CRouteList::kFlightTypeUnset;
    struct Case {
        int flightType;
        double magneticCourse;
        int altitudeFt;
        int groundFt;
        int expectedFt;
    };
    const Case cases[] = {
        {VFR, 338, 6000, 20, 6500},     // Boeing Field to Bellingham
        {VFR, 158, 6000, 20, 7500},     // and back
        {VFR, 179.9, 5500, 20, 5500},   // already allowed eastbound
        {VFR, 180, 5500, 20, 6500},     // westbound from 180
        {VFR, -10, 4000, 20, 4500},     // 350 degrees
        {VFR, 370, 4000, 20, 5500},     // 10 degrees
        {DVFR, 270, 8000, 20, 8500},
        {VFR, 90, 3000, 20, 3000},      // within 3000 ft of the ground: any altitude
        {VFR, 90, 6000, 3500, 6000},
        {VFR, 90, 6600, 3500, 7500},
        {VFR, 270, 17000, 20, 17000},   // nothing VFR above 16,500 westbound
        {IFR, 338, 6000, 20, 6000},
        {IFR, 338, 6500, 20, 8000},
        {IFR, 90, 6000, 20, 7000},
        {IFR, 90, 800, 20, 1000},
        {IFR, 270, 39000, 20, 40000},
        {IFR, 270, 43000, 20, 43000},   // above the rules' top
        {none, 338, 6000, 20, 6000},    // no flight type: no rule
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleCruisingAltitudeFt(c.flightType, c.magneticCourse, c.altitudeFt, c.groundFt), c.expectedFt)
            << "type " << c.flightType << " course " << c.magneticCourse << " at " << c.altitudeFt;
}

} // namespace
