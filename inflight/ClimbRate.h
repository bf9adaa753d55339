#pragma once
// The vertical speed the instruments show, from the GPS altitude of
// successive fixes: feet per minute between the last two fix times, less
// than 100 ft/min either way read as level, averaged over a few fixes.
// The altimeter also takes the altitude of a fix whose time did not move on
// (a receiver that corrects the altitude of the fix it already sent): the
// next rate is measured from the newest altitude it showed.

#include "Average.h"
#include "CoreTime.h"

class CClimbRate {
public:
    enum class SameTimeFix { Ignored, KeepsAltitude };

    explicit CClimbRate(int fixCount, SameTimeFix sameTime = SameTimeFix::Ignored)
        : m_average(fixCount), m_sameTime(sameTime)
    {
    }

    // A fix of the receiver. Without a three-dimensional fix the receiver
    // reports no altitude (zero), which is no reading: it changes nothing.
    // True when the time moved on and a new rate entered the average; the
    // first fix with an altitude only starts the measure, and a fix at the
    // same time changes at most the altitude the next rate starts from.
    bool AddFix(const CCoreTime& time, double altitudeFt, bool hasAltitude);

    double GetRate() const { return m_average.GetAverage(); }
    double GetLastAltitude() const { return m_lastAltitudeFt; }

private:
    CAverage m_average;
    SameTimeFix m_sameTime;
    CCoreTime m_lastTime;
    double m_lastAltitudeFt = 0;
    bool m_started = false;
};
