#pragma once
// One recorded GPS fix of the track log, and its line in a track file.

#include "ChartPoint.h"
#include "CoreObject.h"
#include "CoreTime.h"
#include "Course.h"
#include "Elevation.h"
#include "Speed.h"

#include <string>

class CTrack : public CCoreObject {
public:
    CTrack() = default;
    CTrack(const CCoreTime& time, const CChartPoint& position, const CCourse& course, const CSpeed& speed,
           const CElevation& altitude);

    // Same position (exactly), course, speed and altitude; the time is not compared.
    bool IsSame(const CTrack& other) const;

    const CCoreTime& GetTime() const { return m_time; }
    CChartPoint GetPosition() const { return m_position; }
    const CCourse& GetCourse() const { return m_course; }
    const CSpeed& GetSpeed() const { return m_speed; }
    const CElevation& GetAltitude() const { return m_altitude; }

    // "hh mm ss lat lon course speed altitude" fields separated by single
    // blanks. False when there are fewer than three; later fields that are
    // missing keep their defaults.
    bool ParseLine(const std::string& line);
    // The fix's file line, ending with "\n".
    std::string FormatLine() const;

private:
    CCoreTime m_time;          // receiver time of day, seconds
    CChartPoint m_position;
    CCourse m_course;          // degrees true
    CSpeed m_speed;            // knots
    CElevation m_altitude;     // feet
};
