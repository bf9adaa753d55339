#pragma once
// Records of the Garmin packet protocols as a device sends them, for the
// engine and receiver tests.

#include "GarminA001.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace GarminTestPackets {

using Bytes = std::vector<std::uint8_t>;

struct SPvt {
    float altitudeM = 0;
    std::int16_t fix = 3;
    double towSeconds = 0;
    double latitudeDeg = 0;
    double longitudeDeg = 0;
    float eastMps = 0;
    float northMps = 0;
    float mslHeightM = 0;
    std::int16_t leapSeconds = 0;
};

struct SSatellite {
    std::uint8_t prn = 255;
    std::uint16_t snr = 0;
    std::uint8_t elevationDeg = 0;
    std::uint16_t azimuthDeg = 0;
    std::uint8_t status = 0;
};

Bytes ProductData(std::uint16_t productId, std::int16_t version, const std::string& description);
Bytes ProtocolArray(const std::vector<SGarminProtocolEntry>& entries);
Bytes Pvt(const SPvt& pvt);
// Twelve records; slots not given hold no satellite.
Bytes Satellites(const std::vector<SSatellite>& satellites);
Bytes DateTime(int hour, int minute, int second);
Bytes Position(double latitudeDeg, double longitudeDeg);

// The packet as the serial line carries it: framed, its 0x10 bytes doubled.
Bytes Framed(int id, const Bytes& data);
// The byte runs one after the other, as one read may bring them.
Bytes Join(std::initializer_list<Bytes> parts);

} // namespace GarminTestPackets
