#include "RouteLeg.h"

#include "Aircraft.h"
#include "AirportList.h"
#include "ClimbDescentGround.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "Waypoint.h"

#include <cmath>

namespace {

constexpr char kTopOfClimb[] = "** Top Of Climb **";
constexpr char kEndOfDescent[] = "** End of Descent **";
constexpr char kStartOfClimb[] = "** Start Of Climb **";
constexpr char kStartOfDescent[] = "** Start Of Descent **";
// Computed point types: climb ends or cruise changes, descent begins, and a
// climb to the end altitude with no cruise at all.
constexpr int kCruisePointType = 20;
constexpr int kDescentPointType = 21;
constexpr int kClimbOnlyPointType = 22;

constexpr double kSameDistanceNm = 1e-6;
constexpr double kCruiseStepFt = 1000;
constexpr double kPeakPrecisionFt = 0.01;

bool SameDistance(double a, double b)
{
    return std::fabs(a - b) < kSameDistanceNm;
}

bool IsSet(double altitudeFt)
{
    return altitudeFt != CRouteLeg::kUnsetAltitude;
}

// A computed point, with the variation of the airport nearest it.
CWaypoint* NewPoint(const char* name, int type, const CChartPoint& position, double altitudeFt)
{
    const CAirportList* airports = theAirportList.load();
    auto* point = new CWaypoint("", name, position, type, airports ? airports->GetNearestMagVar(position) : 0, 0, 0);
    point->SetSegmentAltitude(altitudeFt);
    point->SetActualAltitude(altitudeFt);
    return point;
}

} // namespace

CRouteLeg::CRouteLeg(CWaypoint* from, CWaypoint* to)
    : m_pFrom(from)
    , m_pTo(to)
    , m_dLegDistanceNm(GreatCircleDistanceNm(from->GetPosition(), to->GetPosition()))
{
}

CRouteLeg::~CRouteLeg()
{
    DeleteNewPoints();
}

void CRouteLeg::DeleteNewPoints()
{
    delete m_pFirstNew;
    delete m_pSecondNew;
    m_pFirstNew = nullptr;
    m_pSecondNew = nullptr;
}

CWaypoint* CRouteLeg::TakeFirstNewPoint()
{
    CWaypoint* point = m_pFirstNew;
    m_pFirstNew = nullptr;
    return point;
}

CWaypoint* CRouteLeg::TakeSecondNewPoint()
{
    CWaypoint* point = m_pSecondNew;
    m_pSecondNew = nullptr;
    return point;
}

void CRouteLeg::SetTailwinds(double afterFromKt, double beforeToKt)
{
    m_dTailwindAfterFromKt = afterFromKt;
    m_dTailwindBeforeToKt = beforeToKt;
}

void CRouteLeg::ComputeDistances(const CAircraft& aircraft)
{
    m_dClimbDistanceNm = 0;
    m_dDescentDistanceNm = 0;
    if (!IsSet(m_dCruiseAlt))
        return;
    if (IsSet(m_dStartAlt))
        m_dClimbDistanceNm = ClimbGroundNm(aircraft, m_dStartAlt, m_dCruiseAlt, m_dTailwindAfterFromKt);
    if (IsSet(m_dEndAlt))
        m_dDescentDistanceNm = DescentGroundNm(aircraft, m_dCruiseAlt, m_dEndAlt, m_dTailwindBeforeToKt);
}

void CRouteLeg::SetEndAltitudes()
{
    m_pFrom->SetActualAltitude(m_dStartAlt);
    m_pTo->SetActualAltitude(m_dEndAlt);
}

int CRouteLeg::Compute(const CAircraft& aircraft)
{
    DeleteNewPoints();
    ComputeDistances(aircraft);
    const double s = m_dStartAlt;
    const double e = m_dEndAlt;
    const double c = m_dCruiseAlt;
    if ((s == c && e == c) || (s == e && !IsSet(c))) {
        SetEndAltitudes();
        return kComplete;
    }
    if (s == c)
        return ComputeFromCruise(aircraft);
    if (e == c)
        return ComputeToCruise(aircraft);
    if (e <= s)
        return ComputeDescentLeg(aircraft);
    return ComputeClimbLeg(aircraft);
}

int CRouteLeg::ComputeToCruise(const CAircraft& aircraft)
{
    int answer = kComplete;
    if (m_dCruiseAlt >= m_dStartAlt) {
        m_dClimbDistanceNm = ClimbGroundNm(aircraft, m_dStartAlt, m_dCruiseAlt, m_dTailwindAfterFromKt);
        if (m_dLegDistanceNm <= m_dClimbDistanceNm || SameDistance(m_dLegDistanceNm, m_dClimbDistanceNm)) {
            m_dEndAlt = m_dStartAlt + ClimbGainFt(aircraft, m_dLegDistanceNm, m_dTailwindAfterFromKt);
            answer = kContinues;
        } else {
            m_pFirstNew = PointAfterFrom(kTopOfClimb, kCruisePointType, m_dClimbDistanceNm, m_dCruiseAlt);
        }
    } else {
        m_dDescentDistanceNm = DescentGroundNm(aircraft, m_dStartAlt, m_dCruiseAlt, m_dTailwindAfterFromKt);
        if (m_dLegDistanceNm <= m_dDescentDistanceNm || SameDistance(m_dLegDistanceNm, m_dDescentDistanceNm)) {
            m_dEndAlt = m_dStartAlt - DescentLossFt(aircraft, m_dLegDistanceNm, m_dTailwindAfterFromKt);
            answer = kContinues;
        } else {
            m_pFirstNew = PointAfterFrom(kEndOfDescent, kCruisePointType, m_dDescentDistanceNm, m_dCruiseAlt);
        }
    }
    SetEndAltitudes();
    return answer;
}

int CRouteLeg::ComputeFromCruise(const CAircraft& aircraft)
{
    int answer = kComplete;
    if (m_dEndAlt >= m_dCruiseAlt) {
        m_dClimbDistanceNm = ClimbGroundNm(aircraft, m_dCruiseAlt, m_dEndAlt, m_dTailwindBeforeToKt);
        if (m_dLegDistanceNm <= m_dClimbDistanceNm || SameDistance(m_dLegDistanceNm, m_dClimbDistanceNm))
            m_dEndAlt = m_dStartAlt + ClimbGainFt(aircraft, m_dLegDistanceNm, m_dTailwindBeforeToKt);
        else
            m_pFirstNew = PointBeforeTo(kStartOfClimb, kCruisePointType, m_dClimbDistanceNm, m_dCruiseAlt);
        m_pTo->SetActualAltitude(m_dEndAlt);
    } else {
        answer = ComputeDescentLeg(aircraft);
    }
    m_pFrom->SetActualAltitude(m_dStartAlt);
    return answer;
}

int CRouteLeg::ComputeDescentLeg(const CAircraft& aircraft)
{
    const double descentNm = DescentGroundNm(aircraft, m_dStartAlt, m_dEndAlt, m_dTailwindBeforeToKt);
    if (SameDistance(descentNm, m_dLegDistanceNm)) {
        SetEndAltitudes();
        return kComplete;
    }
    if (m_dLegDistanceNm < descentNm) {
        m_dStartAlt = m_dEndAlt + DescentLossFt(aircraft, m_dLegDistanceNm, m_dTailwindBeforeToKt);
        m_dCruiseAlt = m_dEndAlt;
        return kDescendEarlier;
    }
    if (!IsSet(m_dCruiseAlt)) {
        m_pSecondNew = PointBeforeTo(kStartOfDescent, kDescentPointType, descentNm, m_dStartAlt);
        SetEndAltitudes();
        return kComplete;
    }
    return LowerCruiseUntilItFits(aircraft, false);
}

int CRouteLeg::ComputeClimbLeg(const CAircraft& aircraft)
{
    // A climb with no cruise ends at the to point, in the wind there.
    const double tailwindKt = IsSet(m_dCruiseAlt) ? m_dTailwindAfterFromKt : m_dTailwindBeforeToKt;
    const double climbNm = ClimbGroundNm(aircraft, m_dStartAlt, m_dEndAlt, tailwindKt);
    if (SameDistance(climbNm, m_dLegDistanceNm)) {
        SetEndAltitudes();
        return kComplete;
    }
    if (m_dLegDistanceNm < climbNm) {
        // The climb takes the whole stretch and ends short of the end
        // altitude; both ends show the altitudes really flown.
        m_dEndAlt = m_dStartAlt + ClimbGainFt(aircraft, m_dLegDistanceNm, tailwindKt);
        m_dCruiseAlt = m_dEndAlt;
        SetEndAltitudes();
        return kComplete;
    }
    if (!IsSet(m_dCruiseAlt)) {
        m_pFirstNew = PointBeforeTo(kStartOfClimb, kClimbOnlyPointType, climbNm, m_dStartAlt);
        SetEndAltitudes();
        return kComplete;
    }
    // The stretch ends higher than its cruise altitude (a field above the
    // altitude planned): the climb goes on to the end altitude, never down to
    // the cruise altitude and then straight up at the end.
    if (m_dCruiseAlt < m_dEndAlt) {
        m_dCruiseAlt = m_dEndAlt;
        ComputeDistances(aircraft);
    }
    return LowerCruiseUntilItFits(aircraft, true);
}

int CRouteLeg::LowerCruiseUntilItFits(const CAircraft& aircraft, bool alwaysMakePoints)
{
    for (;;) {
        SetEndAltitudes();
        if (m_dClimbDistanceNm + m_dDescentDistanceNm < m_dLegDistanceNm) {
            if (alwaysMakePoints || m_dClimbDistanceNm > kSameDistanceNm)
                m_pFirstNew = PointAfterFrom(kTopOfClimb, kCruisePointType, m_dClimbDistanceNm, m_dCruiseAlt);
            if (alwaysMakePoints || m_dDescentDistanceNm > kSameDistanceNm)
                m_pSecondNew = PointBeforeTo(kStartOfDescent, kDescentPointType, m_dDescentDistanceNm, m_dCruiseAlt);
            return kComplete;
        }
        m_dCruiseAlt -= kCruiseStepFt;
        if (m_dEndAlt >= m_dCruiseAlt) {
            // No whole step fits: the aircraft still climbs as high as the
            // leg allows and descends from there. Ending at the end
            // altitude would draw the leg along the ground, field to field.
            const double peakFt = HighestCruiseThatFits(aircraft, m_dCruiseAlt + kCruiseStepFt);
            m_dCruiseAlt = peakFt > std::max(m_dStartAlt, m_dEndAlt) ? peakFt : m_dEndAlt;
            ComputeDistances(aircraft);
            if (m_dCruiseAlt == m_dEndAlt)
                return kComplete;
            continue;
        }
        ComputeDistances(aircraft);
    }
}

double CRouteLeg::HighestCruiseThatFits(const CAircraft& aircraft, double tooHighFt)
{
    // The higher the cruise, the longer its climb and descent: halve the
    // stretch between an altitude that fits (the higher of the two ends;
    // the leg was found long enough to climb or descend between them) and
    // one that does not, then keep whole feet.
    double fitsFt = std::max(m_dStartAlt, m_dEndAlt);
    while (tooHighFt - fitsFt > kPeakPrecisionFt) {
        m_dCruiseAlt = (fitsFt + tooHighFt) / 2;
        ComputeDistances(aircraft);
        (m_dClimbDistanceNm + m_dDescentDistanceNm < m_dLegDistanceNm ? fitsFt : tooHighFt) = m_dCruiseAlt;
    }
    return std::max(std::floor(fitsFt), std::max(m_dStartAlt, m_dEndAlt));
}

CWaypoint* CRouteLeg::PointAfterFrom(const char* name, int type, double distanceNm, double altitudeFt) const
{
    return NewPoint(name, type, GreatCirclePointAtDistance(m_pFrom->GetPosition(), m_pTo->GetPosition(), distanceNm),
                    altitudeFt);
}

CWaypoint* CRouteLeg::PointBeforeTo(const char* name, int type, double distanceNm, double altitudeFt) const
{
    return NewPoint(name, type, GreatCirclePointAtDistance(m_pTo->GetPosition(), m_pFrom->GetPosition(), distanceNm),
                    altitudeFt);
}
