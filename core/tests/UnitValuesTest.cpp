#include "Average.h"
#include "Course.h"
#include "Distance.h"
#include "Elevation.h"
#include "Speed.h"
#include "Temperature.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Speed, ConvertsBetweenKnotsMphAndKmh)
{
    struct Case { double value; int unit; int to; double want; };
    const Case cases[] = {
        {100, CSpeed::Knots, CSpeed::MilesPerHour, 115.0779},
        {100, CSpeed::Knots, CSpeed::KilometresPerHour, 185.1913},
        {100, CSpeed::MilesPerHour, CSpeed::Knots, 86.8977},
        {100, CSpeed::MilesPerHour, CSpeed::KilometresPerHour, 160.9269},
        {100, CSpeed::KilometresPerHour, CSpeed::Knots, 53.9982},
        {100, CSpeed::KilometresPerHour, CSpeed::MilesPerHour, 62.14},
        {100, CSpeed::KilometresPerHour, CSpeed::KilometresPerHour, 100},
        // An unknown unit on either side reads 0.
        {100, 7, CSpeed::Knots, 0},
        {100, 7, 7, 0},
        {100, CSpeed::Knots, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CSpeed(c.value, c.unit).GetValue(c.to), c.want, 5e-5) << c.unit << " -> " << c.to;
}

TEST(Distance, ConvertsAndKeepsUnknownUnitsAsStored)
{
    EXPECT_NEAR(CDistance(10, CDistance::StatuteMiles).GetValue(CDistance::Kilometres), 16.0927, 5e-5);
    EXPECT_NEAR(CDistance(10, CDistance::NauticalMiles).GetValue(CDistance::StatuteMiles), 11.50779, 1e-9);
    EXPECT_NEAR(CDistance(10, CDistance::Kilometres).GetValue(CDistance::StatuteMiles), 6.214, 1e-9);
    for (int unit = 0; unit <= 4; ++unit)
        EXPECT_EQ(CDistance(12.5, 7).GetValue(unit), 12.5) << unit;
    EXPECT_EQ(CDistance(12.5, CDistance::Kilometres).GetValue(7), 12.5);
}

TEST(Distance, SumsAndDifferencesAreInNauticalMiles)
{
    CDistance d(5, CDistance::StatuteMiles);
    d += CDistance(1, CDistance::NauticalMiles);
    EXPECT_NEAR(d.GetValue(CDistance::NauticalMiles), 5.344883, 5e-7);
    EXPECT_EQ(d.Format(CDistance::NauticalMiles), "5 nm");
    EXPECT_EQ(d.Format(CDistance::NauticalMiles), CDistance(5.344883, CDistance::NauticalMiles).Format(1));

    CDistance e(10, CDistance::Kilometres);
    e -= CDistance(1.851913, CDistance::Kilometres);
    EXPECT_NEAR(e.GetValue(7), 10 / 1.851913 - 1, 1e-12);  // stored in nautical miles now

    const CDistance nm(1, CDistance::NauticalMiles);
    const CDistance km(1, CDistance::Kilometres);
    const CDistance sm(1, CDistance::StatuteMiles);
    EXPECT_TRUE(nm > km && nm > sm && km < sm && km <= sm && nm <= nm);
    EXPECT_FALSE(km > nm || nm < sm || nm <= sm);
}

TEST(Distance, TravelTimeIsTruncatedToWholeSeconds)
{
    struct Case { double nm; CSpeed speed; int wantSeconds; };
    const Case cases[] = {
        {60, CSpeed(120, CSpeed::Knots), 1800},
        {60, CSpeed(0, CSpeed::Knots), 0},
        {1, CSpeed(7, CSpeed::Knots), 514},
        {1, CSpeed(1.150779, CSpeed::MilesPerHour), 3600},
        {60, CSpeed(120, 7), 0},                // unknown speed unit reads 0 knots
        {1e12, CSpeed(1e-3, CSpeed::Knots), 2147483647},
    };
    for (const Case& c : cases) {
        const CCoreTime t = CDistance(c.nm, CDistance::NauticalMiles).GetTravelTime(c.speed);
        const long long seconds = t.GetHours() * 3600LL + t.GetMinutes() * 60 + t.GetSeconds();
        EXPECT_EQ(seconds, c.wantSeconds) << c.nm;
    }
}

TEST(Course, ConvertsBetweenTrueAndMagnetic)
{
    struct Case { double course, variation; int type, to; double want; };
    const Case cases[] = {
        {5, 10, CCourse::TrueCourse, CCourse::MagneticCourse, 355},
        {355, 10, CCourse::MagneticCourse, CCourse::TrueCourse, 5},
        {355, -10, CCourse::TrueCourse, CCourse::MagneticCourse, 5},
        {370, 10, CCourse::TrueCourse, CCourse::TrueCourse, 370},   // nothing converted, nothing wrapped
        {90, 10, CCourse::TrueCourse, 3, 0},
        {90, 10, 0, CCourse::TrueCourse, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CCourse(c.course, c.variation, c.type).GetValue(c.to), c.want)
            << c.course << " type " << c.type << " -> " << c.to;
}

TEST(Course, SumsAndDifferencesWrapIntoACircle)
{
    struct Case { CCourse a; CCourse b; bool add; CCourse want; };
    const Case cases[] = {
        {CCourse(350, 0, 1), CCourse(20, 0, 1), false, CCourse(330, 0, 1)},
        {CCourse(10, 0, 1), CCourse(20, 0, 1), false, CCourse(350, 0, 1)},
        {CCourse(350, 0, 1), CCourse(20, 0, 1), true, CCourse(10, 0, 1)},
        {CCourse(180, 0, 1), CCourse(180, 0, 1), true, CCourse(360, 0, 1)},
        {CCourse(1000, 0, 1), CCourse(0, 0, 1), true, CCourse(280, 0, 1)},
        {CCourse(0, 0, 1), CCourse(1000, 0, 1), false, CCourse(80, 0, 1)},
        {CCourse(-720, 0, 1), CCourse(0, 0, 1), true, CCourse(0, 0, 1)},
        // The other course is read in this one's type (true 25, variation 10, is
        // magnetic 15); the result keeps this course's type and variation.
        {CCourse(355, 10, 2), CCourse(25, 10, 1), true, CCourse(10, 10, 2)},
        {CCourse(355, -4, 2), CCourse(25, 10, 1), false, CCourse(340, -4, 2)},
    };
    for (const Case& c : cases) {
        const CCourse r = c.add ? c.a + c.b : c.a - c.b;
        EXPECT_TRUE(r == c.want) << c.a.GetValue(1) << (c.add ? " + " : " - ") << c.b.GetValue(1)
                                 << " gave " << r.GetValue(1);
    }
}

TEST(Units, FixedDisplayFormats)
{
    struct Case { std::string text; const char* want; };
    const Case cases[] = {
        {CSpeed(100, CSpeed::Knots).Format(CSpeed::Knots), "100 kts"},
        {CSpeed(100, CSpeed::Knots).Format(CSpeed::MilesPerHour), "115 mph"},
        {CSpeed(100, CSpeed::Knots).Format(CSpeed::KilometresPerHour), "185 kmph"},
        {CSpeed(100, CSpeed::MilesPerHour).Format(CSpeed::KnotsShort), "87 kt"},
        {CSpeed(100, CSpeed::Knots).Format(5), ""},
        {CSpeed(100, 7).Format(CSpeed::Knots), ""},
        {CCourse(5, 10, CCourse::TrueCourse).Format(1), "5\xB0"},
        {CCourse(5, 10, CCourse::TrueCourse).Format(2), "355\xB0"},
        {CCourse(355, 10, CCourse::MagneticCourse).Format(3), "5\xCB\x9A"},
        {CCourse(5, 10, CCourse::TrueCourse).Format(4), ""},
        {CElevation(1000, CElevation::Metres).Format(CElevation::Feet), "3281 ft"},
        {CElevation(1000, CElevation::Feet).Format(CElevation::Metres), "305 m"},
        {CElevation(1000, CElevation::Metres).Format(CElevation::StoredDot), "1000\xCB\x99"},
        {CElevation(1000, CElevation::Feet).Format(0), ""},
        {CTemperature(20, CTemperature::Celsius).Format(CTemperature::Celsius), "20\xB0 C"},
        {CTemperature(0, CTemperature::Celsius).Format(CTemperature::Fahrenheit), "32\xB0 F"},
        {CTemperature(-0.4, CTemperature::Celsius).Format(CTemperature::Celsius), "-1\xB0 C"},
        {CTemperature(31.5, CTemperature::Fahrenheit).Format(CTemperature::Celsius), "-1\xB0 C"},
        {CTemperature(-0.0, CTemperature::Celsius).Format(CTemperature::Celsius), "0\xB0 C"},
        {CTemperature(-1.6, CTemperature::Celsius).Format(CTemperature::Celsius), "-2\xB0 C"},
        {CTemperature(20, CTemperature::Celsius).Format(3), ""},
        {CDistance(10, CDistance::StatuteMiles).Format(CDistance::Kilometres), "16 km"},
        {CDistance(10, CDistance::StatuteMiles).Format(CDistance::NauticalMiles), "9 nm"},
        {CDistance(10, CDistance::StatuteMiles).Format(CDistance::StatuteMiles), "10 sm"},
        {CDistance(10, CDistance::StatuteMiles).Format(4), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.want);
}

TEST(Units, ElevationAndTemperatureConvert)
{
    EXPECT_NEAR(CElevation(1000, CElevation::Metres).GetValue(CElevation::Feet), 3280.833, 1e-9);
    EXPECT_NEAR(CElevation(3280.833, CElevation::Feet).GetValue(CElevation::Metres), 1000, 1e-9);
    EXPECT_EQ(CElevation(1000, 7).GetValue(CElevation::Metres), 1000);
    EXPECT_EQ(CElevation(1000, CElevation::Feet).GetValue(7), 1000);

    EXPECT_DOUBLE_EQ(CTemperature(0, CTemperature::Celsius).GetValue(CTemperature::Fahrenheit), 32);
    EXPECT_NEAR(CTemperature(212, CTemperature::Fahrenheit).GetValue(CTemperature::Celsius), 100, 1e-12);
    EXPECT_NEAR(CTemperature(-40, CTemperature::Fahrenheit).GetValue(CTemperature::Celsius), -40, 1e-12);
    EXPECT_EQ(CTemperature(15, 7).GetValue(CTemperature::Fahrenheit), 15);
}

TEST(Average, MovesOverTheLastSamples)
{
    CAverage average(4);
    EXPECT_EQ(average.GetAverage(), 0);
    average.Add(2);
    average.Add(4);
    EXPECT_DOUBLE_EQ(average.GetAverage(), 1.5);

    const CAverage early = average;
    for (double v : {6.0, 8.0, 10.0})
        average.Add(v);
    EXPECT_DOUBLE_EQ(average.GetAverage(), 7);   // 2 dropped: (10 + 4 + 6 + 8) / 4

    CAverage copy = early;
    copy.Add(6);
    copy.Add(8);
    copy.Add(10);
    EXPECT_DOUBLE_EQ(copy.GetAverage(), 7);      // the copy kept its own ring and cursor
    EXPECT_DOUBLE_EQ(early.GetAverage(), 1.5);

    for (int count : {0, 1, -3}) {
        CAverage single(count);
        single.Add(5);
        single.Add(9);
        EXPECT_DOUBLE_EQ(single.GetAverage(), 9) << count;
    }
    CAverage byDefault;
    byDefault.Add(3);
    EXPECT_DOUBLE_EQ(byDefault.GetAverage(), 3);
}

} // namespace
