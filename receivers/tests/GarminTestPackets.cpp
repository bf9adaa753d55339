/*
 * Builds the byte records that the receiver tests let their fake devices send. Each builder
 * appends its fields through Put in wire order, without padding, and returns the bare data; Framed
 * then wraps that data for the serial line, and Join strings several runs together.
 */
#include "GarminTestPackets.h"

#include "GarminSerialPacket.h"

#include <bit>
#include <cmath>

namespace GarminTestPackets {

namespace {

constexpr double kRadiansPerDegree = M_PI / 180;

// Appends the value's own bits, lowest byte first: uint16_t 2004 (0x07D4) becomes D4 07. The
// argument's type sets the width, so a changed field type or literal suffix moves every later
// field of the record.
template <typename T>
void Put(Bytes& bytes, T value)
{
    using U = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                 std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                                    std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
    const U raw = std::bit_cast<U>(value);
    for (unsigned i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
}

} // namespace

Bytes ProductData(std::uint16_t productId, std::int16_t version, const std::string& description)
{
    Bytes bytes;
    Put(bytes, productId);
    Put(bytes, version);
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.push_back(0);
    return bytes;
}

Bytes ProtocolArray(const std::vector<SGarminProtocolEntry>& entries)
{
    Bytes bytes;
    for (const SGarminProtocolEntry& entry : entries) {
        Put(bytes, entry.tag);
        Put(bytes, entry.number);
    }
    return bytes;
}

Bytes Pvt(const SPvt& pvt)
{
    Bytes bytes;
    // The fields add up to 64 bytes. The literals need their f: as doubles they would take 8 bytes
    // each instead of 4.
    Put(bytes, pvt.altitudeM);
    Put(bytes, 3.0f);
    Put(bytes, 2.0f);
    Put(bytes, 2.5f);
    Put(bytes, pvt.fix);
    Put(bytes, pvt.towSeconds);
    Put(bytes, pvt.latitudeDeg * kRadiansPerDegree);
    Put(bytes, pvt.longitudeDeg * kRadiansPerDegree);
    Put(bytes, pvt.eastMps);
    Put(bytes, pvt.northMps);
    Put(bytes, 0.0f);
    Put(bytes, pvt.mslHeightM);
    Put(bytes, pvt.leapSeconds);
    Put(bytes, std::int32_t{9000});
    return bytes;
}

Bytes Satellites(const std::vector<SSatellite>& satellites)
{
    Bytes bytes;
    // Twelve slots of 7 bytes make 84, however many satellites are given; those past the twelfth
    // are left out.
    for (size_t slot = 0; slot < 12; ++slot) {
        const SSatellite s = slot < satellites.size() ? satellites[slot] : SSatellite{};
        Put(bytes, s.prn);
        Put(bytes, s.snr);
        Put(bytes, s.elevationDeg);
        Put(bytes, s.azimuthDeg);
        Put(bytes, s.status);
    }
    return bytes;
}

Bytes DateTime(int hour, int minute, int second)
{
    Bytes bytes;
    Put(bytes, std::uint8_t{6});
    Put(bytes, std::uint8_t{15});
    Put(bytes, std::uint16_t{2004});
    // The hour takes two bytes, the minute and second one each, so the record has 8.
    Put(bytes, static_cast<std::uint16_t>(hour));
    Put(bytes, static_cast<std::uint8_t>(minute));
    Put(bytes, static_cast<std::uint8_t>(second));
    return bytes;
}

Bytes Position(double latitudeDeg, double longitudeDeg)
{
    Bytes bytes;
    // Angles travel as radians. Nothing is checked here, so tests can send NaN or 95 degrees.
    Put(bytes, latitudeDeg * kRadiansPerDegree);
    Put(bytes, longitudeDeg * kRadiansPerDegree);
    return bytes;
}

Bytes Framed(int id, const Bytes& data)
{
    // A named local keeps the packet alive while its bytes are copied out.
    const CGarminSerialPacket framed(CGarminDataPacket(id, data.data(), static_cast<int>(data.size())));
    return Bytes(framed.GetBytes(), framed.GetBytes() + framed.GetByteCount());
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace GarminTestPackets
