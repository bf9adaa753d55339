#include "CoreTime.h"

int CCoreTime::GetHours() const
{
    return m_seconds / 3600;
}

int CCoreTime::GetMinutes() const
{
    return (m_seconds % 3600) / 60;
}

int CCoreTime::GetSeconds() const
{
    return m_seconds % 60;
}

CCoreTime& CCoreTime::operator+=(const CCoreTime& other)
{
    m_seconds += other.m_seconds;
    m_milliseconds += other.m_milliseconds;
    if (m_milliseconds >= 1000) {
        m_milliseconds -= 1000;
        ++m_seconds;
    }
    return *this;
}
