#include "AirportList.h"
#include "MasterWindList.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"
#include "ProcessDuats.h"
#include "VORList.h"
#include "WindTable.h"
#include "Winds.h"
#include "WindsList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLowHeader = "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000";

// A reply with a low and a high table of one validity and a second validity.
const std::string kReply = "Request echo\r\n"
                           "***  FD Winds Aloft requested\n"
                           "  ***  FD Winds Aloft Forecasts  ***\r\n"
                           "DATA BASED ON 121200Z\n"
                           "VALID 121800Z   FOR USE 1700-2100Z.   \r\n"
                           + std::string(kLowHeader) + "\r\n"
                           "ABC 2710 7315+05 9900-01 2415-05 2415    2415-05 247237 731560 990000\r\n"
                           "XYZ 3020\r\n"
                           "\r\n"
                           "DATA BASED ON 121200Z\n"
                           "VALID 121800Z   FOR USE 1700-2100Z.\n"
                           "FT   45000  53000\n"
                           "ABC 251060 260955\n"
                           "HIG 251060 260955\n"
                           "*****\n"
                           "DATA BASED ON 121200Z\n"
                           "VALID 130000Z   FOR USE 2100-0600Z.\n"
                           "FT   45000  53000\n"
                           "ABC 251060 260955\n"
                           "*****\n"
                           "*****\n"
                           "DATA BASED ON 121200Z\n"
                           "VALID 130600Z\n"
                           "FT   45000  53000\n"
                           "ABC 251060 260955\n";

class WindsAloft : public NavFilesTest {
protected:
    void SetUp() override
    {
        NavFilesTest::SetUp();
        WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                      "KABC,ABC,ABC FIELD,,35,-100,1000,5,5000,0\n"
                      // Names beginning like stations it is not.
                      "K9X9,9X9,HIGH PLAINS,,41,-101,3000,5,4000,0\n"
                      "K8X8,8X8,XYZZY FARM,,42,-102,500,5,2000,0\n");
        WriteVORs("ident,name,lat,lon,class,magvar,mhz\n"
                  "XYZ,XYZ VORTAC,40,-90,128,2,113.5\n");
        m_airports = std::make_unique<CAirportList>(DataRoot(), m_access.get());
        m_vors = std::make_unique<CVORList>(DataRoot(), m_access.get());
        theAirportList = m_airports.get();
        theVORList = m_vors.get();
    }
    void TearDown() override
    {
        theAirportList = nullptr;
        theVORList = nullptr;
        NavFilesTest::TearDown();
    }

    // Decodes the text into m_winds; the master list's forecasts are deleted
    // with the fixture.
    void Parse(std::string text)
    {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        CProcessDuats reply(buffer.data());
        EXPECT_EQ(m_winds.ParseDuatsReply(reply), reply.GetLineCount());
    }
    ~WindsAloft() override { m_winds.DeleteAll(); }

    std::unique_ptr<CAirportList> m_airports;
    std::unique_ptr<CVORList> m_vors;
    CMasterWindList m_winds;
};

void ExpectLevel(const CWinds& winds, int level, int direction, int speed, int temperature)
{
    const CWinds::SLevel& got = winds.GetLevel(level);
    EXPECT_EQ(got.direction, direction) << winds.GetStation() << " level " << level;
    EXPECT_EQ(got.speedKt, speed) << winds.GetStation() << " level " << level;
    EXPECT_EQ(got.temperature, temperature) << winds.GetStation() << " level " << level;
}

TEST(ProcessDuats, LineFeedsCutTheBufferAndAMatchMustNotEndTheLine)
{
    char text[] = "one\r\ntwo words\n\nlast\n";
    const CProcessDuats lines(text);
    ASSERT_EQ(lines.GetLineCount(), 4);
    EXPECT_EQ(lines.GetLine(0), "one\r");
    EXPECT_EQ(lines.GetLine(2), "");
    EXPECT_EQ(lines.GetLine(3), "last\n");   // a final line feed stays
    EXPECT_EQ(lines.GetLine(4), "");
    EXPECT_EQ(lines.GetLine(-1), "");
    EXPECT_EQ(lines.FindInLine(1, "words"), -1);   // ends the line
    EXPECT_EQ(lines.FindInLine(1, "word"), 4);
    EXPECT_EQ(lines.FindInLine(1, "two"), 0);
    EXPECT_EQ(lines.FindSection(0, "words"), 4);   // only at the line's end: no section
    EXPECT_EQ(lines.FindSection(0, "two"), 4);     // column 0 is the request's echo
    EXPECT_EQ(lines.FindSection(0, "word"), 1);
    EXPECT_EQ(lines.FindSection(2, "word"), 4);
    EXPECT_EQ(CProcessDuats(nullptr).GetLineCount(), 1);
}

TEST(WindsGroups, EachColumnGroupDecodes)
{
    struct Case {
        const char* group;
        int direction, speed, temperature;
    };
    const Case cases[] = {
        {"9900", 0, 0, -999},       {"9900-01", 0, 0, -1},   {"7315", 230, 115, -999},
        {"2415-05", 240, 15, -5},   {"247237", 240, 72, -37}, {"2415   ", 240, 15, -999},
        {"    ", 0, 0, -999},       {"", 0, 0, -999},         {"2415+12", 240, 15, 12},
        {"24  ", 0, 0, -999},       {"XY15-05", 0, 0, -5},    {"2415", 240, 15, -999},
        {"2415  ", 240, 15, -999},  {"24", 0, 0, -999},       {"9905", 0, 0, -999},
        {"4012-10", 0, 0, -10},    {"8720", 0, 0, -999},     {"3605", 360, 5, -999},
        {"8620-50", 360, 120, -50},
    };
    for (const Case& c : cases) {
        const CWinds::SLevel level = CWinds::DecodeGroup(c.group);
        EXPECT_EQ(level.direction, c.direction) << c.group;
        EXPECT_EQ(level.speedKt, c.speed) << c.group;
        EXPECT_EQ(level.temperature, c.temperature) << c.group;
    }
}

TEST(WindsAltitude, InterpolatesAsVectorsAndHoldsTheEndLevels)
{
    CWinds winds;
    const std::string row = "ABC 2710 3020+05";
    winds.DecodeRow(row, kLowHeader);
    winds.DecodeRow("ABC 251060 360955", "FT   45000  53000");
    struct Case {
        double altitudeFt;
        int direction, speed;
    };
    const Case cases[] = {
        {4500, 290, 14}, {2000, 270, 10}, {3000, 270, 10}, {6000, 300, 20}, {60000, 360, 9}, {53000, 360, 9},
        {7500, 299, 19},   // the levels the short row leaves blank are passed over: 6000 to 45000 ft
    };
    for (const Case& c : cases) {
        int direction = -1, speed = -1;
        winds.GetWindAtAltitude(c.altitudeFt, direction, speed);
        EXPECT_EQ(direction, c.direction) << c.altitudeFt;
        EXPECT_EQ(speed, c.speed) << c.altitudeFt;
    }
    // A station on high ground: no forecast at 3000 and 6000 ft, which is no
    // calm; below 9000 ft its wind is the 9000-ft one.
    CWinds high;
    high.DecodeRow("DEN              2714+05 2420-01", kLowHeader);
    const Case highCases[] = {{2000, 270, 14}, {7500, 270, 14}, {9000, 270, 14}, {10500, 252, 16}, {40000, 240, 20}};
    for (const Case& c : highCases) {
        int direction = -1, speed = -1;
        high.GetWindAtAltitude(c.altitudeFt, direction, speed);
        EXPECT_EQ(direction, c.direction) << "high ground " << c.altitudeFt;
        EXPECT_EQ(speed, c.speed) << "high ground " << c.altitudeFt;
    }
    int calmDirection = -1, calmSpeed = -1;
    CWinds().GetWindAtAltitude(5000, calmDirection, calmSpeed);
    EXPECT_EQ(calmSpeed, 0) << "a station with no forecast level is calm";
    int direction = -1, speed = -1;
    CWinds::InterpolateWind(0.5, 90, 10, 270, 10, direction, speed);   // opposite winds cancel
    EXPECT_EQ(speed, 0);
    CWinds::InterpolateWind(0.5, 170, 10, 190, 10, direction, speed);   // through south
    EXPECT_EQ(direction, 180);
    // Through north: never 360, whichever level is lower.
    for (const auto& [d1, d2] : {std::pair{350, 10}, std::pair{10, 350}, std::pair{359, 1}}) {
        CWinds::InterpolateWind(0.5, d1, 20, d2, 20, direction, speed);
        EXPECT_TRUE(direction == 0 || direction == 359) << d1 << " " << d2 << ": " << direction;
    }
}

TEST_F(WindsAloft, TablesOfOneValidityFillOneForecastMatchedByStation)
{
    Parse(kReply);
    ASSERT_EQ(m_winds.GetSize(), 2);   // the table after the section end is not read
    const CWindsList& first = *m_winds.GetList(0);
    EXPECT_EQ(first.GetName(), "VALID 121800Z   FOR USE 1700-2100Z.");
    EXPECT_EQ(m_winds.GetList(1)->GetName(), "VALID 130000Z   FOR USE 2100-0600Z.");
    ASSERT_EQ(first.GetSize(), 3);

    const CWinds& abc = *first.GetWinds(0);
    EXPECT_EQ(abc.GetStation(), "ABC");
    EXPECT_EQ(abc.GetPosition(), CChartPoint(35, -100));   // found as an airport
    ExpectLevel(abc, 0, 270, 10, 0);   // the 3000-ft temperature is never filled
    ExpectLevel(abc, 1, 230, 115, 5);
    ExpectLevel(abc, 2, 0, 0, -1);
    ExpectLevel(abc, 3, 240, 15, -5);
    ExpectLevel(abc, 4, 240, 15, -999);
    ExpectLevel(abc, 6, 240, 72, -37);
    ExpectLevel(abc, 7, 230, 115, -60);
    ExpectLevel(abc, 8, 0, 0, 0);
    ExpectLevel(abc, 9, 250, 10, -60);
    ExpectLevel(abc, 10, 260, 9, -55);

    const CWinds& xyz = *first.GetWinds(1);
    EXPECT_EQ(xyz.GetPosition(), CChartPoint(40, -90));   // found as a VOR
    ExpectLevel(xyz, 0, 300, 20, 0);
    ExpectLevel(xyz, 1, 0, 0, -999);
    ExpectLevel(xyz, 7, 0, 0, 0);   // a short row leaves the upper levels as made

    const CWinds& hig = *first.GetWinds(2);
    EXPECT_EQ(hig.GetPosition(), CChartPoint(0, 0));   // in no list
    ExpectLevel(hig, 0, 0, 0, 0);
    ExpectLevel(hig, 9, 250, 10, -60);

    EXPECT_EQ(m_winds.FindNearestWinds(CChartPoint(39, -91)), &xyz);
    EXPECT_EQ(m_winds.FindNearestWinds(CChartPoint(34, -101)), &abc);
}

TEST_F(WindsAloft, OnlyAnIndentedMarkerFollowedByAForecastOpensASection)
{
    const std::string table = "DATA BASED ON 121200Z\nVALID 121800Z\nFT   45000  53000\nABC 251060 260955\n";
    struct Case {
        std::string text;
        int lists;
    };
    const Case cases[] = {
        {"***  FD Winds Aloft x\n" + table, 0},                   // column 0
        {"  ***  FD Winds Aloft\n" + table, 0},                   // ends the line
        {"  ***  FD Winds Aloft \nNo winds for ABC\n" + table, 0},
        {"  ***  FD Winds Aloft \ncurrent winds unavailable\n" + table, 0},
        {"  ***  FD Winds Aloft \n" + table, 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        Parse(c.text);
        EXPECT_EQ(m_winds.GetSize(), c.lists) << c.text;
    }
    EXPECT_EQ(m_winds.FindNearestWinds(CChartPoint(0, 0)), nullptr);
}

} // namespace

// The winds table shows a station's forecast as given: the levels its row
// leaves blank are empty cells, not the wind of the nearest level given.
// At a forecast level the wind is the one forecast there: the vector sum of a
// lone level must not lose a knot or a degree to rounding (280 at 30 kt read
// as 279 at 29 in the winds table and the navigation log).
TEST(WindsAltitude, AWindAtAForecastLevelReadsAsGiven)
{
    int wrong = 0;
    for (int d = 0; d < 360; d += 10) {
        for (int s = 1; s < 200; ++s) {
            int direction = -1, speed = -1;
            CWinds::InterpolateWind(1, d, s, 90, 50, direction, speed);
            wrong += direction != d || speed != s;
            CWinds::InterpolateWind(0, 90, 50, d, s, direction, speed);
            wrong += direction != d || speed != s;
        }
    }
    EXPECT_EQ(wrong, 0);
    using Cells = std::array<std::string, SWindRow::kLevelCount>;
    const std::pair<const char*, Cells> cases[] = {
        {"SEA 2714 2725+05 2830-01 2835-05 2845-18 2855-30 286045 286555 287058",
         {"270 @ 14", "270 @ 25", "280 @ 30", "280 @ 35", "280 @ 45", "280 @ 55", "280 @ 60", "280 @ 65", "280 @ 70",
          "", ""}},
        // North is forecast as 36: 360 at every level, as below the lowest
        // and above the highest, never 000.
        {"SEA 3614 3625+05 3630-01 3635-05 3645-18 3655-30 366045 366555 367058",
         {"360 @ 14", "360 @ 25", "360 @ 30", "360 @ 35", "360 @ 45", "360 @ 55", "360 @ 60", "360 @ 65", "360 @ 70",
          "", ""}},
    };
    for (const auto& [row, cells] : cases) {
        CWindsList forecast("VALID 141800Z");
        forecast.FindOrAddStation("SEA")->DecodeRow(row, kLowHeader);
        const std::vector<SWindRow> rows = CWindTable::Rows(forecast);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].cells, cells) << row;
    }
}

TEST(WindsAltitude, TheWindsTableLeavesTheLevelsAStationHasNoForecastForEmpty)
{
    CWindsList forecast("VALID 141800Z");
    forecast.FindOrAddStation("DEN")->DecodeRow("DEN              2714+05 2420-01", kLowHeader);
    forecast.FindOrAddStation("SEA")->DecodeRow("SEA 2710 3020+08", kLowHeader);
    const std::vector<SWindRow> rows = CWindTable::Rows(forecast);
    ASSERT_EQ(rows.size(), 2u);
    using Cells = std::array<std::string, SWindRow::kLevelCount>;
    EXPECT_EQ(rows[0].station, "DEN");
    EXPECT_EQ(rows[0].cells, (Cells{"", "", "270 @ 14", "240 @ 20", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[1].cells, (Cells{"270 @ 10", "300 @ 20", "", "", "", "", "", "", "", "", ""}));
}
