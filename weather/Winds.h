#pragma once
// One reporting station of one winds-and-temperatures-aloft forecast: wind
// and temperature at the eleven forecast levels from 3000 to 53000 ft. The
// navigation log, the wind layer and the winds dialog ask it for the wind at
// any altitude, interpolated between the levels around it.

#include "ChartPoint.h"
#include "CoreObject.h"
#include "WindsAloftSource.h"

#include <string>
#include <string_view>

class CWinds : public CCoreObject, public IWindsAloftStation {
public:
    static constexpr int kLevelCount = 11;
    static constexpr int kLevelFt[kLevelCount] = {3000,  6000,  9000,  12000, 18000, 24000,
                                                  30000, 34000, 39000, 45000, 53000};
    // A temperature the forecast does not give.
    static constexpr int kNoTemperature = -999;

    // One level. All zero until a forecast row fills it; a level the
    // forecast leaves blank (below the station's ground) keeps forecast false.
    struct SLevel {
        int direction = 0;    // degrees true, a multiple of 10
        int speedKt = 0;
        int temperature = 0;  // degrees Celsius
        bool forecast = false; // a wind was given, calm included
    };

    CWinds() = default;

    // Keeps the station text and finds its position among the installed
    // airports, then the VORs; (0, 0) when it is in neither.
    void SetStation(const std::string& station);
    // Fills the levels the table header names from one forecast row. A header
    // of no known table leaves the station unchanged.
    void DecodeRow(const std::string& row, const std::string& header);
    // One column group: "ddss" with an optional temperature, "9900" for light
    // and variable, a direction above 49 tens for speeds of 100 kt or more.
    static SLevel DecodeGroup(std::string_view group);
    // The wind at the altitude, as vectors between the forecast levels around
    // it; below the lowest forecast level its wind, from the highest one up
    // its wind. A level left blank is passed over, not taken for a calm; a
    // station with no forecast level is calm.
    void GetWindAtAltitude(double altitudeFt, int& direction, int& speedKt) const override;
    // Mixes the lower wind (d1, s1) with weight w and the upper (d2, s2) with
    // 1 - w as vectors; the direction is 0 to 359.
    static void InterpolateWind(double w, int d1, int s1, int d2, int s2, int& direction, int& speedKt);

    const std::string& GetStation() const { return m_strStation; }
    const CChartPoint& GetPosition() const { return m_position; }
    const SLevel& GetLevel(int index) const { return m_levels[index]; }

private:
    std::string m_strStation;
    CChartPoint m_position;
    SLevel m_levels[kLevelCount];
};
