#pragma once
// Candidate routes over low airways for every cruise altitude from 3000 to
// 17000 ft, each with its navigation log flown in the winds aloft, so that the
// pilot can pick the altitude with the best time. The list owns its legs (in
// ascending order of altitude); its owner deletes them with their points.

#include "CoreList.h"


class CAircraft;
class CRegistryProfile;
class CWaypoint;
class IWindsAloftSource;

class CBestWindRouter : public CCoreList {
public:
    static constexpr int kLowestAltitudeFt = 3000;
    static constexpr int kAltitudeLimitFt = 18000;   // low airways end below it
    static constexpr int kAltitudeStepFt = 1000;

    // Builds the candidates between the two points for the aircraft in the
    // winds (null: calm). An altitude where no airway serves gives no
    // candidate. The points, aircraft and winds are only read; the profile
    // serves the new legs and keeps the pilot's own default altitude.
    CBestWindRouter(CRegistryProfile& profile, const CWaypoint& departure, const CWaypoint& destination,
                    CAircraft* aircraft, const IWindsAloftSource* winds);
};
