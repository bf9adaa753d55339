// What the pilot is told of an Import Winds & METARs session that brought
// home only part of what it asked for: the host had nothing of one kind for
// some states, or the session ended before their answers came.

#include "ChunkedConnection.h"
#include "CoreList.h"
#include "ProcessCommands.h"
#include "RequestFixture.h"
#include "WeatherImportGaps.h"
#include "WeatherImportRequests.h"

namespace {

constexpr char kPrompt[] = "\r\nEnter command (or quit)";
const std::string kWinds = "\r\n  ***  FD Winds Aloft Forecasts  ***\r\n"
                           "DATA BASED ON 121200Z\r\n"
                           "VALID 121800Z   FOR USE 1700-2100Z.\r\n"
                           "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n"
                           "SEA 2710 2715+05 2720-01 2415-05 2415    2415-05 247237 731560 990000\r\n"
                           "*****\r\n";
const std::string kMetarSection = "\r\n  ***  Surface Observations  ***\r\n"
                                  "METAR KSEA 121753Z 27010KT 10SM CLR 15/08 A2992\r\n"
                                  "*** end\r\n";

// No airport data is loaded: a METAR the host sent counts as come even when
// the program has no airport for its station.
class WeatherImportGapsTest : public RequestTest {
protected:
    // Plays the twelve weather requests against a host that answers the
    // first of them with the texts given, one each, and then says no more.
    std::string GapsAfter(const std::vector<std::string>& answers)
    {
        std::unique_ptr<CCoreList> requests(MakeWeatherImportRequests(m_appFolder, m_prefs, m_profile.get(), nullptr));
        std::deque<std::string> chunks = {"Enter access code or last name:", "\r\nEnter password:",
                                          "\r\nPress RETURN", kPrompt};
        for (const std::string& answer : answers)
            chunks.push_back(answer + kPrompt);
        CProcessCommands session(std::make_unique<CChunkedConnection>(chunks, false), m_dataFolder, requests.get(),
                                 "CODE1", "PASSWD", "540732", FixedClock());
        session.BuildBriefingScript();
        for (size_t tick = 0; tick < chunks.size() + 5; ++tick)
            session.ProcessInput();
        const std::string gaps = CWeatherImportGaps(session).Describe();
        requests->DeleteAll();
        return gaps;
    }
};

TEST_F(WeatherImportGapsTest, NamesTheStatesWhoseWeatherDidNotCome)
{
    const std::string both = kWinds + kMetarSection;
    const std::vector<std::string> allTwelve(12, both);
    std::vector<std::string> mixed = allTwelve;
    mixed[2] = kWinds;   // AK AZ GA
    mixed[4] = kMetarSection;  // KS KY LA MA MD
    mixed[6] = "\r\nNo weather available for the states requested.\r\n";   // MT NC ND NE NH
    std::vector<std::string> cutShort = allTwelve;
    cutShort.resize(9);
    struct SCase {
        const char* name;
        std::vector<std::string> answers;
        std::string told;
    };
    const SCase cases[] = {
        {"everything came", allTwelve, ""},
        {"winds but no METARs", std::vector<std::string>(12, kWinds),
         "No METARs came; the program keeps the METARs it had."},
        {"METARs but no winds", std::vector<std::string>(12, kMetarSection),
         "No winds aloft came; the program keeps the winds it had."},
        {"some states lack one kind or both", mixed,
         "Neither winds aloft nor METARs came for MT, NC, ND, NE, NH.\n"
         "No winds aloft came for KS, KY, LA, MA, MD.\n"
         "No METARs came for AK, AZ, GA."},
        {"cut short after nine", cutShort,
         "Neither winds aloft nor METARs came for SD, TN, TX, UT, VA, VT, WA, WI, WV, WY."},
        {"cut short after the winds of the first", {kWinds},
         "No METARs came; the program keeps the METARs it had.\n"
         "No winds aloft came for CO, CT, DC, DE, FL, AK, AZ, GA, HI, IA, ID, IL, IN, KS, KY, LA, MA, MD, ME, MI, "
         "MN, MO, MS, MT, NC, ND, NE, NH, NJ, NM, NV, NY, OH, OK, OR, PA, RI, SC, SD, TN, TX, UT, VA, VT, WA, WI, "
         "WV, WY."},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GapsAfter(c.answers), c.told) << c.name;
}

} // namespace
