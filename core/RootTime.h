#pragma once
// A calendar date and time held field by field, second to year. The fields
// hold whatever the source gave: UTC from the clock, local time for a data
// cycle. Nothing checks the fields on construction.

#include "CoreObject.h"

#include <ctime>
#include <functional>
#include <string>

// Where "now" comes from: seconds since the epoch. The program uses the
// system clock; tests hand in a fixed one.
using ClockSource = std::function<std::time_t()>;
std::time_t SystemClockNow();

class CRootTime : public CCoreObject {
public:
    CRootTime() = default;
    CRootTime(const CRootTime& other) = default;
    CRootTime(int year, int month, int day, int hour, int minute, int second);
    // "year:month:day" or "year:month:day:hour:minute:second"; any other
    // shape leaves the fields it cannot fill at 0.
    explicit CRootTime(const std::string& stamp);
    // A 28-day navigation data cycle YYYYCC: the cycle's first day, local time.
    explicit CRootTime(int dataCycle);

    int GetSecond() const { return m_second; }
    int GetMinute() const { return m_minute; }
    int GetHour() const { return m_hour; }
    int GetDay() const { return m_day; }
    int GetMonth() const { return m_month; }
    int GetYear() const { return m_year; }
    bool IsValid() const { return m_valid != 0; }

    // The clock's time in UTC.
    void SetToNow(const ClockSource& clock = SystemClockNow);
    // That moment in UTC.
    void SetFromTime(std::time_t time);

    CRootTime& operator=(const CRootTime& other) = default;
    // Field-wise arithmetic with carries into the next field up; the usual
    // right-hand side is a span such as (0, 0, days, 0, 0, 0).
    CRootTime& operator+=(const CRootTime& other);
    CRootTime& operator-=(const CRootTime& other);

    bool IsLater(const CRootTime& other) const;
    bool IsLaterOrEqual(const CRootTime& other) const;
    bool IsEqual(const CRootTime& other) const;

    std::string FormatUTC() const;
    std::string FormatTime() const;
    std::string FormatTime12() const;
    std::string FormatDate() const;
    // With time == 1 the stamp carries the time of day; either form reads
    // back through the stamp constructor.
    std::string FormatStamp(int time) const;
    std::string FormatLongDate() const;

private:
    void SetFromTm(const std::tm& fields);
    void Combine(const CRootTime& other, int sign);

    int m_second = 0;
    int m_minute = 0;
    int m_hour = 0;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
    int m_valid = 1;
};

bool operator>(const CRootTime& a, const CRootTime& b);
bool operator>=(const CRootTime& a, const CRootTime& b);
bool operator<(const CRootTime& a, const CRootTime& b);
bool operator==(const CRootTime& a, const CRootTime& b);
bool operator!=(const CRootTime& a, const CRootTime& b);
