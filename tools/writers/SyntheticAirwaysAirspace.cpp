#include "SyntheticAirwaysAirspace.h"

#include "AirspaceFileWriter.h"
#include "AirwayFileWriter.h"
#include "GreatCircle.h"
#include "ObstacleFileWriter.h"
#include "SyntheticNavSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

namespace {

// Uniform draws over the standard's fully specified engine, so that no
// library's distributions change the files.
class CDraw {
public:
    explicit CDraw(std::uint64_t seed) : m_engine(seed) {}
    double Uniform(double low = 0, double high = 1) { return low + (high - low) * double(m_engine() >> 11) * 0x1.0p-53; }
    int Below(int n) { return static_cast<int>(m_engine() % std::uint64_t(n)); }
    double Normal()
    {
        const double u = 1.0 - Uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * Uniform());
    }

private:
    std::mt19937_64 m_engine;
};

struct SPoint {
    double lat;
    double lon;
    bool vor;
    bool high;   // a VOR of the high class
};

std::vector<SPoint> Points(const SCsvTable& table, bool vors)
{
    const int lat = table.Column("lat"), lon = table.Column("lon"), cls = table.Column("class");
    std::vector<SPoint> points;
    for (const auto& row : table.rows)
        points.push_back({std::atof(row[size_t(lat)].c_str()), std::atof(row[size_t(lon)].c_str()), vors,
                          vors && cls >= 0 && (std::atoi(row[size_t(cls)].c_str()) & 1) != 0});
    return points;
}

// Flat distances in nautical miles, good enough to choose neighbours.
double FlatNm(const SPoint& a, const SPoint& b)
{
    const double dLat = (a.lat - b.lat) * 60, dLon = (a.lon - b.lon) * 60 * std::cos(DegToRad((a.lat + b.lat) / 2));
    return std::hypot(dLat, dLon);
}

// Fixes by one-degree cell, for the search along a leg.
class CFixGrid {
public:
    explicit CFixGrid(const std::vector<SPoint>& fixes)
    {
        for (size_t i = 0; i < fixes.size(); ++i)
            m_cells[Cell(fixes[i].lat, fixes[i].lon)].push_back(int(i));
    }
    template <typename Visit>
    void Around(double south, double north, double west, double east, const Visit& visit) const
    {
        for (int la = int(std::floor(south)); la <= int(std::floor(north)); ++la)
            for (int lo = int(std::floor(west)); lo <= int(std::floor(east)); ++lo)
                if (const auto cell = m_cells.find({la, lo}); cell != m_cells.end())
                    for (int i : cell->second)
                        visit(i);
    }

private:
    static std::pair<int, int> Cell(double lat, double lon) { return {int(std::floor(lat)), int(std::floor(lon))}; }
    std::map<std::pair<int, int>, std::vector<int>> m_cells;
};

struct SLeg {
    int from;   // VOR numbers
    int to;
    bool high;
};

// Each VOR to its nearest neighbours of the class within reach, each pair once.
std::vector<SLeg> Legs(const std::vector<SPoint>& vors, bool high, size_t perVor, double reachNm)
{
    std::set<std::pair<int, int>> pairs;
    for (size_t a = 0; a < vors.size(); ++a) {
        if (high && !vors[a].high)
            continue;
        std::vector<std::pair<double, int>> near;
        for (size_t b = 0; b < vors.size(); ++b)
            if (b != a && (!high || vors[b].high))
                if (const double d = FlatNm(vors[a], vors[b]); d < reachNm)
                    near.push_back({d, int(b)});
        std::sort(near.begin(), near.end());
        for (size_t k = 0; k < std::min(perVor, near.size()); ++k)
            pairs.insert(std::minmax(int(a), near[k].second));
    }
    std::vector<SLeg> legs;
    for (const auto& [a, b] : pairs)
        legs.push_back({a, b, high});
    return legs;
}

// Legs chained into airways: from each leg not yet named, on through the leg
// at the far VOR that turns least (under 45 degrees), numbering the airways of
// each class from 1.
std::vector<std::string> Names(const std::vector<SLeg>& legs, const std::vector<SPoint>& vors)
{
    std::map<int, std::vector<int>> atVor;
    for (size_t l = 0; l < legs.size(); ++l) {
        atVor[legs[l].from].push_back(int(l));
        atVor[legs[l].to].push_back(int(l));
    }
    const auto course = [&](int a, int b) {
        double distance = 0;
        return GreatCircleCourse(CChartPoint(vors[size_t(a)].lat, vors[size_t(a)].lon),
                                 CChartPoint(vors[size_t(b)].lat, vors[size_t(b)].lon), distance);
    };
    std::vector<std::string> names(legs.size());
    int low = 0, high = 0;
    for (size_t start = 0; start < legs.size(); ++start) {
        if (!names[start].empty())
            continue;
        char name[8];
        const bool isHigh = legs[start].high;
        std::snprintf(name, sizeof name, "%c%03d", isHigh ? 'J' : 'V', 1 + (isHigh ? high++ : low++) % 999);
        int leg = int(start), at = legs[start].to, from = legs[start].from;
        while (leg >= 0) {
            names[size_t(leg)] = name;
            const double heading = course(from, at);
            int next = -1;
            double best = 45;
            for (int candidate : atVor[at]) {
                const SLeg& c = legs[size_t(candidate)];
                if (!names[size_t(candidate)].empty() || c.high != isHigh)
                    continue;
                const int far = c.from == at ? c.to : c.from;
                const double turn = std::fabs(std::remainder(course(at, far) - heading, 360.0));
                if (turn < best) {
                    best = turn;
                    next = candidate;
                }
            }
            if (next >= 0) {
                from = at;
                at = legs[size_t(next)].from == at ? legs[size_t(next)].to : legs[size_t(next)].from;
            }
            leg = next;
        }
    }
    return names;
}

// How far from a low leg's line a fix may lie to join it; the nearest are
// taken first, as many as the asked size needs.
constexpr double kNearLegNm = 10;

struct SOnLeg {
    double crossNm;
    double alongNm;
    int leg;
    int fix;
};

// The fixes near a low leg's line, between its ends.
std::vector<SOnLeg> FixesNearLegs(const std::vector<SLeg>& legs, const std::vector<SPoint>& vors,
                                  const std::vector<SPoint>& fixes)
{
    const CFixGrid grid(fixes);
    std::vector<SOnLeg> near;
    for (size_t l = 0; l < legs.size(); ++l) {
        const SPoint& a = vors[size_t(legs[l].from)];
        const SPoint& b = vors[size_t(legs[l].to)];
        const double scale = std::cos(DegToRad((a.lat + b.lat) / 2));
        const double bx = (b.lon - a.lon) * 60 * scale, by = (b.lat - a.lat) * 60, length = std::hypot(bx, by);
        if (length <= 0)
            continue;
        const double margin = kNearLegNm / 60 / scale;
        grid.Around(std::min(a.lat, b.lat) - margin, std::max(a.lat, b.lat) + margin, std::min(a.lon, b.lon) - margin,
                    std::max(a.lon, b.lon) + margin, [&](int f) {
                        const double fx = (fixes[size_t(f)].lon - a.lon) * 60 * scale;
                        const double fy = (fixes[size_t(f)].lat - a.lat) * 60;
                        const double along = (fx * bx + fy * by) / length;
                        const double cross = std::fabs(fx * by - fy * bx) / length;
                        if (cross < kNearLegNm && along > 1 && along < length - 1)
                            near.push_back({cross, along, int(l), f});
                    });
    }
    return near;
}

std::vector<SAirwaySegmentSource> Airways(const SSyntheticNavTables& tables, int targetEnds, CDraw& draw)
{
    const std::vector<SPoint> vors = Points(tables.vors, true), fixes = Points(tables.fixes, false);
    std::vector<SLeg> legs = Legs(vors, false, 3, 150);
    const std::vector<SLeg> high = Legs(vors, true, 2, 300);
    const size_t lowLegs = legs.size();
    legs.insert(legs.end(), high.begin(), high.end());
    const std::vector<std::string> names = Names(legs, vors);

    // As many fixes on the low legs, nearest their lines first, as bring the
    // segments to the target: each fix on a leg adds one.
    std::vector<SOnLeg> near = FixesNearLegs(std::vector<SLeg>(legs.begin(), legs.begin() + long(lowLegs)), vors, fixes);
    std::stable_sort(near.begin(), near.end(), [](const SOnLeg& a, const SOnLeg& b) { return a.crossNm < b.crossNm; });
    const long wanted = std::max(0L, long(targetEnds / 2) - long(legs.size()));
    near.resize(size_t(std::min(wanted, long(near.size()))));
    std::stable_sort(near.begin(), near.end(), [](const SOnLeg& a, const SOnLeg& b) {
        return a.leg != b.leg ? a.leg < b.leg : a.alongNm < b.alongNm;
    });

    std::vector<SAirwaySegmentSource> segments;
    auto fix = near.begin();
    for (size_t l = 0; l < legs.size(); ++l) {
        std::vector<SPoint> chain{vors[size_t(legs[l].from)]};
        for (; fix != near.end() && fix->leg == int(l); ++fix)
            chain.push_back(fixes[size_t(fix->fix)]);
        chain.push_back(vors[size_t(legs[l].to)]);
        for (size_t p = 1; p < chain.size(); ++p)
            segments.push_back({names[l], legs[l].high ? 2 : 1, chain[p - 1].lat, chain[p - 1].lon, chain[p].lat,
                                chain[p].lon, chain[p - 1].vor ? 1 : 0, chain[p].vor ? 1 : 0,
                                legs[l].high ? 18000 : 2000 + 500 * draw.Below(25)});
    }
    return segments;
}

std::vector<SObstacleSource> Obstacles(const std::vector<SPoint>& airports, int count, CDraw& draw)
{
    std::vector<SObstacleSource> obstacles;
    for (int i = 0; i < count && !airports.empty(); ++i) {
        const SPoint& near = airports[size_t(draw.Below(int(airports.size())))];
        const int height = 50 + draw.Below(1950), ground = draw.Below(near.lon < -104 ? 7000 : 1500);
        obstacles.push_back({near.lat + draw.Normal() * 0.3, near.lon + draw.Normal() * 0.3, ground + height, height});
    }
    return obstacles;
}

std::vector<std::pair<double, double>> Ring(const SPoint& centre, int sides, double radiusNm, CDraw* wobble)
{
    std::vector<std::pair<double, double>> ring;
    for (int i = 0; i <= sides; ++i) {
        const double r = wobble && i < sides ? radiusNm * wobble->Uniform(0.7, 1.0) : radiusNm;
        const CChartPoint p = GreatCircleDestination(CChartPoint(centre.lat, centre.lon), 360.0 * (i % sides) / sides, r);
        ring.emplace_back(p.GetLatitude(), p.GetLongitude());
    }
    ring.back() = ring.front();
    return ring;
}

std::vector<SAirspaceSource> SpecialUse(const std::vector<SPoint>& fixes, int count, CDraw& draw)
{
    std::vector<SAirspaceSource> areas;
    for (int a = 0; a < count && !fixes.empty(); ++a) {
        const SPoint& centre = fixes[size_t(draw.Below(int(fixes.size())))];
        const int type = 1 + draw.Below(7);
        areas.push_back({type, "AREA " + std::to_string(a), 0, 1000 * (5 + draw.Below(40)), "MSL",
                         Ring(centre, 8 + draw.Below(393), 5 + draw.Below(56), &draw)});
    }
    return areas;
}

std::vector<SAirspaceSource> Terminal(const std::vector<SPoint>& airports, int count, CDraw& draw)
{
    std::vector<SAirspaceSource> areas;
    for (int a = 0; a < count && !airports.empty(); ++a) {
        const SPoint& centre = airports[size_t(draw.Below(int(airports.size())))];
        const int roll = draw.Below(100);
        const int type = roll < 2 ? 2 : roll < 12 ? 3 : roll < 60 ? 4 : 5;
        const double radiusNm = type == 2 ? 20 : type == 3 ? 10 : type == 4 ? 4.4 : 6;
        areas.push_back({type, "TERMINAL " + std::to_string(a), type == 5 ? 700 : 0, type == 2 ? 10000 : 4000, "MSL",
                         Ring(centre, 72, radiusNm, nullptr)});
    }
    return areas;
}

} // namespace

SSyntheticLayoutFiles MakeSyntheticLayoutFiles(const SSyntheticNavTables& tables,
                                               const SSyntheticLayoutCounts& counts, std::int32_t cycle,
                                               std::uint64_t seed)
{
    CDraw draw(seed ^ 0x5A17A5E5ULL);
    const std::vector<SPoint> airports = Points(tables.airports, false), fixes = Points(tables.fixes, false);
    SSyntheticLayoutFiles files;
    files.airways = AirwayFileBytes(0, cycle, Airways(tables, counts.airwayEnds, draw));
    files.obstacles = ObstacleFileBytes(0, cycle, Obstacles(airports, counts.obstacles, draw));
    files.specialUse = AirspaceFileBytes(0, cycle, SpecialUse(fixes, counts.specialUse, draw), EAirspacePoints::Degrees);
    files.terminal =
        AirspaceFileBytes(0, cycle, Terminal(airports, counts.terminal, draw), EAirspacePoints::MicroDegrees);
    return files;
}
