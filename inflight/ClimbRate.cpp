#include "ClimbRate.h"

#include "FixInterval.h"

namespace {

// Rates smaller than this either way are the altitude's jitter.
constexpr double kLevelBandFpm = 100;

}  // namespace

bool CClimbRate::AddFix(const CCoreTime& time, double altitudeFt, bool hasAltitude)
{
    if (!hasAltitude)
        return false;
    // The first reading has nothing before it to measure a rate from.
    if (!m_started) {
        m_started = true;
        m_lastTime = time;
        m_lastAltitudeFt = altitudeFt;
        return false;
    }
    if (time == m_lastTime) {
        if (m_sameTime == SameTimeFix::KeepsAltitude)
            m_lastAltitudeFt = altitudeFt;
        return false;
    }
    double rate = (altitudeFt - m_lastAltitudeFt) / (SecondsBetweenFixes(m_lastTime, time) / 60.0);
    if (rate > -kLevelBandFpm && rate < kLevelBandFpm)
        rate = 0;
    m_average.Add(rate);
    m_lastTime = time;
    m_lastAltitudeFt = altitudeFt;
    return true;
}
