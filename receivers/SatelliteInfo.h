#pragma once
// One of the twelve satellite slots of a receiver's snapshot.

#include <string>

struct SSatelliteInfo {
    bool used = false;      // part of the position solution
    int prn = 0;            // satellite number; 0 = empty slot
    int elevationDeg = 0;   // above the horizon
    int azimuthDeg = 0;     // true
    int snr = 0;            // dB-Hz; 0 = not tracked
    std::string talker;     // NMEA constellation ("GP", "GL", "GA"...); empty for other sources

    bool operator==(const SSatelliteInfo&) const = default;
};
