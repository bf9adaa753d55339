/*
 * Subtracts two times of day in seconds and adds a day when the result is negative.
 */
#include "FixInterval.h"

namespace {

double SecondsOfDay(const CCoreTime& time)
{
    return time.GetHours() * 3600 + time.GetMinutes() * 60 + time.GetSeconds() + time.GetMilliseconds() / 1000.0;
}

}  // namespace

double SecondsBetweenFixes(const CCoreTime& earlier, const CCoreTime& later)
{
    const double seconds = SecondsOfDay(later) - SecondsOfDay(earlier);
    // From 23:59:58 to 00:00:01 the difference is 1 - 86398 = -86397, which becomes 3.
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}
