#pragma once
// A duration in whole seconds: leg times, travel times, timers. A receiver's
// fix time also keeps the milliseconds that fast receivers report.

#include "CoreObject.h"

constexpr int kSecondsPerDay = 24 * 3600;

class CCoreTime : public CCoreObject {
public:
    CCoreTime() = default;
    CCoreTime(const CCoreTime& other) = default;
    explicit CCoreTime(int seconds, int milliseconds = 0) : m_seconds(seconds), m_milliseconds(milliseconds) {}

    void SetSeconds(int seconds) { m_seconds = seconds; }

    // The parts of the duration; a negative duration gives non-positive parts.
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;
    int GetMilliseconds() const { return m_milliseconds; }

    CCoreTime& operator=(const CCoreTime& other) = default;
    CCoreTime& operator+=(const CCoreTime& other);
    bool operator==(const CCoreTime& other) const
    {
        return m_seconds == other.m_seconds && m_milliseconds == other.m_milliseconds;
    }
    bool operator!=(const CCoreTime& other) const { return !(*this == other); }

private:
    int m_seconds = 0;
    int m_milliseconds = 0;
};
