#pragma once
// The turn coordinator's rate of turn from the GPS course of successive
// fixes, in degrees per second (positive to the right), averaged over a few
// fixes; a turn through north counts the short way round.

#include "Average.h"
#include "CoreTime.h"

class CTurnRate {
public:
    explicit CTurnRate(int fixCount) : m_average(fixCount) {}

    // A fix's true course; true when the time moved on and a new rate
    // entered the average. The first course only starts the measure.
    bool AddFix(const CCoreTime& time, double courseDeg);

    double GetRate() const { return m_average.GetAverage(); }

private:
    CAverage m_average;
    CCoreTime m_lastTime;
    double m_lastCourseDeg = 0;
    bool m_started = false;
};
