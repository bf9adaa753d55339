// Random edits of well-formed reports, with a fixed seed: every decoder must
// read what it can of a damaged text and never crash or read past its end.

#include "AirportList.h"
#include "FullTAF.h"
#include "InstalledAirportsFixture.h"
#include "MasterWindList.h"
#include "Metar.h"
#include "MetarList.h"
#include "NavListGlobals.h"
#include "ProcessDuats.h"
#include "TAF.h"
#include "Token.h"
#include "Winds.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kSamples[] = {
    "METAR KXYZ 121753Z AUTO 27015G25KT 1 1/2SM -RA BR BKN008 OVC015 M02/M04 A2992 RMK T10221039",
    "SPECI KXYZ 121753Z VRB05KT 240V300 M1/4SM R28L/2400FT +TSRA FZFG VV002 15/ A3001",
    "METAR EGLL 121750Z 27015MPS 9999 FEW030 15/08 Q1013 NOSIG",
    "TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250 FM121800 30015G25KT 5SM -SHRA BKN030 TEMPO 1220/1224 BKN010",
};

const std::string kWindsReply = "  ***  FD Winds Aloft Forecasts  ***\n"
                                "DATA BASED ON 121200Z\n"
                                "VALID 121800Z   FOR USE 1700-2100Z.\n"
                                "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n"
                                "ABC 2710 7315+05 9900-01 2415-05 2415    2415-05 247237 731560 990000\n"
                                "DATA BASED ON 121200Z\n"
                                "VALID 121800Z   FOR USE 1700-2100Z.\n"
                                "FT   45000  53000\n"
                                "ABC 251060 260955\n"
                                "*****\n"
                                "  ***  Surface Observations  ***\n"
                                "METAR KXYZ 121753Z 27010KT 10SM CLR 15/08 A2992\n"
                                "   RMK AO2\n"
                                "*** end\n";

// One random edit: a byte changed, removed, inserted or doubled, a blank
// added, or the text cut short.
std::string Mutate(std::string text, std::mt19937& random)
{
    const int edits = 1 + int(random() % 6);
    const char alphabet[] = " /+-0123456789ABCDEFGKMNOPRSTVWXZ\r\n\0\xff";
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        const char c = alphabet[random() % (sizeof alphabet - 1)];
        switch (random() % 6) {
        case 0: text[at] = c; break;
        case 1: text.erase(at, 1 + random() % 4); break;
        case 2: text.insert(at, 1, c); break;
        case 3: text.insert(at, text.substr(at, random() % 8)); break;
        case 4: text.insert(at, 1, ' '); break;
        default: text.resize(at); break;
        }
    }
    return text;
}

void ExpectSane(const CWeatherCommon& report, const std::string& text)
{
    EXPECT_GE(report.m_nFlightCategory, CWeatherCommon::kCategoryUnknown) << text;
    EXPECT_LE(report.m_nFlightCategory, CWeatherCommon::kCategoryLIFR) << text;
    if (report.m_dVisibility == CWeatherCommon::kMissing) {
        EXPECT_EQ(report.m_nFlightCategory, CWeatherCommon::kCategoryUnknown) << text;
    }
    EXPECT_GE(report.m_nCeiling, 0) << text;
}

class ReportFuzz : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        InstallAirports("KXYZ,XYZ,XYZ FIELD,,35,-100,1000,5,5000,0\n"
                        "EGLL,,HEATHROW,,51.5,-0.5,80,0,12000,0\n");
    }
};

TEST_F(ReportFuzz, DamagedReportsDecodeWhatTheyCan)
{
    std::mt19937 random(20240512);
    for (int round = 0; round < 4000; ++round) {
        for (const char* sample : kSamples) {
            const std::string text = Mutate(sample, random);
            CMetar metar("KXYZ", nullptr);
            metar.Decode(CTokenList(text, ' '), text, false);
            ExpectSane(metar, text);

            const CFullTAF forecast(text);
            for (int i = 0; i < forecast.GetSize(); ++i)
                ExpectSane(*forecast.GetPeriod(i), text);

            const CWinds::SLevel level = CWinds::DecodeGroup(text.substr(0, 7));
            EXPECT_GE(level.speedKt, 0) << text;
            EXPECT_LE(level.direction, 360) << text;
        }
    }
}

TEST_F(ReportFuzz, DamagedBriefingsDecodeWhatTheyCan)
{
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string text = Mutate(kWindsReply, random);
        text.push_back('\0');
        std::vector<char> buffer(text.begin(), text.end());
        const CProcessDuats reply(buffer.data());
        CMasterWindList winds;
        winds.ParseDuatsReply(reply);
        CMetarList metars;
        metars.ParseDuatsReply(reply);
        for (int i = 0; i < metars.GetSize(); ++i)
            ExpectSane(*metars.GetMetar(i), text);
        winds.DeleteAll();
    }
}

} // namespace
