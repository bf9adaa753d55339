#pragma once
// A duration in whole seconds: leg times, travel times, timers.

#include "CoreObject.h"

class CCoreTime : public CCoreObject {
public:
    CCoreTime() = default;
    CCoreTime(const CCoreTime& other) = default;
    explicit CCoreTime(int seconds) : m_seconds(seconds) {}

    void SetSeconds(int seconds) { m_seconds = seconds; }

    // The parts of the duration; a negative duration gives non-positive parts.
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;

    CCoreTime& operator=(const CCoreTime& other) = default;
    CCoreTime& operator+=(const CCoreTime& other);
    bool operator==(const CCoreTime& other) const { return m_seconds == other.m_seconds; }
    bool operator!=(const CCoreTime& other) const { return !(*this == other); }

private:
    int m_seconds = 0;
};
