#pragma once
// The vertical speed the instruments show, from the GPS altitude of
// successive fixes: feet per minute between the last two fix times, less
// than 100 ft/min either way read as level, averaged over a few fixes.

#include "Average.h"
#include "CoreTime.h"

class CClimbRate {
public:
    explicit CClimbRate(int fixCount) : m_average(fixCount) {}

    // A fix of the receiver. Without a three-dimensional fix the receiver
    // reports no altitude (zero), which is no reading: it changes nothing.
    // True when the time moved on and a new rate entered the average.
    bool AddFix(const CCoreTime& time, double altitudeFt, bool hasAltitude);

    double GetRate() const { return m_average.GetAverage(); }
    double GetLastAltitude() const { return m_lastAltitudeFt; }

private:
    CAverage m_average;
    CCoreTime m_lastTime;
    double m_lastAltitudeFt = 0;
};
