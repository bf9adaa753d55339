#include "AirportList.h"
#include "CloudLayer.h"
#include "InstalledAirportsFixture.h"
#include "Metar.h"
#include "MetarList.h"
#include "NavListGlobals.h"
#include "ProcessDuats.h"
#include "Token.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kExampleMetar =
    "METAR KXYZ 121753Z AUTO 27015G25KT 1 1/2SM -RA BR BKN008 OVC015 M02/M04 A2992 RMK T10221039";

// A METAR of no station, decoded on its own.
class CLooseMetar : public CMetar {
public:
    explicit CLooseMetar(const std::string& text, CWaypoint* station = nullptr) : CMetar("KXYZ", station)
    {
        Decode(CTokenList(text, ' '), text, false);
    }
};

class Metars : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        InstallAirports("KXYZ,XYZ,XYZ FIELD,,35,-100,1000,5,5000,0\n"
                        "KABC,ABC,ABC FIELD,,36,-100,200,5,5000,0\n"
                        ",O69,PETALUMA,,38,-122,90,5,3000,0\n");
    }

    int Parse(CMetarList& list, std::string text)
    {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        const CProcessDuats reply(buffer.data());
        return list.ParseDuatsReply(reply);
    }
};

TEST(MetarDecode, TheExampleDecodesFieldByField)
{
    auto* station = new CWaypoint;
    station->SetElevation(1000);
    const CLooseMetar metar(kExampleMetar, station);
    EXPECT_EQ(metar.m_nModifier, CWeatherCommon::kAuto);
    EXPECT_EQ(metar.m_nWindDirection, 270);
    EXPECT_EQ(metar.m_nWindSpeed, 15);
    EXPECT_EQ(metar.m_nGust, 25);
    EXPECT_DOUBLE_EQ(metar.m_dVisibility, 1.5);
    EXPECT_EQ(metar.m_strWeather, "Light rain, Mist");
    EXPECT_EQ(metar.m_strWeatherCodes, "-RA BR");
    EXPECT_EQ(metar.m_strSky, "Broken clouds at 800, Overcast at 1500");
    ASSERT_EQ(metar.GetCloudLayers().GetSize(), 2);
    const auto* low = static_cast<const CCloudLayer*>(metar.GetCloudLayers().GetAt(0));
    EXPECT_EQ(low->GetCover(), CCloudLayer::kBroken);
    EXPECT_EQ(low->GetBase(), 1800);   // above sea level
    EXPECT_EQ(metar.GetCloudLayerText(1), "Overcast at 1500");
    EXPECT_EQ(metar.m_nCeiling, 800);
    EXPECT_DOUBLE_EQ(metar.m_dTemperature, -2.2);   // the remark's tenths win
    EXPECT_DOUBLE_EQ(metar.m_dDewPoint, -3.9);
    EXPECT_DOUBLE_EQ(metar.m_dAltimeter, 29.92);
    EXPECT_EQ(metar.m_nFlightCategory, CWeatherCommon::kCategoryIFR);
    EXPECT_EQ(metar.m_strRawText, kExampleMetar);
}

TEST(MetarDecode, GroupsDecodeWhereTheyStand)
{
    struct Case {
        const char* groups;   // after "METAR KXYZ 121753Z "
        int direction, speed, gust;
        double visibility, temperature, dewPoint, altimeter;
        int ceiling, category;
        const char* weather;
        const char* sky;
    };
    constexpr int M = CWeatherCommon::kMissing;
    constexpr double kMetresPerMile = 1609.344;
    constexpr double k10Km = 10000 / kMetresPerMile;
    const Case cases[] = {
        {"VRB05KT 10SM CLR 15/08", 0, 5, M, 10, 15, 8, M, 99999, 0, "", "Clear"},
        {"270105G120KT P6SM FEW030 BKN050 M00/M01", 270, 105, 120, 6, 0, -1, M, 5000, 0, "",
         "Few clouds at 3000, Broken clouds at 5000"},
        {"27010KT 240V300 1/2SM FZFG VV002 15/", 270, 10, M, 0.5, 15, M, M, 200, 3, "Freezing fog",
         "Vertical visiblity at 200"},
        {"27010KT M1/4SM +TSRA OVC002 15/8", 270, 10, M, 0, 15, M, M, 200, 3, "Heavy thunderstorm rain",
         "Overcast at 200"},
        {"00000KT OVC002 A3001", 0, 0, M, M, M, M, 30.01, 200, -1, "", "Overcast at 200"},   // no visibility: unknown
        {"27010KT 3SM BR OVC010", 270, 10, M, 3, M, M, M, 1000, 1, "Mist", "Overcast at 1000"},
        {"27010KT 10SM R28L/2400FT VCTS SCT010 10/05", 270, 10, M, 10, 10, 5, M, 99999, 0, "Thunderstorm in vicinity",
         "Scattered clouds at 1000"},
        // No visibility group.
        {"27010KT RA OVC010 10/05", 270, 10, M, M, 10, 5, M, 1000, -1, "Rain", "Overcast at 1000"},
        {"27010KT  10SM  -SHRA", 270, 10, M, 10, M, M, M, 99999, 0, "Light showers rain", ""},
        {"VRBKT", 0, M, M, M, M, M, M, 99999, -1, "", ""},
        // Reports from stations worldwide: groups this decoder does not know
        // are passed over and the groups after them still decode.
        {"27010KT 3SM BR VCSH BKN003 OVC010 15/08 A2992", 270, 10, M, 3, 15, 8, 29.92, 300, 3, "Mist",
         "Broken clouds at 300, Overcast at 1000"},
        {"VCFG 27010KT 2SM VCBLSN OVC008 M01/M03 A2990", 270, 10, M, 2, -1, -3, 29.90, 800, 2, "", "Overcast at 800"},
        // Vertical visibility into an obscuration is the ceiling.
        {"27010KT 1SM BR VV004", 270, 10, M, 1, M, M, M, 400, 3, "Mist", "Vertical visiblity at 400"},
        {"27010KT 3SM FU VV009", 270, 10, M, 3, M, M, M, 900, 2, "Smoke", "Vertical visiblity at 900"},
        {"27010KT 6SM HZ VV/// SCT008", 270, 10, M, 6, M, M, M, 99999, 0, "Haze", "Scattered clouds at 800"},
        // Metric visibility (metres; 9999 and CAVOK ten kilometres or more)
        // and winds in metres per second.
        {"24010KT CAVOK 15/08 Q1013 NOSIG", 240, 10, M, k10Km, 15, 8, 29.91, 99999, 0, "", ""},
        {"AUTO 27010KT 9999 // NCD 15/08 Q1013", 270, 10, M, k10Km, 15, 8, 29.91, 99999, 0, "", ""},
        {"27010KT 9999 NSC 15/08 Q1013", 270, 10, M, k10Km, 15, 8, 29.91, 99999, 0, "", ""},
        {"27010KT 9999NDV BKN020 15/08 Q1013", 270, 10, M, k10Km, 15, 8, 29.91, 2000, 1, "", "Broken clouds at 2000"},
        {"27010KT 4000 1500SW BR BKN005 12/11 Q1008", 270, 10, M, 4000 / kMetresPerMile, 12, 11, 29.77, 500, 2, "Mist",
         "Broken clouds at 500"},
        {"27010KT 7000 BKN012 12/11 Q1008", 270, 10, M, 7000 / kMetresPerMile, 12, 11, 29.77, 1200, 1, "",
         "Broken clouds at 1200"},
        {"00000KT 0000 FG VV001 12/12 Q1008", 0, 0, M, 0, 12, 12, 29.77, 100, 3, "Fog", "Vertical visiblity at 100"},
        {"27015MPS 9999 FEW030 15/08 Q1013 NOSIG", 270, 29, M, k10Km, 15, 8, 29.91, 99999, 0, "", "Few clouds at 3000"},
        {"28003MPS 230V310 9999 FEW030 15/08 Q1013", 280, 6, M, k10Km, 15, 8, 29.91, 99999, 0, "", "Few clouds at 3000"},
        {"VRB02MPS CAVOK 15/08 Q1013", 0, 4, M, k10Km, 15, 8, 29.91, 99999, 0, "", ""},
        {"24010G20MPS 0800 FG OVC002 12/12 Q1008", 240, 19, 39, 800 / kMetresPerMile, 12, 12, 29.77, 200, 3, "Fog",
         "Overcast at 200"},
        {"27010KT 10SM CLR 15/08 Q1013 A2992", 270, 10, M, 10, 15, 8, 29.92, 99999, 0, "", "Clear"},
        {"27010KT 10SM CLR 15/08 A2992 Q1013", 270, 10, M, 10, 15, 8, 29.92, 99999, 0, "", "Clear"},
        {"27010KT 11/2SM BR OVC004 15/14 A2992", 270, 10, M, 1.5, 15, 14, 29.92, 400, 3, "Mist", "Overcast at 400"},
        {"27010KT 13/4SM BR OVC009 15/14 A2992", 270, 10, M, 1.75, 15, 14, 29.92, 900, 2, "Mist", "Overcast at 900"},
        {"/////KT FG OVC002 15/15 A2992", M, M, M, M, 15, 15, 29.92, 200, -1, "Fog", "Overcast at 200"},
        {"27010KT 10SM BKN020 RMK BKN005 10/05", 270, 10, M, 10, M, M, M, 2000, 1, "", "Broken clouds at 2000"},
    };
    for (const Case& c : cases) {
        const CLooseMetar metar(std::string("METAR KXYZ 121753Z ") + c.groups);
        EXPECT_EQ(metar.m_nWindDirection, c.direction) << c.groups;
        EXPECT_EQ(metar.m_nWindSpeed, c.speed) << c.groups;
        EXPECT_EQ(metar.m_nGust, c.gust) << c.groups;
        EXPECT_DOUBLE_EQ(metar.m_dVisibility, c.visibility) << c.groups;
        EXPECT_DOUBLE_EQ(metar.m_dTemperature, c.temperature) << c.groups;
        EXPECT_DOUBLE_EQ(metar.m_dDewPoint, c.dewPoint) << c.groups;
        EXPECT_DOUBLE_EQ(metar.m_dAltimeter, c.altimeter) << c.groups;
        EXPECT_EQ(metar.m_nCeiling, c.ceiling) << c.groups;
        EXPECT_EQ(metar.m_nFlightCategory, c.category) << c.groups;
        EXPECT_EQ(metar.m_strWeather, c.weather) << c.groups;
        EXPECT_EQ(metar.m_strSky, c.sky) << c.groups;
    }
}

TEST(MetarDecode, UserLimitsAreExclusive)
{
    CLooseMetar metar("METAR KXYZ 121753Z 27010KT 3SM OVC010");
    metar.SetFlightCategory(1, 500, 3, 1000, 5, 3000);
    EXPECT_EQ(metar.m_nFlightCategory, CWeatherCommon::kCategoryMVFR);
    metar.SetFlightCategory(1, 500, 4, 1000, 5, 3000);
    EXPECT_EQ(metar.m_nFlightCategory, CWeatherCommon::kCategoryIFR);
}

// A ceiling of 3,000 ft or a visibility of 5 SM is still marginal; the step
// down to IFR and to LIFR comes below 1,000 ft or 3 SM and below 500 ft or 1 SM.
TEST(MetarDecode, CategoriesAtTheirLimits)
{
    struct Case {
        const char* groups;   // after "METAR KXYZ 121753Z 27010KT "
        int category;
    };
    const Case cases[] = {
        {"10SM OVC030", CWeatherCommon::kCategoryMVFR},  {"10SM BKN031", CWeatherCommon::kCategoryNone},
        {"5SM SCT250", CWeatherCommon::kCategoryMVFR},   {"6SM SCT250", CWeatherCommon::kCategoryNone},
        {"10SM OVC010", CWeatherCommon::kCategoryMVFR},  {"10SM OVC009", CWeatherCommon::kCategoryIFR},
        {"3SM SCT250", CWeatherCommon::kCategoryMVFR},   {"2 3/4SM SCT250", CWeatherCommon::kCategoryIFR},
        {"10SM OVC005", CWeatherCommon::kCategoryIFR},   {"10SM OVC004", CWeatherCommon::kCategoryLIFR},
        {"1SM SCT250", CWeatherCommon::kCategoryIFR},    {"3/4SM SCT250", CWeatherCommon::kCategoryLIFR},
    };
    for (const Case& c : cases) {
        const CLooseMetar metar(std::string("METAR KXYZ 121753Z 27010KT ") + c.groups);
        EXPECT_EQ(metar.m_nFlightCategory, c.category) << c.groups;
    }
}

TEST_F(Metars, BriefingSectionsGiveOneReportPerKnownStationInStationOrder)
{
    CMetarList list;
    const int lines = Parse(list, "METAR KXYZ 121753Z 27010KT 10SM CLR\n"   // outside any section
                                  "  ***  Surface Observations  ***\r\n"
                                  "Observations for the route\n"
                                  "METAR KXYZ 121653Z 18005KT 5SM\r\n"
                                  "METAR KXYZ 121753Z 27010KT\r\n"
                                  "      10SM CLR 15/08\n"
                                  "METAR KQQQ 121753Z 27010KT 10SM CLR\n"   // not in the airport data
                                  "SPECI KO69 121753Z 09004KT 2SM\n"
                                  "  no report\n"
                                  "METAR KABC 121753Z 36010KT 4SM BKN020\n"
                                  "*** end\n"
                                  "METAR KABC 121853Z 36010KT 1SM\n");
    EXPECT_EQ(lines, 12);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetMetar(0)->GetStation(), "KABC");
    EXPECT_EQ(list.GetMetar(1)->GetStation(), "KO69");   // found without its first letter
    EXPECT_EQ(list.GetMetar(1)->GetPosition(), CChartPoint(38, -122));
    EXPECT_DOUBLE_EQ(list.GetMetar(1)->m_dVisibility, 2);
    const CMetar* xyz = list.Find("KXYZ");
    ASSERT_NE(xyz, nullptr);
    EXPECT_EQ(xyz->m_nWindDirection, 270);   // the later report, with its continuation
    EXPECT_DOUBLE_EQ(xyz->m_dVisibility, 10);
    EXPECT_DOUBLE_EQ(xyz->m_dTemperature, 15);
    EXPECT_EQ(list.Find("KQQQ"), nullptr);
    EXPECT_EQ(list.Find("KAAA"), nullptr);
    EXPECT_EQ(list.Find("KZZZ"), nullptr);

    EXPECT_EQ(list.UpdateFlightCategories(1, 500, 3, 1000, 5, 3000), 3);
    EXPECT_EQ(list.GetMetar(0)->m_nFlightCategory, CWeatherCommon::kCategoryMVFR);
}

TEST_F(Metars, CorrectedReportsAreKept)
{
    CMetarList list;
    list.AddReport("METAR COR KXYZ 121753Z 27010KT 10SM CLR", 6);
    list.AddReport("METAR KABC 121753Z COR 36010KT 4SM BKN020", 6);
    ASSERT_EQ(list.GetSize(), 2);
    const CMetar* xyz = list.Find("KXYZ");
    ASSERT_NE(xyz, nullptr);
    EXPECT_EQ(xyz->m_nModifier, CWeatherCommon::kCorrected);
    EXPECT_EQ(xyz->m_nWindDirection, 270);
    EXPECT_DOUBLE_EQ(xyz->m_dVisibility, 10);
    EXPECT_EQ(list.Find("KABC")->m_nModifier, CWeatherCommon::kCorrected);
}

TEST_F(Metars, SatelliteReportsAndTheNearestStation)
{
    CMetarList list;
    EXPECT_EQ(list.FindNearest(CChartPoint(35, -100), 100), nullptr);
    EXPECT_EQ(list.AddXMReports({"XM KXYZ 121753Z 27010KT 10SM CLR", "XM KABC 1217", "XM KABC"}), 3);
    ASSERT_EQ(list.GetSize(), 2);
    const CMetar* xyz = list.Find("KXYZ");
    ASSERT_NE(xyz, nullptr);
    EXPECT_EQ(list.FindNearest(CChartPoint(35.1, -100), 100), xyz);
    EXPECT_EQ(list.FindNearest(CChartPoint(36, -100), 0.5), list.Find("KABC"));
    EXPECT_EQ(list.FindNearest(CChartPoint(35, -100), 0), nullptr);   // not nearer than 0
    theAirportList = nullptr;
    list.AddReport("METAR KABC 121753Z 27010KT 10SM CLR", 6);   // no airport data: dropped
    EXPECT_EQ(list.Find("KABC")->m_nWindSpeed, CWeatherCommon::kMissing);
}

// Reports from many countries reach a briefing; a station is an airport of
// the data only by its own identifier. The form without the first letter
// serves stations the data lists without their four-letter code (KO69 is
// O69); it never names an airport that has a four-letter code of its own
// (SBGR, Sao Paulo, is not BGR, Bangor, whose code is KBGR), and a name that
// merely begins with the letters (PETALUMA for KPET) is no station.
TEST_F(Metars, StationsAreFoundByTheirIdentifierOnly)
{
    InstallAirports("KBGR,BGR,BANGOR INTL,,44.8,-68.8,192,-17,11440,0\n"
                    "KGCC,GCC,GILLETTE-CAMPBELL COUNTY,,44.3,-105.5,4365,9,7500,0\n"
                    "CYVR,CYVR,VANCOUVER INTL,,49.2,-123.2,14,16,11500,0\n"
                    ",O69,PETALUMA MUNI,,38.3,-122.6,90,14,3600,0\n"
                    ",S43,HARVEY FLD,,47.9,-122.1,22,16,2671,0\n"
                    "PANC,ANC,TED STEVENS ANCHORAGE INTL,,61.2,-150.0,151,-16,12400,0\n");
    const struct {
        const char* report;
        const char* airport;   // the identifier of the airport found, empty when the report is dropped
    } cases[] = {
        {"METAR SBGR 141800Z 33008KT 9999 FEW030 28/18 Q1012", ""},
        {"METAR EGCC 141750Z 24012KT 9999 BKN018 09/07 Q1003", ""},
        {"METAR KPET 141753Z 27010KT 10SM CLR 15/08 A3002", ""},
        {"METAR YMML 141800Z 18010KT CAVOK 15/08 Q1020", ""},
        {"METAR RJTT 141800Z 34008KT 9999 FEW030 08/M02 Q1022 NOSIG", ""},
        {"METAR KBGR 141753Z 36010KT 10SM OVC030 M02/M06 A2998", "KBGR"},
        {"METAR CYVR 141800Z 09005KT 15SM -RA FEW015 BKN040 07/05 A2992 RMK SC1SC5", "CYVR"},
        {"METAR KO69 141753Z 09004KT 2SM BR OVC004 12/11 A3001", "O69"},
        {"METAR KS43 141755Z AUTO 00000KT 10SM CLR 04/M01 A3010", "S43"},
        {"METAR PANC 141753Z 01006KT 10SM FEW050 M12/M18 A2985", "PANC"},
    };
    for (const auto& c : cases) {
        CMetarList list;
        list.AddReport(c.report, 6);
        if (!*c.airport) {
            EXPECT_EQ(list.GetSize(), 0) << c.report << " placed at "
                                          << list.GetMetar(0)->GetStationWaypoint()->GetName();
            continue;
        }
        ASSERT_EQ(list.GetSize(), 1) << c.report;
        EXPECT_EQ(list.GetMetar(0)->GetStationWaypoint()->GetIdent(), c.airport) << c.report;
    }
}

} // namespace
