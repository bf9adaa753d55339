#pragma once
// One stretch of the vertical profile: from one point of a route leg to the
// next. It knows the altitude it starts at, cruises at and must end at, works
// out where a climb ends or a descent must begin from the aircraft's
// performance, and makes the top-of-climb and start-of-descent points that
// belong between its two ends.

#include "CoreObject.h"

class CAircraft;
class CWaypoint;

class CRouteLeg : public CCoreObject {
public:
    // An altitude not set yet.
    static constexpr double kUnsetAltitude = -99999;
    // Answers of Compute.
    enum { kComplete = 1, kContinues = 2, kDescendEarlier = 3 };

    // Both points stay the route's; the distance between them is measured now.
    CRouteLeg(CWaypoint* from, CWaypoint* to);
    // Deletes the new points that were not handed over.
    ~CRouteLeg() override;
    CRouteLeg(const CRouteLeg&) = delete;
    CRouteLeg& operator=(const CRouteLeg&) = delete;

    // The winds along the stretch (knots, negative: headwinds) just after its
    // from point and just before its to point; calm until set. A climb or
    // descent covers its ground speed times the time its rate takes.
    void SetTailwinds(double afterFromKt, double beforeToKt);
    // Climb and descent distances for the current altitudes.
    void ComputeDistances(const CAircraft& aircraft);
    // Works the stretch out afresh: kComplete, kContinues when a climb or
    // descent goes on into the next stretch, kDescendEarlier when the descent
    // to the end altitude must begin in the stretch before (the start
    // altitude then says from where this one can still make it).
    int Compute(const CAircraft& aircraft);
    int ComputeToCruise(const CAircraft& aircraft);
    int ComputeFromCruise(const CAircraft& aircraft);
    int ComputeDescentLeg(const CAircraft& aircraft);
    int ComputeClimbLeg(const CAircraft& aircraft);

    double GetStartAltitude() const { return m_dStartAlt; }
    void SetStartAltitude(double altitudeFt) { m_dStartAlt = altitudeFt; }
    double GetEndAltitude() const { return m_dEndAlt; }
    void SetEndAltitude(double altitudeFt) { m_dEndAlt = altitudeFt; }
    double GetCruiseAltitude() const { return m_dCruiseAlt; }
    void SetCruiseAltitude(double altitudeFt) { m_dCruiseAlt = altitudeFt; }
    double GetLegDistance() const { return m_dLegDistanceNm; }
    CWaypoint* GetFromPoint() const { return m_pFrom; }
    CWaypoint* GetToPoint() const { return m_pTo; }
    // The new points, which the caller takes over (null when there is none).
    CWaypoint* TakeFirstNewPoint();
    CWaypoint* TakeSecondNewPoint();

private:
    void DeleteNewPoints();
    // Sets both ends' profile altitudes to the start and end altitudes.
    void SetEndAltitudes();
    // The stretch's climb and descent fit at the cruise altitude when they
    // leave room; otherwise the cruise altitude comes down 1000 ft at a time
    // and, where no whole step fits above the ends, to the highest altitude
    // whose climb and descent fit. Always kComplete.
    int LowerCruiseUntilItFits(const CAircraft& aircraft, bool alwaysMakePoints);
    // The highest whole-foot cruise altitude below tooHighFt whose climb and
    // descent fit the stretch, no lower than its higher end.
    double HighestCruiseThatFits(const CAircraft& aircraft, double tooHighFt);
    // A computed point distanceNm after the from point, or before the to point.
    CWaypoint* PointAfterFrom(const char* name, int type, double distanceNm, double altitudeFt) const;
    CWaypoint* PointBeforeTo(const char* name, int type, double distanceNm, double altitudeFt) const;

    CWaypoint* m_pFrom;
    CWaypoint* m_pTo;
    CWaypoint* m_pFirstNew = nullptr;
    CWaypoint* m_pSecondNew = nullptr;
    double m_dClimbDistanceNm = 0;
    double m_dDescentDistanceNm = 0;
    double m_dLegDistanceNm = 0;
    double m_dStartAlt = kUnsetAltitude;
    double m_dEndAlt = kUnsetAltitude;
    double m_dCruiseAlt = kUnsetAltitude;
    double m_dTailwindAfterFromKt = 0;
    double m_dTailwindBeforeToKt = 0;
};
