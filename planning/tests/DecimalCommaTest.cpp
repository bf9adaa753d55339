// Track logs and aircraft files read and write the C notation of numbers
// under a user locale with a decimal comma.
#include "Aircraft.h"
#include "CGPoint.h"
#include "DecimalCommaLocale.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "Track.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DecimalComma : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        if (!locale.Enter())
            GTEST_SKIP() << "no decimal-comma locale can be built here";
    }
    DecimalCommaLocale locale;
};

TEST_F(DecimalComma, TrackLogLines)
{
    const CTrack fix(CCoreTime(3725), CChartPoint(38.5, -77.25), CCourse(90, 0, CCourse::TrueCourse),
                     CSpeed(120, CSpeed::Knots), CElevation(3500, CElevation::Feet));
    EXPECT_EQ(fix.FormatLine(), "01 02 05 38.500000 -77.250000 90.00 120.00 03500\n");
    CTrack read;
    ASSERT_TRUE(read.ParseLine("01 02 05 38.500000 -77.250000 90.00 120.00 03500"));
    EXPECT_TRUE(read.IsSame(fix));
}

TEST_F(DecimalComma, AircraftFiles)
{
    const std::string sample = std::string(qz::TestDataDir()) + "/Skyhawk.acft";
    CAircraft aircraft;
    ASSERT_EQ(aircraft.ReadFile(sample), 1);
    EXPECT_DOUBLE_EQ(aircraft.GetEnvelope().GetPoint(2)->GetInches(), 39.5);
    aircraft.SetFilePath(At("copy.acft"));
    ASSERT_TRUE(aircraft.Save());
    EXPECT_EQ(ReadWholeFile(At("copy.acft")), ReadWholeFile(sample));
}

} // namespace
