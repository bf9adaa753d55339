// Advisory areas read the C notation of numbers under a user locale with a
// decimal comma.
#include "Airmet.h"
#include "ChartPoint.h"
#include "DecimalCommaLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalComma, AdvisoryAreaSecondsKeepTheirFraction)
{
    DecimalCommaLocale locale;
    if (!locale.Enter())
        GTEST_SKIP() << "no decimal-comma locale can be built here";
    const CAirmet airmet("AIRMET SIERRA FOR IFR\n.plotinfo\nAREA 1\n{\n 40:30:36.0 N  100:15:30.5 W\n}\nEND");
    ASSERT_EQ(airmet.GetPointCount(), 1);
    EXPECT_NEAR(airmet.GetPoint(0).GetLatitude(), 40.51, 1e-9);
    EXPECT_NEAR(airmet.GetPoint(0).GetLongitude(), -(100 + 15 / 60.0 + 30.5 / 3600), 1e-9);
}

} // namespace
