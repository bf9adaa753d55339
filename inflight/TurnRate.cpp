#include "TurnRate.h"

#include "FixInterval.h"

bool CTurnRate::AddFix(const CCoreTime& time, double courseDeg)
{
    // The first course has nothing before it to measure a turn from.
    if (!m_started) {
        m_started = true;
        m_lastTime = time;
        m_lastCourseDeg = courseDeg;
        return false;
    }
    if (time == m_lastTime)
        return false;
    double last = m_lastCourseDeg;
    if (courseDeg - last < -180)
        last -= 360;
    else if (last - courseDeg < -180)
        last += 360;
    m_average.Add((courseDeg - last) / SecondsBetweenFixes(m_lastTime, time));
    m_lastTime = time;
    m_lastCourseDeg = courseDeg;
    return true;
}
