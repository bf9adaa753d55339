#include "Winds.h"

#include "AirportList.h"
#include "NavListGlobals.h"
#include "ReportText.h"
#include "VORList.h"
#include "Waypoint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace ReportText;

namespace {

struct SColumn {
    std::size_t start;
    std::size_t width;
    std::size_t rowLengthOver;   // the row must be longer than this
    int level;                   // index into the levels
    bool keepTemperature;
};

constexpr const char* kLowHeader = "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000";
constexpr const char* kHighHeader = "FT   45000  53000";

constexpr SColumn kLowColumns[] = {
    {4, 4, 0, 0, false},  {9, 7, 0, 1, true},   {17, 7, 0, 2, true},  {25, 7, 0, 3, true},
    {33, 7, 0, 4, true},  {41, 7, 0, 5, true},  {49, 6, 0, 6, true},  {56, 6, 61, 7, true},
    {63, 6, 68, 8, true},
};
constexpr SColumn kHighColumns[] = {
    {4, 6, 9, 9, true},
    {11, 6, 16, 10, true},
};

// The first point whose identifier (its own or its four-letter code) is the
// station's. The list's name index also holds names: a prefix there took a
// station no list knows for an airport whose name begins like it.
CWaypoint* FindIn(const CNavInfoData* list, const std::string& ident)
{
    if (!list)
        return nullptr;
    const std::unique_ptr<CCoreList> found(list->FindAllExact(ident));
    CWaypoint* chosen = nullptr;
    for (int i = 0; found && i < found->GetSize(); ++i) {
        auto* point = static_cast<CWaypoint*>(found->GetAt(i));
        if (!chosen && (point->GetIdent() == ident || point->GetIcao() == ident))
            chosen = point;
        else
            delete point;
    }
    if (found)
        found->RemoveAll();
    return chosen;
}

} // namespace

void CWinds::SetStation(const std::string& station)
{
    m_strStation = station;
    const CAirportList* airports = theAirportList.load();
    CWaypoint* found = FindIn(airports, station);
    if (!found && !CAirportListBase::GetAlternateIdent(station).empty())
        found = FindIn(airports, "K" + station);
    if (!found)
        found = FindIn(theVORList.load(), station);
    if (found) {
        m_position = found->GetPosition();
        delete found;
    }
}

void CWinds::DecodeRow(const std::string& row, const std::string& header)
{
    auto decode = [&](const auto& columns) {
        for (const SColumn& column : columns) {
            if (row.size() <= column.rowLengthOver && column.rowLengthOver > 0)
                continue;
            const SLevel value = DecodeGroup(Cut(row, column.start, column.width));
            SLevel& level = m_levels[column.level];
            level.direction = value.direction;
            level.speedKt = value.speedKt;
            level.forecast = value.forecast;
            if (column.keepTemperature)
                level.temperature = value.temperature;
        }
    };
    if (header == kLowHeader)
        decode(kLowColumns);
    else if (header == kHighHeader)
        decode(kHighColumns);
}

CWinds::SLevel CWinds::DecodeGroup(std::string_view group)
{
    SLevel level;
    level.temperature = kNoTemperature;
    if (TrimRight(group).empty())
        ; // no forecast at this level
    else if (StartsWith(group, "9900"))
        level.forecast = true;   // light and variable
    else {
        int directionTens = 0;
        int speed = 0;
        // An unreadable wind, or one whose direction lies past north (a
        // damaged 99xx), gives no forecast rather than a made-up one.
        if (ReadLeadingInt(Cut(group, 0, 2), directionTens) && ReadLeadingInt(Cut(group, 2, 2), speed)
            && directionTens >= 0 && speed >= 0) {
            if (directionTens > 49) {
                directionTens -= 50;
                speed += 100;
            }
            if (directionTens <= 36) {
                level.direction = directionTens * 10;
                level.speedKt = speed;
                level.forecast = true;
            }
        }
    }

    int temperature = 0;
    if (group.size() == 6) {
        // From 30000 ft up the sign is left out: always below zero.
        if (ReadLeadingInt(Cut(group, 4, 2), temperature) && temperature >= 0)
            level.temperature = -temperature;
    } else if (group.size() >= 7) {
        const std::string_view text = Cut(group, 4, 3);
        if ((text[0] == '+' || text[0] == '-') && ReadLeadingInt(text, temperature))
            level.temperature = temperature;
    }
    return level;
}

void CWinds::GetWindAtAltitude(double altitudeFt, int& direction, int& speedKt) const
{
    int given[kLevelCount];
    int count = 0;
    for (int i = 0; i < kLevelCount; ++i)
        if (m_levels[i].forecast)
            given[count++] = i;
    direction = 0;
    speedKt = 0;
    if (count == 0)
        return;
    const SLevel& lowest = m_levels[given[0]];
    const SLevel& highest = m_levels[given[count - 1]];
    if (!(altitudeFt >= kLevelFt[given[0]])) {   // also a NaN altitude
        direction = lowest.direction;
        speedKt = lowest.speedKt;
        return;
    }
    if (altitudeFt >= kLevelFt[given[count - 1]]) {
        direction = highest.direction;
        speedKt = highest.speedKt;
        return;
    }
    int upper = 1;
    while (altitudeFt >= kLevelFt[given[upper]])
        ++upper;
    const int lowFt = kLevelFt[given[upper - 1]];
    const int highFt = kLevelFt[given[upper]];
    const SLevel& low = m_levels[given[upper - 1]];
    const SLevel& high = m_levels[given[upper]];
    if (altitudeFt == lowFt) {   // a forecast level reads as forecast (north stays 360)
        direction = low.direction;
        speedKt = low.speedKt;
        return;
    }
    const double w = (highFt - altitudeFt) / (highFt - lowFt);
    InterpolateWind(w, low.direction, low.speedKt, high.direction, high.speedKt, direction, speedKt);
}

void CWinds::InterpolateWind(double w, int d1, int s1, int d2, int s2, int& direction, int& speedKt)
{
    constexpr double kRadiansPerDegree = 2 * std::numbers::pi / 360.0;
    const double a1 = d1 * kRadiansPerDegree;
    const double a2 = d2 * kRadiansPerDegree;
    const double x = w * s1 * std::sin(a1) + (1 - w) * s2 * std::sin(a2);
    const double y = w * s1 * std::cos(a1) + (1 - w) * s2 * std::cos(a2);
    const double speed = std::sqrt(x * x + y * y);
    double t = 0;
    if (speed > 0)
        t = std::fabs(std::asin(std::clamp(x / speed, -1.0, 1.0))) / kRadiansPerDegree;
    if (y < 0)
        t = 180 - t;
    const double angle = x < 0 ? 360 - t : t;
    // Whole knots and degrees are cut off, but the sines and the square root
    // leave a whole value a hair below itself (a lone 280 at 30 kt came out
    // 279.99... at 29.99...): that hair is no part of the wind.
    constexpr double kRoundingSlack = 1e-6;
    speedKt = static_cast<int>(speed + kRoundingSlack);
    // A wind just west of north can round to 360: that is north, 0.
    direction = static_cast<int>(angle + kRoundingSlack) % 360;
}
