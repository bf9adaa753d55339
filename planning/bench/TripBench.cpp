// Recomputing a long trip with winds aloft: the vertical profile, both wind
// passes, segments, estimated times and airway labels of every leg, as every
// edit of the route does.

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "WindsAloftSource.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// A forecast's worth of stations (about 180) on a grid over the country, in
// no particular order (a forecast lists them by identifier), each with a wind
// that turns with altitude, found by the nearest-station scan the forecast
// list does: stations farther north or south than the best so far skipped.
class GridWinds : public IWindsAloftSource {
public:
    struct SStation : IWindsAloftStation {
        CChartPoint position;
        int direction = 0;
        void GetWindAtAltitude(double altitudeFt, int& d, int& s) const override
        {
            d = (direction + static_cast<int>(altitudeFt / 1000)) % 360;
            s = 10 + static_cast<int>(altitudeFt / 1000);
        }
    };

    GridWinds()
    {
        for (int lat = 25; lat < 49; lat += 2) {
            for (int lon = -124; lon < -67; lon += 4) {
                SStation station;
                station.position = CChartPoint(lat, lon);
                station.direction = (lat * 7 + lon * 13 + 720) % 360;
                m_stations.push_back(station);
            }
        }
        // A fixed shuffle.
        for (size_t i = 0; i < m_stations.size(); ++i)
            std::swap(m_stations[i], m_stations[(i * 7919 + 13) % m_stations.size()]);
    }

    const IWindsAloftStation* FindNearestWinds(const CChartPoint& point) const override
    {
        const SStation* nearest = nullptr;
        double best = 9999999;
        for (const SStation& station : m_stations) {
            if (std::fabs(station.position.GetLatitude() - point.GetLatitude()) * 60 > best + 1e-6)
                continue;
            const double d = GreatCircleDistanceNm(point, station.position);
            if (d < best) {
                best = d;
                nearest = &station;
            }
        }
        return nearest;
    }

private:
    std::vector<SStation> m_stations;
};

// Arguments: the number of legs, and 1 to recompute with the winds, 0 calm
// (which shows what the nearest-station scans cost).
void RecomputeTrip(benchmark::State& state)
{
    const int legCount = static_cast<int>(state.range(0));
    const std::string profilePath =
        (std::filesystem::temp_directory_path() / "qz-trip-bench-profile.ini").string();
    CRegistryProfile profile(profilePath);
    CAircraft aircraft;
    aircraft.SetClimbTAS(90);
    aircraft.SetROC(700);
    aircraft.SetClimbFuelFlow(13);
    aircraft.SetTAS(125);
    aircraft.SetAltitude(8000);
    aircraft.SetFuelFlow(10);
    aircraft.SetDescendTAS(130);
    aircraft.SetROD(500);
    aircraft.SetDescendFuelFlow(8);

    CEntireRouteList trip(profile, nullptr);
    trip.SetAircraft(&aircraft);
    // Legs of four route points each, wandering east across the grid: a stop,
    // two navaids, the next stop.
    double lat = 30;
    double lon = -120;
    CWaypoint* previousStop = nullptr;
    for (int l = 0; l < legCount; ++l) {
        CRouteList* leg = trip.GetLegAt(l);
        if (previousStop) {
            auto* joint = new CWaypoint;
            joint->CopyFrom(*previousStop);
            leg->Add(joint);
        } else {
            leg->Add(new CWaypoint("K0", "start", CChartPoint(lat, lon), CWaypoint::kAirport, 0, 0, 0));
        }
        for (int i = 1; i < 4; ++i) {
            lon += 0.18;
            lat += (l + i) % 2 ? 0.12 : -0.12;
            const int type = i == 3 ? CWaypoint::kAirport : CWaypoint::kVOR;
            leg->Add(new CWaypoint("P" + std::to_string(l * 4 + i), "point", CChartPoint(lat, lon), type, 0, 0, 0));
        }
        leg->SetAltitude(8000, false);
        previousStop = leg->GetPointAt(leg->GetUpperBound());
    }

    const GridWinds winds;
    const IWindsAloftSource* source = state.range(1) ? &winds : nullptr;
    for (auto _ : state) {
        trip.SetWinds(source);
        benchmark::DoNotOptimize(trip.GetTotalDistance());
    }
    state.counters["points"] = trip.GetWaypointCount();
    std::filesystem::remove(profilePath);
}
BENCHMARK(RecomputeTrip)->Args({100, 1})->Args({100, 0})->Unit(benchmark::kMillisecond);

} // namespace
