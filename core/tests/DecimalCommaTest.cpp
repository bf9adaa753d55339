// The text forms of numbers read and write in the C notation under a user
// locale with a decimal comma.
#include "ChartPoint.h"
#include "DecimalCommaLocale.h"
#include "LatLonText.h"
#include "MarkupText.h"
#include "Token.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

namespace {

class DecimalComma : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!locale.Enter())
            GTEST_SKIP() << "no decimal-comma locale can be built here";
    }
    DecimalCommaLocale locale;
};

TEST_F(DecimalComma, TokensAndDegreesKeepTheDecimalPoint)
{
    const CTokenList fields("38.5 -77.25", ' ');
    EXPECT_EQ(fields.GetTokenDouble(0), 38.5);
    EXPECT_EQ(fields.GetTokenDouble(1), -77.25);

    EXPECT_EQ(FormatDegreesMinutes(38.5125, 'N', 'S', 2), "N 38 30.75");
    EXPECT_EQ(CChartPoint(38.5125, 0).FormatLatitude(3), "38\xB0" "30.75'N");
    double value = 0;
    ASSERT_TRUE(ParseDegrees("N 38 30.75", "N", "S", value));
    EXPECT_DOUBLE_EQ(value, 38.5125);
}

TEST_F(DecimalComma, MarkupWritesAndReadsThePoint)
{
    EXPECT_EQ(MarkupText::FormatDouble(-77.25), "-77.250000");
    EXPECT_EQ(MarkupText::ToDouble("38.5"), 38.5);

    CXMLOutFile writer("Root");
    CChartPoint(38.5, -77.25).WriteXml(&writer, writer.AddRootElem());
    EXPECT_NE(writer.GetText().find("<Latitude>38.500000</Latitude>"), std::string::npos) << writer.GetText();
    CXercesXMLParser reader;
    ASSERT_TRUE(reader.SetDoc(writer.GetText()));
    CChartPoint read;
    read.ReadXml(&reader, reader.FindChildNode("Root", reader.GetRootNode()));
    EXPECT_EQ(read, CChartPoint(38.5, -77.25));
}

} // namespace
