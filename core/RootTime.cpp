#include "RootTime.h"

#include "Token.h"
#include "ValueText.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

// Every year divisible by four is a leap year; data dates never reach 2100.
bool IsLeapYear(long long year)
{
    return year % 4 == 0;
}

long long DaysInMonth(long long month, long long year)
{
    switch (month) {
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// Leaves value in 0 .. base - 1 and returns what it carried into the next field.
long long Carry(long long& value, long long base)
{
    long long carried = value / base;
    value %= base;
    if (value < 0) {
        value += base;
        --carried;
    }
    return carried;
}

// Four years hold exactly one 29 February wherever they start.
constexpr long long DaysPerFourYears = 4 * 365 + 1;

const char* const MonthNames[12] = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

} // namespace

std::time_t SystemClockNow()
{
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

CRootTime::CRootTime(int year, int month, int day, int hour, int minute, int second)
    : m_second(second), m_minute(minute), m_hour(hour), m_day(day), m_month(month), m_year(year)
{
}

CRootTime::CRootTime(const std::string& stamp)
{
    const CTokenList tokens(stamp, ':');
    const int count = tokens.GetSize();
    if (count == 3 || count == 6) {
        m_year = static_cast<int>(tokens.GetTokenLong(0));
        m_month = static_cast<int>(tokens.GetTokenLong(1));
        m_day = static_cast<int>(tokens.GetTokenLong(2));
    }
    if (count == 6) {
        m_hour = static_cast<int>(tokens.GetTokenLong(3));
        m_minute = static_cast<int>(tokens.GetTokenLong(4));
        m_second = static_cast<int>(tokens.GetTokenLong(5));
    }
}

CRootTime::CRootTime(int dataCycle)
{
    const std::string digits = std::to_string(dataCycle);
    const long year = std::atol(digits.substr(0, 4).c_str());
    const long cycle = std::atol(digits.substr(digits.size() - std::min<size_t>(2, digits.size())).c_str());

    // The series of 28-day cycles counts from the first cycle of May 2004;
    // the steps are elapsed time, so a daylight-saving change moves the hour.
    std::tm base{};
    base.tm_year = 2004 - 1900;
    base.tm_mon = 4;
    base.tm_mday = 13;
    base.tm_hour = 9;
    base.tm_min = 1;
    base.tm_isdst = -1;
    std::time_t when = std::mktime(&base);
    constexpr std::time_t step = 28 * 86400;
    std::tm local{};
    while (localtime_r(&when, &local) && local.tm_year + 1900L < year)
        when += step;
    if (cycle > 1)
        when += (cycle - 1) * step;
    if (localtime_r(&when, &local))
        SetFromTm(local);
}

void CRootTime::SetToNow(const ClockSource& clock)
{
    SetFromTime(clock());
}

void CRootTime::SetFromTime(std::time_t time)
{
    std::tm utc{};
    if (gmtime_r(&time, &utc))
        SetFromTm(utc);
    else
        *this = CRootTime();
}

void CRootTime::SetFromTm(const std::tm& fields)
{
    m_second = fields.tm_sec;
    m_minute = fields.tm_min;
    m_hour = fields.tm_hour;
    m_day = fields.tm_mday;
    m_month = fields.tm_mon + 1;
    m_year = fields.tm_year + 1900;
}

CRootTime& CRootTime::operator+=(const CRootTime& other)
{
    Combine(other, 1);
    return *this;
}

CRootTime& CRootTime::operator-=(const CRootTime& other)
{
    Combine(other, -1);
    if (m_year < 0 && m_month == 12) {
        m_month = 0;
        m_year = 0;
    }
    return *this;
}

// Seconds, minutes and hours carry into the field above; the day is settled
// against this time's own month (a span of days may cross several months and
// years) before the months and years are combined.
void CRootTime::Combine(const CRootTime& other, int sign)
{
    long long second = m_second + sign * static_cast<long long>(other.m_second);
    long long minute = m_minute + sign * static_cast<long long>(other.m_minute) + Carry(second, 60);
    long long hour = m_hour + sign * static_cast<long long>(other.m_hour) + Carry(minute, 60);
    long long day = m_day + sign * static_cast<long long>(other.m_day) + Carry(hour, 24);

    long long monthIndex = m_month - 1LL;
    long long year = m_year + Carry(monthIndex, 12);
    if (day < 1 || day > DaysPerFourYears) {
        long long offset = day - 1;
        year += 4 * Carry(offset, DaysPerFourYears);
        day = offset + 1;
    }
    while (day > DaysInMonth(monthIndex + 1, year)) {
        day -= DaysInMonth(monthIndex + 1, year);
        if (++monthIndex == 12) {
            monthIndex = 0;
            ++year;
        }
    }

    monthIndex += sign * static_cast<long long>(other.m_month);
    year += Carry(monthIndex, 12) + sign * static_cast<long long>(other.m_year);

    m_second = static_cast<int>(second);
    m_minute = static_cast<int>(minute);
    m_hour = static_cast<int>(hour);
    m_day = static_cast<int>(day);
    m_month = static_cast<int>(monthIndex + 1);
    m_year = static_cast<int>(year);
}

bool CRootTime::IsLater(const CRootTime& other) const
{
    const int mine[] = {m_year, m_month, m_day, m_hour, m_minute, m_second};
    const int theirs[] = {other.m_year, other.m_month, other.m_day, other.m_hour, other.m_minute, other.m_second};
    return std::lexicographical_compare(std::begin(theirs), std::end(theirs), std::begin(mine), std::end(mine));
}

bool CRootTime::IsEqual(const CRootTime& other) const
{
    return m_year == other.m_year && m_month == other.m_month && m_day == other.m_day
        && m_hour == other.m_hour && m_minute == other.m_minute && m_second == other.m_second;
}

bool CRootTime::IsLaterOrEqual(const CRootTime& other) const
{
    return IsLater(other) || IsEqual(other);
}

std::string CRootTime::FormatUTC() const
{
    return ValueText("%d/%d/%d %02d%02d UTC", m_month, m_day, m_year, m_hour, m_minute);
}

std::string CRootTime::FormatTime() const
{
    return ValueText("%d:%02d", m_hour, m_minute);
}

// Midnight reads 12 AM, as on any 12-hour clock.
std::string CRootTime::FormatTime12() const
{
    if (m_hour == 0 || m_hour == 24)
        return ValueText("%d:%02d AM", 12, m_minute);
    if (m_hour == 12)
        return ValueText("%d:%02d PM", 12, m_minute);
    if (m_hour < 12)
        return ValueText("%d:%02d AM", m_hour, m_minute);
    return ValueText("%d:%02d PM", m_hour - 12, m_minute);
}

std::string CRootTime::FormatDate() const
{
    return ValueText("%02d/%02d/%04d", m_month, m_day, m_year);
}

std::string CRootTime::FormatStamp(int time) const
{
    if (time == 1)
        return ValueText("%04d:%02d:%02d:%02d:%02d:%02d", m_year, m_month, m_day, m_hour, m_minute, m_second);
    return ValueText("%04d:%02d:%02d", m_year, m_month, m_day);
}

std::string CRootTime::FormatLongDate() const
{
    const char* name = m_month >= 1 && m_month <= 12 ? MonthNames[m_month - 1] : "";
    return ValueText("%s %d, %d (%02d:%02d)", name, m_day, m_year, m_hour, m_minute);
}

bool operator>(const CRootTime& a, const CRootTime& b)
{
    return a.IsLater(b);
}

bool operator>=(const CRootTime& a, const CRootTime& b)
{
    return a.IsLaterOrEqual(b);
}

bool operator<(const CRootTime& a, const CRootTime& b)
{
    return b.IsLater(a);
}

bool operator==(const CRootTime& a, const CRootTime& b)
{
    return a.IsEqual(b);
}

bool operator!=(const CRootTime& a, const CRootTime& b)
{
    return !a.IsEqual(b);
}
