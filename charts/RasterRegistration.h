#pragma once
// One registration point of a scanned chart: a full-size scan pixel (y grows
// downward) and the latitude and longitude it shows.

#include "ChartPoint.h"

#include <cstdint>

class CChartFileReader;

class CRasterRegistration {
public:
    CRasterRegistration() = default;
    CRasterRegistration(int x, int y, const CChartPoint& position) : m_x(x), m_y(y), m_position(position) {}

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    // The position with every eastern longitude taken west of -180
    // (170 becomes -190), so that charts across the date line compare in
    // one run of longitudes.
    CChartPoint GetPoint() const;
    // The same rule for any longitude, so that a position given east of
    // the date line meets the registrations in their run.
    static double WesternLongitude(double longitude) { return longitude > 0 ? longitude - 360 : longitude; }
    static CChartPoint InWesternForm(const CChartPoint& position);
    // Back from that run to the pilot's longitudes, -180 to 180 (-185.9
    // becomes 174.1), for a position shown or kept outside the chart.
    static CChartPoint OnEarth(const CChartPoint& position);
    const CChartPoint& GetStoredPoint() const { return m_position; }

    // int32 x, int32 y, float64 latitude, float64 longitude.
    static constexpr std::uint64_t kRecordBytes = 24;
    void ReadBinary(CChartFileReader& reader);

private:
    int m_x = 0;
    int m_y = 0;
    CChartPoint m_position;
};
