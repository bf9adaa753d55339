#include "AltitudeComparison.h"

#include "EntireRouteList.h"
#include "RouteList.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFirstDefaultFt = 2000;
constexpr int kDefaultStepFt = 2000;
constexpr int kDefaultCeilingFt = 24000;

struct STotals {
    double seconds = 0;
    double fuel = 0;
    std::string notFlyable;   // the first reason met; no figures then
};

std::string HoursMinutes(double seconds)
{
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d", whole / 3600, whole % 3600 / 60);
    return text;
}

std::string Fuel(double fuel)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", fuel);
    return text;
}

} // namespace

void FillDefaultAltitudes(std::vector<int>& altitudes)
{
    for (int altitude = kFirstDefaultFt; altitude < kDefaultCeilingFt; altitude += kDefaultStepFt)
        altitudes.push_back(altitude);
}

bool InsertAltitude(std::vector<int>& altitudes, int typed)
{
    if (typed <= 0)
        return false;
    const int altitude = typed < 1000 ? typed * 100 : typed;
    altitudes.insert(std::upper_bound(altitudes.begin(), altitudes.end(), altitude), altitude);
    return true;
}

void RemoveAltitude(std::vector<int>& altitudes, int altitudeFt)
{
    const auto found = std::find(altitudes.begin(), altitudes.end(), altitudeFt);
    if (found != altitudes.end())
        altitudes.erase(found);
}

std::vector<SAltitudeRow> CompareAltitudes(const CEntireRouteList& trip, int legChoice,
                                           const IWindsAloftSource* winds, const std::vector<int>& altitudes)
{
    std::vector<const CRouteList*> legs;
    for (int i = 0; i < trip.GetSize(); ++i) {
        if (legChoice == 0 || legChoice == i + 1)
            legs.push_back(static_cast<const CRouteList*>(trip.GetAt(i)));
    }
    std::vector<SAltitudeRow> rows;
    if (legChoice < 0 || legs.empty())
        return rows;
    for (const int altitude : altitudes) {
        STotals withWinds;
        STotals calm;
        for (const CRouteList* leg : legs) {
            CRouteList copy(trip.GetProfile(), trip.GetAircraft());
            copy.CopyFrom(*leg);
            copy.SetAltitude(altitude, false);
            for (auto [source, totals] : {std::pair{winds, &withWinds}, {nullptr, &calm}}) {
                copy.ComputeNavLog(trip.GetAircraft(), source, true);
                // An altitude the profile cannot reach would show the
                // figures of a lower flight.
                const std::string& reason =
                    copy.IsFlyable() ? copy.GetCruiseNotReached() : copy.GetNotFlyableReason();
                if (totals->notFlyable.empty())
                    totals->notFlyable = reason;
                totals->seconds += copy.GetTotalTime();
                totals->fuel += copy.GetFuelUsed(false);
            }
        }
        SAltitudeRow row;
        row.altitudeFt = altitude;
        row.windNotFlyable = withWinds.notFlyable;
        row.calmNotFlyable = calm.notFlyable;
        if (row.windNotFlyable.empty()) {
            row.windTime = HoursMinutes(withWinds.seconds);
            row.windFuel = Fuel(withWinds.fuel);
        }
        if (row.calmNotFlyable.empty()) {
            row.calmTime = HoursMinutes(calm.seconds);
            row.calmFuel = Fuel(calm.fuel);
        }
        row.current = legChoice > 0 && altitude == legs.front()->GetAltitude();
        rows.push_back(row);
    }
    return rows;
}
