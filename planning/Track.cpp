#include "Track.h"

#include "NumericScope.h"
#include "Token.h"

#include <algorithm>
#include <climits>
#include <cstdio>

CTrack::CTrack(const CCoreTime& time, const CChartPoint& position, const CCourse& course, const CSpeed& speed,
               const CElevation& altitude)
    : m_time(time), m_position(position), m_course(course), m_speed(speed), m_altitude(altitude)
{
}

bool CTrack::IsSame(const CTrack& other) const
{
    return m_position == other.m_position && m_course == other.m_course && m_speed == other.m_speed &&
           m_altitude == other.m_altitude;
}

bool CTrack::ParseLine(const std::string& line)
{
    const CTokenList fields(line, ' ');
    const int count = fields.GetSize();
    if (count < 3)
        return false;
    // Summed as reals so that absurd numbers in a damaged line cannot overflow.
    const double seconds = static_cast<double>(fields.GetTokenLong(0)) * 3600 +
                           static_cast<double>(fields.GetTokenLong(1)) * 60 + static_cast<double>(fields.GetTokenLong(2));
    m_time.SetSeconds(static_cast<int>(std::clamp(seconds, double(INT_MIN), double(INT_MAX))));
    if (count > 4)
        m_position.SetLatLon(fields.GetTokenDouble(3), fields.GetTokenDouble(4));
    if (count > 5)
        m_course = CCourse(fields.GetTokenDouble(5), 0, CCourse::TrueCourse);
    if (count > 6)
        m_speed = CSpeed(fields.GetTokenDouble(6), CSpeed::Knots);
    if (count > 7)
        m_altitude = CElevation(fields.GetTokenDouble(7), CElevation::Feet);
    return true;
}

std::string CTrack::FormatLine() const
{
    const auto format = [this](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, "%02d %02d %02d %02f %03f %03.2f %03.2f %05.0f\n", m_time.GetHours(),
                             m_time.GetMinutes(), m_time.GetSeconds(), m_position.GetLatitude(),
                             m_position.GetLongitude(), m_course.GetValue(CCourse::TrueCourse),
                             m_speed.GetValue(CSpeed::Knots), m_altitude.GetValue(CElevation::Feet));
    };
    const CNumericScope cLocale;
    // Sized first: a real read from a damaged file may print hundreds of digits.
    std::string line(static_cast<std::size_t>(format(nullptr, 0)), '\0');
    format(line.data(), line.size() + 1);
    return line;
}
