#pragma once
// Climbs and descents over the ground: an aircraft climbing or descending in
// a wind covers its ground speed times the time its rate takes.

class CAircraft;

// Nautical miles over the ground to climb or descend between two altitudes,
// with a tailwind of tailwindKt (negative: a headwind).
double ClimbGroundNm(const CAircraft& aircraft, double fromFt, double toFt, double tailwindKt);
double DescentGroundNm(const CAircraft& aircraft, double fromFt, double toFt, double tailwindKt);

// Feet gained or lost over distanceNm of ground in the same wind.
double ClimbGainFt(const CAircraft& aircraft, double distanceNm, double tailwindKt);
double DescentLossFt(const CAircraft& aircraft, double distanceNm, double tailwindKt);
