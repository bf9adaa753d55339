// The navigation log of a route leg: vertical profile, winds, segment values,
// estimated times and totals.

#include "RouteList.h"

#include "Aircraft.h"
#include "ClimbDescentGround.h"
#include "GreatCircle.h"
#include "RouteLegList.h"
#include "Waypoint.h"
#include "WindComponent.h"
#include "WindsAloftSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
// Minutes ahead of now a departure may be typed with: about 19 years.
constexpr size_t kLongestMinutesAhead = 7;

double ToRadians(double degrees)
{
    return degrees / 360 * 2 * kPi;
}

// Below this the log shows a ground speed of 0 kt.
constexpr double kSlowestGroundSpeedKt = 0.5;

// Whether the aircraft makes no way on the segment from this point: the log
// left it a ground speed of 0 or below (a headwind, or a crosswind no
// heading holds the course against), or one it would show as 0 kt. The wind
// is taken with the course cut to whole degrees, so a wind as strong as the
// airspeed, which stops the aircraft on every course it does not help along,
// can leave a hundredth of a knot that is only the cut: a segment on which
// some course within that degree gets no help from such a wind cannot be
// flown either.
bool MakesNoWay(const CWaypoint& from)
{
    const double groundSpeed = from.GetGroundSpeed();
    if (groundSpeed < kSlowestGroundSpeedKt)
        return true;
    const double direction = from.GetWindDirection();
    const double speed = from.GetWindSpeed();
    const int cut = static_cast<int>(from.GetHeading());
    // The airspeed is what the triangle left along the course and across it.
    const double airspeed =
        std::hypot(groundSpeed - TailwindKt(direction, speed, cut), CrosswindKt(direction, speed, cut));
    if (speed < airspeed)
        return false;
    // The headwind is strongest on the course the wind blows from.
    const double windFrom = std::fmod(std::fmod(direction, 360) + 360, 360);
    const bool facesIt = (windFrom >= cut && windFrom <= cut + 1) || windFrom + 360 <= cut + 1;
    const double weakest =
        facesIt ? -speed : std::min(TailwindKt(direction, speed, cut), TailwindKt(direction, speed, cut + 1));
    return weakest <= 0;
}

enum EPhase { kClimb = 0, kCruise = 1, kDescent = 2 };

// Climb into a higher point, descent into a lower one, cruise when level.
EPhase SegmentPhase(const CWaypoint& from, const CWaypoint& to)
{
    if (to.GetActualAltitude() > from.GetActualAltitude())
        return kClimb;
    if (to.GetActualAltitude() < from.GetActualAltitude())
        return kDescent;
    return kCruise;
}

// The true airspeed and fuel flow of a phase; a cruise is flown at
// cruiseAltitudeFt with the aircraft's power.
void PhaseSpeeds(const CAircraft& aircraft, EPhase phase, int cruiseAltitudeFt, double& tas, double& fuelFlow)
{
    if (phase == kClimb) {
        tas = aircraft.GetClimbTAS();
        fuelFlow = aircraft.GetClimbFuelFlow();
    } else if (phase == kDescent) {
        tas = aircraft.GetDescendTAS();
        fuelFlow = aircraft.GetDescendFuelFlow();
    } else {
        tas = aircraft.GetCruiseTAS(cruiseAltitudeFt, aircraft.GetPower());
        fuelFlow = aircraft.GetFuelFlow();
    }
}

std::string FormatEta(int hour, double minute)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, static_cast<int>(minute));
    return text;
}

// The hour and minute the leg leaves: "+N" minutes from now, "HHMM" UTC, or
// now for anything else (then false). A time past midnight comes round to
// the next day.
bool DepartureTime(const std::string& departTime, const ClockSource& clock, int& hour, double& minute)
{
    CRootTime now;
    now.SetToNow(clock);
    hour = now.GetHour();
    minute = now.GetMinute();
    // Only a time of day or a whole number of minutes ahead counts: "2575",
    // "-100" or "+-30" would give an hour or a minute no clock shows.
    const auto allDigits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!departTime.empty() && departTime[0] == '+') {
        const std::string ahead = departTime.substr(1);
        if (!allDigits(ahead) || ahead.size() > kLongestMinutesAhead)
            return false;
        minute += std::atoi(ahead.c_str());
        if (minute >= kMinutesPerHour) {
            const int whole = static_cast<int>(minute);
            hour += whole / kMinutesPerHour;
            minute = whole % kMinutesPerHour;
        }
    } else if (departTime.size() == 4 && allDigits(departTime)) {
        const int typedHour = std::atoi(departTime.substr(0, 2).c_str());
        const int typedMinute = std::atoi(departTime.substr(2, 2).c_str());
        // 2400 is midnight, as some write it; 2430 is no time.
        if (typedMinute >= kMinutesPerHour || typedHour > kHoursPerDay ||
            (typedHour == kHoursPerDay && typedMinute > 0))
            return false;
        hour = typedHour;
        minute = typedMinute;
    } else {
        return false;
    }
    hour %= kHoursPerDay;
    return true;
}

} // namespace

void CRouteList::ComputeNavLog(const CAircraft* aircraft, const IWindsAloftSource* winds, bool withProfile)
{
    if (!aircraft || GetSize() < 2)
        return;
    for (int i = 0; i < GetSize(); ++i)
        GetPointAt(i)->SetLastPoint(i == GetUpperBound() ? 1 : 0);
    if (withProfile)
        ComputeProfile(*aircraft, false);
    ComputeWindsAndSegments(*aircraft, winds);
    // A climb or descent covers more or less ground in a wind: its points
    // are placed again at the ground speeds the log found, so that each
    // takes as long as its rate says, and once more, since a moved point may
    // take its winds from another station.
    for (int pass = 0; withProfile && winds && pass < 2; ++pass) {
        ComputeProfile(*aircraft, true);
        ComputeWindsAndSegments(*aircraft, winds);
    }
    AssignAirways();
}

void CRouteList::ComputeProfile(const CAircraft& aircraft, bool inLoggedWinds)
{
    CRouteLegList profile(*this, aircraft, inLoggedWinds);
    m_strProfileProblem = profile.ComputeProfile() ? "" : kProfileNotFlyable;
    m_strCruiseNotReached = m_strProfileProblem.empty() ? DescribeCruiseNotReached() : "";
    m_nCurrentAltitude = m_nAltitude;
}

void CRouteList::ComputeWindsAndSegments(const CAircraft& aircraft, const IWindsAloftSource* winds)
{
    // The first pass fixes the segment altitudes at which the winds are
    // looked up; the second gives the final values.
    AssignWinds(nullptr);
    ComputeSegments(aircraft);
    AssignWinds(winds);
    ComputeSegments(aircraft);
}

const std::string& CRouteList::GetNotFlyableReason() const
{
    return m_strProfileProblem.empty() ? m_strSegmentProblem : m_strProfileProblem;
}

std::string CRouteList::DescribeCruiseNotReached() const
{
    // Each stretch cruises at the planned altitude of the point it leads to.
    double plannedFt = -1e9;
    for (int i = 1; i < GetSize(); ++i) {
        if (GetPointAt(i)->IsRoutePoint())
            plannedFt = std::max(plannedFt, GetPointAt(i)->GetPlannedAltitude());
    }
    double reachedFt = -1e9;
    for (int i = 0; i < GetSize(); ++i)
        reachedFt = std::max(reachedFt, GetPointAt(i)->GetActualAltitude());
    if (GetSize() < 2 || reachedFt >= plannedFt - 0.5)
        return {};
    // Said the same for every altitude above the reach, so that a list of
    // altitudes gives it once.
    char text[160];
    std::snprintf(text, sizeof text,
                  "The aircraft cannot climb and descend between these points at its rates above %.0f ft", reachedFt);
    return text;
}

bool CRouteList::IsSegmentFlyable(int arrayIndex) const
{
    if (!m_strProfileProblem.empty())
        return false;
    return m_strSegmentProblem.empty() || !MakesNoWay(*GetPointAt(arrayIndex));
}

void CRouteList::ComputeSegments(const CAircraft& aircraft)
{
    m_strSegmentProblem.clear();
    for (int i = 0; i + 1 < GetSize(); ++i) {
        CWaypoint* from = GetPointAt(i);
        const CWaypoint* to = GetPointAt(i + 1);
        const EPhase phase = SegmentPhase(*from, *to);
        if (phase == kCruise)
            m_nCurrentAltitude = static_cast<int>(from->GetActualAltitude());
        // Climbs and descents carry the last cruise altitude met, which is
        // where their winds are looked up.
        from->SetSegmentAltitude(m_nCurrentAltitude);

        double distanceNm = 0;
        const double course = GreatCircleCourse(from->GetPosition(), to->GetPosition(), distanceNm);
        double tas = 0;
        double fuelFlow = 0;
        PhaseSpeeds(aircraft, phase, m_nCurrentAltitude, tas, fuelFlow);
        // The aircraft heads into the crosswind to hold its course, which
        // costs it part of its airspeed along the course. Where no heading
        // holds the course it makes no way along it.
        double correction = 0;
        double groundSpeed = 0;
        const bool headingHolds = WindTriangle(from->GetWindDirection(), from->GetWindSpeed(),
                                               static_cast<int>(course), tas, correction, groundSpeed);
        from->SetHeading(course);
        from->SetGroundSpeed(groundSpeed);
        double seconds = 0;
        if (!MakesNoWay(*from)) {
            seconds = distanceNm / groundSpeed * 3600;
        } else {
            // No time or fuel would be true: it never gets there.
            m_strSegmentProblem = headingHolds ? kHeadwindNotFlyable : kCrosswindNotFlyable;
        }
        from->SetSegmentDistance(distanceNm);
        from->SetTime(seconds);
        from->SetFuelUsed(seconds * fuelFlow / 3600);
    }
    ComputeEtas();
}

double CRouteList::GetSegmentAirspeed(const CAircraft& aircraft, int arrayIndex) const
{
    if (arrayIndex < 0 || arrayIndex + 1 >= GetSize())
        return 0;
    const CWaypoint& from = *GetPointAt(arrayIndex);
    double tas = 0;
    double fuelFlow = 0;
    PhaseSpeeds(aircraft, SegmentPhase(from, *GetPointAt(arrayIndex + 1)), from.GetSegmentAltitude(), tas, fuelFlow);
    return tas;
}

bool CRouteList::GetSegmentTrueHeading(int arrayIndex, double& headingDeg) const
{
    if (!m_pAircraft || arrayIndex < 0 || arrayIndex + 1 >= GetSize())
        return false;
    const CWaypoint& from = *GetPointAt(arrayIndex);
    const double course = from.GetHeading();
    double correction = 0;
    double groundSpeed = 0;
    if (!WindTriangle(from.GetWindDirection(), from.GetWindSpeed(), static_cast<int>(course),
                      GetSegmentAirspeed(*m_pAircraft, arrayIndex), correction, groundSpeed))
        return false;
    headingDeg = std::fmod(course + correction + 360, 360);
    return true;
}

std::string CRouteList::GetDepartureUtc() const
{
    int hour = 0;
    double minute = 0;
    if (!DepartureTime(m_strDepartTime, m_clock, hour, minute))
        return {};
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", hour, static_cast<int>(minute));
    return text;
}

void CRouteList::ComputeEtas()
{
    if (IsEmpty())
        return;
    int hour = 0;
    double minute = 0;
    DepartureTime(m_strDepartTime, m_clock, hour, minute);
    GetPointAt(0)->SetEta(FormatEta(hour, minute));
    bool reached = true;
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CWaypoint* from = GetPointAt(i);
        reached = reached && IsSegmentFlyable(i);
        if (!reached) {
            GetPointAt(i + 1)->SetEta("");
            continue;
        }
        minute += from->GetSegmentTime() / 60;
        if (minute >= kMinutesPerHour) {
            const int whole = static_cast<int>(minute);
            hour = (hour + whole / kMinutesPerHour) % kHoursPerDay;
            minute = whole % kMinutesPerHour;
        }
        GetPointAt(i + 1)->SetEta(FormatEta(hour, minute));
    }
}

void CRouteList::AssignWinds(const IWindsAloftSource* winds)
{
    // Each inner point ends a segment and begins the next; its station is
    // found once.
    const IWindsAloftStation* nextStation = nullptr;
    for (int i = 0; i + 1 < GetSize(); ++i) {
        CWaypoint* from = GetPointAt(i);
        CWaypoint* to = GetPointAt(i + 1);
        if (!winds) {
            from->SetWind(0, 0);
            to->SetWind(0, 0);
            continue;
        }
        const IWindsAloftStation* fromStation = i == 0 ? winds->FindNearestWinds(from->GetPosition()) : nextStation;
        nextStation = winds->FindNearestWinds(to->GetPosition());
        if (!fromStation || !nextStation)
            continue;
        int d1 = 0, s1 = 0, d2 = 0, s2 = 0;
        fromStation->GetWindAtAltitude(from->GetSegmentAltitude(), d1, s1);
        nextStation->GetWindAtAltitude(to->GetSegmentAltitude(), d2, s2);
        const double x = std::sin(ToRadians(d1)) * s1 / 2 + std::sin(ToRadians(d2)) * s2 / 2;
        const double y = std::cos(ToRadians(d1)) * s1 / 2 + std::cos(ToRadians(d2)) * s2 / 2;
        const double length = std::sqrt(x * x + y * y);
        double direction = 0;
        if (length != 0) {
            direction = std::fabs(std::asin(x / length) * 180 / kPi);
            if (y < 0)
                direction = 180 - direction;
            if (x < 0)
                direction = 360 - direction;
        }
        const int speedKt = static_cast<int>(length + 0.5);
        const int directionDeg = static_cast<int>(direction + 0.5);
        from->SetWind(directionDeg, speedKt);
        to->SetWind(directionDeg, speedKt);
    }
}

double CRouteList::GetTotalDistance() const
{
    double total = 0;
    for (int i = 0; i + 1 < GetSize(); ++i)
        total += GreatCircleDistanceNm(GetPointAt(i)->GetPosition(), GetPointAt(i + 1)->GetPosition());
    return total;
}

double CRouteList::GetTotalTime() const
{
    double total = 0;
    for (int i = 0; i + 1 < GetSize(); ++i)
        total += GetPointAt(i)->GetSegmentTime();
    return total;
}

double CRouteList::GetFuelUsed(bool withStartup) const
{
    double total = withStartup ? GetStartupFuel() : 0;
    for (int i = 0; i + 1 < GetSize(); ++i)
        total += GetPointAt(i)->GetFuelUsed();
    return total;
}

double CRouteList::GetStartupFuel() const
{
    return m_pAircraft ? m_pAircraft->GetStartupFuel() : 0;
}

std::string CRouteList::FormatFuelUsed() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", GetFuelUsed(false));
    return text;
}

double CRouteList::GetClimbDistance(const CAircraft* aircraft) const
{
    if (!aircraft || GetSize() < 2)
        return 0;
    const CWaypoint& departure = *GetPointAt(0);
    return ClimbGroundNm(*aircraft, departure.GetElevation(), m_nCurrentAltitude,
                         SegmentWindGainKt(departure, aircraft->GetClimbTAS()));
}

double CRouteList::GetDescentDistance(const CAircraft* aircraft) const
{
    if (!aircraft || GetSize() < 2)
        return 0;
    return DescentGroundNm(*aircraft, m_nCurrentAltitude, GetPointAt(GetUpperBound())->GetElevation(),
                           SegmentWindGainKt(*GetPointAt(GetUpperBound() - 1), aircraft->GetDescendTAS()));
}
