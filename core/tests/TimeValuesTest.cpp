/*
 * Checks two value types: CCoreTime, a signed span of seconds with milliseconds, and CRootTime, a
 * date and time kept as six separate fields. Most tests walk a table of cases and compare field by
 * field through ExpectFields, with a label that names the failing case. CRootTime also serves as a
 * span in its own arithmetic, so its fields may be zero where a calendar date couldn't be. Only
 * data cycles depend on the local time zone, and their tests run in the LocalZone fixture, which
 * restores the zone afterwards.
 */
#include "CoreTime.h"
#include "RootTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Holds a date or a span, in the order the CRootTime constructor takes its arguments.
struct Fields {
    int year, month, day, hour, minute, second;
};

void ExpectFields(const CRootTime& t, const Fields& want, const std::string& label)
{
    EXPECT_EQ(t.GetYear(), want.year) << label;
    EXPECT_EQ(t.GetMonth(), want.month) << label;
    EXPECT_EQ(t.GetDay(), want.day) << label;
    EXPECT_EQ(t.GetHour(), want.hour) << label;
    EXPECT_EQ(t.GetMinute(), want.minute) << label;
    EXPECT_EQ(t.GetSecond(), want.second) << label;
}

CRootTime Make(const Fields& f)
{
    return CRootTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// Runs a test under a fixed local time zone and puts the old one back.
class LocalZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text is copied because setenv may invalidate the pointer getenv returned. An unset
        // variable leaves m_saved empty, so TearDown can tell it from one set to an empty text.
        if (const char* old = std::getenv("TZ"))
            m_saved = old;
    }
    void TearDown() override
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        // Changing the variable alone isn't enough: tzset makes the C library take the new zone,
        // here and in UseZone.
        tzset();
    }
    static void UseZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> m_saved;
};

TEST(CoreTime, SplitsIntoHoursMinutesSeconds)
{
    // 3725 is 3600 + 2 * 60 + 5.
    CCoreTime t(3725);
    EXPECT_EQ(t.GetHours(), 1);
    EXPECT_EQ(t.GetMinutes(), 2);
    EXPECT_EQ(t.GetSeconds(), 5);

    // A negative span splits toward zero, so each part carries the sign: -1, -2 and -5 add up to
    // -3725 again.
    t.SetSeconds(-3725);
    EXPECT_EQ(t.GetHours(), -1);
    EXPECT_EQ(t.GetMinutes(), -2);
    EXPECT_EQ(t.GetSeconds(), -5);

    t += CCoreTime(7450);
    EXPECT_EQ(t, CCoreTime(3725));
    EXPECT_NE(t, CCoreTime(3724));

    // Fix times of fast receivers keep their milliseconds.
    CCoreTime fix(59, 600);
    fix += CCoreTime(0, 500);
    // 600 + 500 milliseconds carry one second: 59 + 0 + 1 makes 60, and 100 remain.
    EXPECT_EQ(fix, CCoreTime(60, 100));
    EXPECT_NE(CCoreTime(5, 100), CCoreTime(5, 200));
}

TEST(RootTime, ReadsTextStamps)
{
    struct Case { const char* text; Fields want; };
    // A stamp has three or six fields; any other count gives all zeros instead of the part that
    // could be read. A field that isn't a number becomes 0 and leaves the others intact.
    const Case cases[] = {
        {"2012:07:26", {2012, 7, 26, 0, 0, 0}},
        {"2012:07:26:10:30:05", {2012, 7, 26, 10, 30, 5}},
        {"2012:07", {0, 0, 0, 0, 0, 0}},
        {"2012:07:26:10", {0, 0, 0, 0, 0, 0}},
        {"2012:07:26:10:30:05:01", {0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0}},
        {"x:07:26", {0, 7, 26, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CRootTime t{std::string(c.text)};
        ExpectFields(t, c.want, c.text);
        // IsValid is true even for the all-zero result, so it can't be used to tell whether a
        // stamp was understood.
        EXPECT_TRUE(t.IsValid()) << c.text;
    }
}

TEST(RootTime, StampsReadBackThroughTheStampConstructor)
{
    const CRootTime t(2012, 7, 6, 9, 3, 5);
    EXPECT_EQ(t.FormatStamp(1), "2012:07:06:09:03:05");
    EXPECT_EQ(t.FormatStamp(0), "2012:07:06");
    EXPECT_EQ(CRootTime(t.FormatStamp(1)), t);
    // The stamp made with 2 reads back with its time at zero, so nothing after the day survives.
    ExpectFields(CRootTime(t.FormatStamp(2)), {2012, 7, 6, 0, 0, 0}, "date only");
}

TEST_F(LocalZone, DataCycleGivesTheCyclesFirstDay)
{
    UseZone("UTC0");
    struct Case { int cycle; Fields want; };
    // The number is year * 100 + cycle, and cycles are 28 days apart: 201208 lies 7 * 28 = 196
    // days after 201201, from January 12 to July 26. The first cycle of 2004 is in May, so 199905,
    // counted from there, comes 4 * 28 = 112 days later, on September 2.
    const Case cases[] = {
        {201201, {2012, 1, 12, 9, 1, 0}},
        {201208, {2012, 7, 26, 9, 1, 0}},
        {201213, {2012, 12, 13, 9, 1, 0}},
        {201100, {2011, 1, 13, 9, 1, 0}},   // cycle 0 counts as the first
        {200401, {2004, 5, 13, 9, 1, 0}},
        {199905, {2004, 9, 2, 9, 1, 0}},    // years before the series count from its start
    };
    for (const Case& c : cases)
        ExpectFields(CRootTime(c.cycle), c.want, std::to_string(c.cycle));
}

TEST_F(LocalZone, DataCycleHourFollowsDaylightSaving)
{
    // The series starts in summer time; a winter cycle lies an hour earlier.
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    // Cycles are whole multiples of a fixed number of seconds from the start, so 9:01 in summer
    // time shows as 8:01 in standard time.
    ExpectFields(CRootTime(201201), {2012, 1, 12, 8, 1, 0}, "winter");
    ExpectFields(CRootTime(201208), {2012, 7, 26, 9, 1, 0}, "summer");
}

TEST(RootTime, TakesNowFromTheGivenClockInUtc)
{
    CRootTime t;
    // The clock is passed in, so the result is fixed. No zone is set in this test, which holds
    // only because the fields are taken in UTC.
    t.SetToNow([] { return std::time_t(1343298605); });
    ExpectFields(t, {2012, 7, 26, 10, 30, 5}, "clock");
    t.SetFromTime(0);
    ExpectFields(t, {1970, 1, 1, 0, 0, 0}, "epoch");
}

TEST(RootTime, FieldWiseArithmeticCarries)
{
    struct Case { Fields start; Fields span; bool add; Fields want; };
    // Days overflow month by month, each with its own length: January 10 plus 70 days is day 80,
    // less 31 is 49, less 29 for February 2012 is March 20. Seconds carry through every field:
    // 90061 is one day, one hour, one minute and one second. Subtracting borrows the same way in
    // the other direction.
    const Case cases[] = {
        {{2012, 1, 10, 0, 0, 0}, {0, 0, 40, 0, 0, 0}, true, {2012, 2, 19, 0, 0, 0}},
        {{2011, 2, 28, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, true, {2011, 2, 28, 0, 0, 0}},
        {{2011, 2, 28, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true, {2011, 3, 1, 0, 0, 0}},
        {{2012, 2, 28, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true, {2012, 2, 29, 0, 0, 0}},
        {{2012, 2, 29, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true, {2012, 3, 1, 0, 0, 0}},
        {{2012, 12, 31, 23, 59, 59}, {0, 0, 0, 0, 0, 1}, true, {2013, 1, 1, 0, 0, 0}},
        {{2012, 3, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, false, {2012, 2, 29, 0, 0, 0}},
        {{2011, 3, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, false, {2011, 2, 28, 0, 0, 0}},
        {{2012, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, false, {2011, 12, 31, 0, 0, 0}},
        {{2012, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, false, {2011, 12, 31, 23, 59, 59}},
        {{2012, 12, 15, 8, 0, 0}, {0, 1, 0, 0, 0, 0}, true, {2013, 1, 15, 8, 0, 0}},
        {{2012, 1, 15, 8, 0, 0}, {1, 1, 0, 0, 0, 0}, false, {2010, 12, 15, 8, 0, 0}},
        // Spans longer than a month move on through as many months as they hold.
        {{2012, 1, 10, 0, 0, 0}, {0, 0, 70, 0, 0, 0}, true, {2012, 3, 20, 0, 0, 0}},
        {{2012, 3, 10, 12, 0, 0}, {0, 0, 60, 0, 0, 0}, false, {2012, 1, 10, 12, 0, 0}},
        {{2012, 3, 1, 0, 0, 0}, {0, 0, 3653, 0, 0, 0}, true, {2022, 3, 2, 0, 0, 0}},
        {{2012, 3, 1, 0, 0, 0}, {0, 0, 1000, 0, 0, 0}, false, {2009, 6, 5, 0, 0, 0}},
        {{2012, 3, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 90061}, true, {2012, 3, 2, 1, 1, 1}},
        // A date pushed below year 0 by a borrow reads as the all-zero month and year.
        {{0, 1, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, false, {0, 0, 31, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CRootTime t = Make(c.start);
        const CRootTime span = Make(c.span);
        // The label is built before t changes, so it shows the start value and not the result.
        const std::string label = t.FormatStamp(1) + (c.add ? " + " : " - ") + span.FormatStamp(1);
        if (c.add)
            t += span;
        else
            t -= span;
        ExpectFields(t, c.want, label);
    }
}

TEST(RootTime, ComparesFromYearDownToSecond)
{
    const CRootTime base(2012, 7, 26, 10, 30, 5);
    EXPECT_FALSE(base.IsLater(base));
    EXPECT_TRUE(base.IsLaterOrEqual(base));
    EXPECT_TRUE(base.IsEqual(CRootTime(2012, 7, 26, 10, 30, 5)));

    struct Case { CRootTime later; const char* what; };
    // Each case raises one field and, from the second on, lowers those below it. 10:31:00 has
    // fewer seconds than 10:30:05, so a comparison that let a lower field decide would fail.
    const Case cases[] = {
        {CRootTime(2012, 7, 26, 10, 30, 6), "second"},
        {CRootTime(2012, 7, 26, 10, 31, 0), "minute over second"},
        {CRootTime(2012, 7, 26, 11, 0, 0), "hour over minute"},
        {CRootTime(2012, 7, 27, 0, 0, 0), "day over hour"},
        {CRootTime(2012, 8, 1, 0, 0, 0), "month over day"},
        {CRootTime(2013, 1, 1, 0, 0, 0), "year over month"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.later.IsLater(base)) << c.what;
        EXPECT_FALSE(base.IsLater(c.later)) << c.what;
        EXPECT_FALSE(base.IsLaterOrEqual(c.later)) << c.what;
        EXPECT_TRUE(c.later > base && c.later >= base && base < c.later && base != c.later) << c.what;
        EXPECT_FALSE(base > c.later || base >= c.later || c.later < base || base == c.later) << c.what;
    }
}

TEST(RootTime, FormatsForDisplay)
{
    const CRootTime t(2012, 3, 5, 14, 7, 9);
    EXPECT_EQ(t.FormatUTC(), "3/5/2012 1407 UTC");
    EXPECT_EQ(t.FormatTime(), "14:07");
    EXPECT_EQ(t.FormatDate(), "03/05/2012");
    EXPECT_EQ(t.FormatLongDate(), "March 5, 2012 (14:07)");
    // Month 13 has no name, so the text starts with the blank that would follow it.
    EXPECT_EQ(CRootTime(2012, 13, 5, 14, 7, 9).FormatLongDate(), " 5, 2012 (14:07)");

    struct Case { int hour; const char* want; };
    // Hours 0 and 24 both show as 12 AM and hour 12 as 12 PM; later ones drop by 12, so 13 becomes
    // 1 PM. The hour has no leading zero.
    const Case cases[] = {
        {0, "12:05 AM"}, {9, "9:05 AM"}, {11, "11:05 AM"}, {12, "12:05 PM"},
        {13, "1:05 PM"}, {23, "11:05 PM"}, {24, "12:05 AM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRootTime(2012, 3, 5, c.hour, 5, 0).FormatTime12(), c.want) << c.hour;
}

} // namespace
