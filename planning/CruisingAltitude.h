#pragma once
// The cruising altitudes the flight rules allow by the direction of flight:
// on a magnetic course from 0 to 179 degrees odd thousands of feet (IFR) or
// odd thousands plus 500 (VFR), from 180 to 359 even thousands or even
// thousands plus 500. VFR altitudes apply more than 3000 ft above the ground
// and below 18,000 ft; IFR ones up to 41,000 ft.

// The lowest altitude at or above altitudeFt that the rules of the flight
// type (CRouteList's kFlightType values) allow on the magnetic course; the
// altitude itself where they ask for none: no flight type, a VFR flight
// within 3000 ft of the highest ground, or an altitude above the rules' top.
int RuleCruisingAltitudeFt(int flightType, double magneticCourseDeg, int altitudeFt, int highestGroundFt);
