/*
 * Add stores stations by value in a vector, and a lookup compares their great-circle distances and
 * returns a pointer into that vector. Add all stations before the first lookup, since a later Add
 * may move them.
 */
#pragma once
// Winds aloft for tests: stations at chosen places, each with one wind at
// every altitude; a point takes the nearest station.

#include "GreatCircle.h"
#include "WindsAloftSource.h"

#include <vector>

class FakeWinds : public IWindsAloftSource {
public:
    struct SStation : IWindsAloftStation {
        CChartPoint position;
        int direction = 0;
        int speedKt = 0;
        void GetWindAtAltitude(double, int& d, int& s) const override
        {
            d = direction;
            s = speedKt;
        }
    };

    void Add(double lat, double lon, int direction, int speedKt)
    {
        SStation station;
        station.position = CChartPoint(lat, lon);
        station.direction = direction;
        station.speedKt = speedKt;
        m_stations.push_back(station);
    }

    const IWindsAloftStation* FindNearestWinds(const CChartPoint& point) const override
    {
        // Stays null when no station was added. The strict comparison below keeps the station
        // added first when two are equally far.
        const SStation* nearest = nullptr;
        double best = 1e9;
        for (const SStation& station : m_stations) {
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
