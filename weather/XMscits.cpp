#include "XMscits.h"

#include "Distance.h"
#include "GreatCircle.h"
#include "XMBytes.h"

#include <cmath>

namespace {

constexpr double kDegreesLatitudePerKm = 0.008983060104577193;

int SignedByte(std::uint8_t byte)
{
    return std::int8_t(byte);
}

} // namespace

CXMscits::CXMscits(const std::uint8_t* record, double referenceLatitude, double referenceLongitude)
{
    m_value1 = SignedByte(record[0]);
    m_id.assign(reinterpret_cast<const char*>(record + 1), 3);
    m_value2 = SignedByte(record[4]);
    m_value3 = SignedByte(record[5]);
    m_value4 = SignedByte(record[6]) * 4.0;
    m_value5 = SignedByte(record[7]) * 4.0;
    m_tenths1 = (record[8] >> 4) / 10.0;
    m_tenths2 = (record[8] & 0x0F) / 10.0;
    m_value6 = SignedByte(record[9]) / 4.0;
    m_bearingDeg = GetInt16(record + 10) / 100.0;
    m_rangeNm = (record[12] | (record[13] << 8) | (record[14] << 16)) / 100.0;
    m_value7 = GetInt16(record + 15) / 100.0;
    m_value8 = SignedByte(record[17]);
    m_value9 = SignedByte(record[18]) / 10.0;
    m_value10 = SignedByte(record[19]);
    m_value11 = SignedByte(record[20]) / 4.0;
    m_value12 = SignedByte(record[21]) / 4.0;

    // A flat-earth offset: cells lie within a radar's reach of the reference.
    const double rangeKm = CDistance(m_rangeNm, CDistance::NauticalMiles).GetValue(CDistance::Kilometres);
    const double degrees = rangeKm * kDegreesLatitudePerKm;
    const double bearing = DegToRad(m_bearingDeg);
    m_position.SetLatLon(referenceLatitude + std::cos(bearing) * degrees,
                         referenceLongitude + std::sin(bearing) * degrees / std::cos(DegToRad(referenceLatitude)));
}
