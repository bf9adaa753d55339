#include "AirportList.h"
#include "ChartRect.h"
#include "FullTAF.h"
#include "InstalledAirportsFixture.h"
#include "NavListGlobals.h"
#include "TAF.h"
#include "TAFList.h"
#include "XMBlockWriter.h"
#include "XMProductType42.h"
#include "XMProductType91.h"
#include "XMSortedTAFList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kExampleTaf = "TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250 FM121800 30015G25KT 5SM -SHRA BKN030";

class TAFs : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        InstallAirports("KXYZ,XYZ,SAME NAME,,35,-100,1000,5,5000,0\n"
                        "KABC,ABC,SAME NAME,,36,-100,200,5,5000,0\n"
                        "KDEF,DEF,ANOTHER,,36,-101,200,5,5000,0\n"
                        "KFAR,FAR,FARAWAY,,10,10,200,5,5000,0\n");
    }

    // A zlib-compressed product of the texts, each NUL-terminated.
    static Bytes Product(std::uint8_t type, const std::string& texts, std::int32_t uncompressed = -1)
    {
        const Bytes payload(texts.begin(), texts.end());
        Bytes block = MakeCompressedBlock(type, 22, 0, ZlibCompress(payload),
                                          uncompressed < 0 ? std::int32_t(payload.size()) : uncompressed, 1000);
        PutDegrees(block, 14, 35.5);
        PutDegrees(block, 18, -100.25);
        return block;
    }
};

TEST_F(TAFs, TheExampleGivesTwoPeriodsSplitAtFM)
{
    const CFullTAF forecast(kExampleTaf);
    EXPECT_EQ(forecast.GetStation(), "KXYZ");
    EXPECT_EQ(forecast.GetPosition(), CChartPoint(35, -100));
    ASSERT_EQ(forecast.GetSize(), 2);

    const CTAF& first = *forecast.GetPeriod(0);
    EXPECT_EQ(first.GetPeriodHeader(), "1212/1312");
    EXPECT_EQ(first.GetPeriodText(), "1212/1312 27010KT P6SM SCT250");
    EXPECT_EQ(first.m_nWindDirection, 270);
    EXPECT_EQ(first.m_nWindSpeed, 10);
    EXPECT_DOUBLE_EQ(first.m_dVisibility, 6);
    EXPECT_EQ(first.m_strSky, "Scattered clouds at 25000");

    const CTAF& second = *forecast.GetPeriod(1);
    EXPECT_EQ(second.GetPeriodHeader(), "FM121800");
    EXPECT_EQ(second.m_nWindDirection, 300);
    EXPECT_EQ(second.m_nWindSpeed, 15);
    EXPECT_EQ(second.m_nGust, 25);
    EXPECT_DOUBLE_EQ(second.m_dVisibility, 5);
    EXPECT_EQ(second.m_strWeather, "Light showers rain");
    EXPECT_EQ(second.m_nCeiling, 3000);
    EXPECT_EQ(second.m_nFlightCategory, CWeatherCommon::kCategoryMVFR);   // 5 SM and 3,000 ft are both marginal
}

// Forecasts keep the line layout they were issued in: each change group on
// a line of its own, indented or not, ended by a line feed or a carriage
// return and line feed. A line end separates groups as a blank does.
TEST_F(TAFs, LineBreaksSeparateGroupsAsBlanksDo)
{
    for (const char* text :
         {"TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250\nFM121800 30015G25KT 5SM -SHRA BKN030",
          "TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250\r\n     FM121800 30015G25KT 5SM -SHRA BKN030\r\n",
          "TAF\nKXYZ 121130Z\n  1212/1312 27010KT\tP6SM SCT250\n  FM121800 30015G25KT 5SM -SHRA BKN030="}) {
        const CFullTAF forecast(text);
        EXPECT_EQ(forecast.GetStation(), "KXYZ") << text;
        ASSERT_EQ(forecast.GetSize(), 2) << text;
        const CTAF& first = *forecast.GetPeriod(0);
        EXPECT_EQ(first.GetPeriodHeader(), "1212/1312") << text;
        EXPECT_EQ(first.m_nWindDirection, 270) << text;
        EXPECT_DOUBLE_EQ(first.m_dVisibility, 6) << text;
        const CTAF& second = *forecast.GetPeriod(1);
        EXPECT_EQ(second.GetPeriodHeader(), "FM121800") << text;
        EXPECT_EQ(second.m_nWindSpeed, 15) << text;
        EXPECT_EQ(second.m_nCeiling, 3000) << text;
    }
}

TEST_F(TAFs, ChangeGroupsOtherThanFromEndThePeriodsDecoding)
{
    const CFullTAF forecast("TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250 TEMPO 1220/1224 BKN010");
    ASSERT_EQ(forecast.GetSize(), 1);
    const CTAF& period = *forecast.GetPeriod(0);
    EXPECT_EQ(period.m_nCeiling, 99999);   // the temporary broken layer is not decoded
    EXPECT_EQ(period.GetCloudLayers().GetSize(), 1);
    EXPECT_EQ(period.GetPeriodText(), "1212/1312 27010KT P6SM SCT250 TEMPO 1220/1224 BKN010");
}

TEST_F(TAFs, ForecastsOfUnknownStationsAreDropped)
{
    CTAFList list;
    list.AddForecast("TAF KQQQ 121130Z 1212/1312 27010KT");
    list.AddForecast("TAF KXYZ 121130Z");
    list.AddForecast("");
    // A station is an airport only by its whole identifier: not by the first
    // letters of one (KXY), nor by an airport's name (SAME NAME for the
    // forecast of SAME, Mendoza).
    list.AddForecast("TAF SAME 121100Z 1212/1312 36005KT 9999 FEW040");
    list.AddForecast("TAF KXY 121130Z 1212/1312 27010KT P6SM");
    EXPECT_EQ(list.GetSize(), 0);
    list.AddForecast(kExampleTaf);
    EXPECT_EQ(list.GetSize(), 1);
}

TEST_F(TAFs, ForecastsAsAirportsSendThem)
{
    struct Case {
        const char* text;
        const char* header;   // of the last period
        int direction, ceiling, category;
        double temperature, dewPoint;
    };
    constexpr int M = CWeatherCommon::kMissing;
    const Case cases[] = {
        {"TAF AMD KXYZ 121130Z 1212/1312 27010KT P6SM BKN030", "1212/1312", 270, 3000, 1, M, M},
        {"TAF COR KXYZ 121130Z 1212/1312 27010KT P6SM BKN030", "1212/1312", 270, 3000, 1, M, M},
        {"TAF AMD COR KXYZ 121130Z 1212/1312 27010KT P6SM BKN030", "1212/1312", 270, 3000, 1, M, M},
        {"TAF KXYZ 1212/1312 27010KT P6SM BKN030", "1212/1312", 270, 3000, 1, M, M},   // no issue time
        {"TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250 FM121800 30010KT 3SM BR VCSH BKN003 OVC010", "FM121800",
         300, 300, 3, M, M},
        {"TAF KXYZ 121130Z 1212/1312 27010KT P6SM BKN030 WS020/21045KT TX25/1218Z TN15/1206Z", "1212/1312", 270,
         3000, 1, M, M},
        {"TAF KXYZ 121130Z 1212/1312 28005MPS 250V310 CAVOK", "1212/1312", 280, 99999, 0, M, M},
        {"TAF KXYZ 121130Z 1212/1312 27010KT 4000 -RA BKN008 FM121800 24010KT 9999 NSW SCT030 BKN040", "FM121800", 240,
         4000, 0, M, M},
        {"TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250 FM121800 30010KT 1SM BR VV004", "FM121800", 300, 400, 3, M, M},
        {"TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250 FM121800 30010KT 3000 BR", "FM121800", 300, 99999, 2, M, M},
    };
    for (const Case& c : cases) {
        const CFullTAF forecast(c.text);
        EXPECT_EQ(forecast.GetStation(), "KXYZ") << c.text;
        ASSERT_GT(forecast.GetSize(), 0) << c.text;
        const CTAF& period = *forecast.GetPeriod(forecast.GetSize() - 1);
        EXPECT_EQ(period.GetPeriodHeader(), c.header) << c.text;
        EXPECT_EQ(period.m_nWindDirection, c.direction) << c.text;
        EXPECT_EQ(period.m_nCeiling, c.ceiling) << c.text;
        EXPECT_EQ(period.m_nFlightCategory, c.category) << c.text;
        EXPECT_DOUBLE_EQ(period.m_dTemperature, c.temperature) << c.text;
        EXPECT_DOUBLE_EQ(period.m_dDewPoint, c.dewPoint) << c.text;
    }
}

TEST_F(TAFs, ProductsHoldTheirForecastsAndSelectByBox)
{
    const std::string texts = std::string("TAF KXYZ 121130Z 1212/1312 27010KT P6SM") + '\0'
                              + "TAF KDEF 121130Z 1212/1312 27010KT" + '\0' + "TAF KQQQ 121130Z 1212/1312 27010KT"
                              + '\0' + "TAF KABC 121130Z 1212/1312 27010KT" + '\0' + "TAF KFAR 121130Z 1212/1312"
                              + '\0' + '\0' + "TAF KXYZ 121130Z 1212/1312 after the end";
    const Bytes block = Product(42, texts);
    const CXMProductType42 product(block.data(), block.size());
    EXPECT_TRUE(product.m_valid);
    EXPECT_DOUBLE_EQ(product.m_dLatitude, 35.5);
    EXPECT_DOUBLE_EQ(product.m_dLongitude, -100.25);
    ASSERT_NE(product.GetTafList(), nullptr);
    EXPECT_EQ(product.GetTafList()->GetSize(), 4);

    // Edges included; equal names keep product order.
    std::unique_ptr<CXMSortedTAFList> inside(product.GetTafsInRect(CChartRect(-101, -100, 36, 35)));
    ASSERT_EQ(inside->GetSize(), 3);
    EXPECT_EQ(inside->GetForecast(0)->GetStation(), "KDEF");
    EXPECT_EQ(inside->GetForecast(1)->GetStation(), "KXYZ");
    EXPECT_EQ(inside->GetForecast(2)->GetStation(), "KABC");

    // The last text may end without its NUL.
    const Bytes other = Product(91, "TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250 FM121800 27010KT P6SM SCT250"
                                    " FM122000 27010KT P6SM SCT250 FM122200 27010KT P6SM SCT250");
    const CXMProductType91 second(other.data(), other.size());
    EXPECT_TRUE(second.m_valid);
    ASSERT_EQ(second.GetTafList()->GetSize(), 1);
    EXPECT_EQ(second.GetTafList()->GetForecast(0)->GetSize(), 4);
}

TEST_F(TAFs, BadProductsHoldNoForecasts)
{
    const std::string text = std::string("TAF KXYZ 121130Z 1212/1312 27010KT") + '\0';
    const Bytes tooLarge = Product(42, text, 1000001);
    Bytes tooShort = Product(42, text);
    tooShort.resize(21);
    const Bytes unknown = Product(42, std::string("TAF KQQQ 121130Z 1212/1312 27010KT") + '\0');
    for (const Bytes* block : {&tooLarge, static_cast<const Bytes*>(&tooShort), &unknown}) {
        const CXMProductType42 product(block->data(), block->size());
        EXPECT_FALSE(product.m_valid);
        std::unique_ptr<CXMSortedTAFList> none(product.GetTafsInRect(CChartRect(-180, 180, 90, -90)));
        EXPECT_EQ(none->GetSize(), 0);
    }
}

} // namespace
