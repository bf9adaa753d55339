#include "AirportList.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "ListIdents.h"
#include "NDBList.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <latch>
#include <memory>
#include <thread>

namespace {

using IdentList = std::vector<std::string>;

class NavaidLists : public NavFilesTest {};

TEST_F(NavaidLists, VORsAreListedByTheAltitudeTheirClassServes)
{
    WriteVORs("ident,name,lat,lon,class,magvar,mhz\n"
              "TRM,TERMINAL,40.1,-100,8,0,110.2\n"
              "LOW,LOW ONLY,40.2,-100,66,0,111.4\n"
              "HIG,HIGH ONLY,40.3,-100,129,0,112.6\n");
    const CVORList list(DataRoot(), m_access.get());
    const std::pair<int, IdentList> cases[] = {
        {0, {"TRM", "LOW", "HIG"}},
        {11999, {"TRM", "LOW", "HIG"}},
        {12000, {"LOW", "HIG"}},
        {17999, {"LOW", "HIG"}},
        {18000, {"HIG"}},
    };
    for (const auto& [altitude, idents] : cases) {
        CCoreList found;
        list.AddInRect(CChartRect(-101, -99, 41, 40), found, altitude);
        EXPECT_EQ(TakeIdents(found), idents) << altitude;
    }

    const std::unique_ptr<CWaypoint> vor(list.BuildWaypoint(1));
    EXPECT_EQ(vor->GetName(), "LOW ONLY");
    EXPECT_EQ(vor->GetType(), CWaypoint::kVOR);
    EXPECT_DOUBLE_EQ(list.GetFrequency(1), 111.4);
    EXPECT_EQ(list.GetClassFlags(2), CVORList::kHigh | CVORList::kVORTAC);

    // No VOR within 29 degrees of 10N; at 20N the high one is in reach.
    EXPECT_EQ(list.FindNearest(CChartPoint(10, -100), 0), nullptr);
    const std::unique_ptr<CWaypoint> high(list.FindNearest(CChartPoint(20, -100), 18000));
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->GetIdent(), "HIG");
    const std::unique_ptr<CWaypoint> nearest(list.FindNearest(CChartPoint(20, -100), 5000));
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->GetIdent(), "TRM");
}

// A VOR's radials are aligned to its station's declination, however old;
// a course to or from it is flown against today's variation, which the
// nearest airport holds.
TEST_F(NavaidLists, RadialsRunFrom1To360AfterTheStationsDeclination)
{
    WriteVORs("ident,name,lat,lon,class,magvar,mhz\n"
              "ZER,ZERO VAR,40,-100,129,0,113.0\n"
              "TEN,TEN EAST,50,-100,129,10,114.0\n");
    WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                  "KAAA,AAA,NEAR TEN,,50.1,-100.1,62,7,5000,3\n");
    const CVORList list(DataRoot(), m_access.get());
    CAirportList airports(DataRoot(), m_access.get());
    theAirportList = &airports;
    const std::unique_ptr<CWaypoint> ten(list.BuildWaypoint(1));
    EXPECT_EQ(ten->GetIdent(), "TEN");
    EXPECT_EQ(ten->GetMagVar(), 7);
    const IRadialDistanceSource& source = list;

    struct Case {
        CChartPoint point;
        const char* ident;
        int radial, distanceNm;
    };
    const Case cases[] = {
        {CChartPoint(40.5, -100), "ZER", 360, 30},          // due north: 360, never 0
        {CChartPoint(40, -99.5), "ZER", 89, 22},            // truncated course and distance
        {CChartPoint(50.5, -99.92), "TEN", 355, 30},        // true course 5, variation 10
        {CChartPoint(-60, 100), "", 0, 0},                  // no VOR within 29 degrees
    };
    for (const Case& c : cases) {
        std::string ident = "old";
        int radial = -1, distance = -1;
        source.GetRadialDistance(ident, radial, distance, c.point, 0);
        EXPECT_EQ(ident, c.ident);
        EXPECT_EQ(radial, c.radial) << c.ident;
        EXPECT_EQ(distance, c.distanceNm) << c.ident;
    }
    theAirportList = nullptr;
}

TEST_F(NavaidLists, NDBsAreTypeThreeWithTheirFrequency)
{
    WriteNDBs("ident,name,lat,lon,magvar,khz\nHMB,HALF MOON,37.5,-122.5,14,344\n");
    const CNDBList list(DataRoot(), m_access.get());
    const std::unique_ptr<CWaypoint> ndb(list.FindFirstByPrefix("HM"));
    ASSERT_NE(ndb, nullptr);
    EXPECT_EQ(ndb->GetName(), "HALF MOON");
    EXPECT_EQ(ndb->GetType(), CWaypoint::kNDB);
    EXPECT_EQ(ndb->GetMagVar(), 14);
    EXPECT_DOUBLE_EQ(list.GetFrequency(0), 344);
    CCoreList found;
    list.AddInRect(CChartRect(-123, -122, 38, 37), found);
    EXPECT_EQ(TakeIdents(found), IdentList{"HMB"});
}

TEST_F(NavaidLists, FixesBlankNumberedIdentsAndTakeTheNearestAirportsVariation)
{
    WriteFixes("ident,lat,lon\n"
               "ARCHI,37.49,-121.87\n"
               "012,37.5,-121.8\n"
               "15ABC,37.6,-121.8\n"
               "0AB,37.7,-121.8\n"
               "-5,37.8,-121.8\n"
               "+7,37.9,-121.8\n"
               "a1,38.0,-121.8\n");
    WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                  "KSJC,SJC,SAN JOSE,,37.36,-121.93,62,13,11000,3\n");
    const CWPTList list(DataRoot(), m_access.get());
    const std::pair<int, const char*> idents[] = {{0, "ARCHI"}, {1, ""}, {2, ""}, {3, "0AB"}, {4, "-5"},
                                                  {5, ""},      {6, "a1"}};
    for (const auto& [record, ident] : idents) {
        const std::unique_ptr<CWaypoint> fix(list.BuildWaypoint(record));
        EXPECT_EQ(fix->GetIdent(), ident) << record;
        EXPECT_EQ(fix->GetType(), CWaypoint::kFix);
        EXPECT_EQ(fix->GetMagVar(), 0);   // no airport list installed
    }

    CAirportList airports(DataRoot(), m_access.get());
    theAirportList = &airports;
    const std::unique_ptr<CWaypoint> archi(list.BuildWaypoint(0));
    theAirportList = nullptr;
    EXPECT_EQ(archi->GetMagVar(), 13);
}

TEST_F(NavaidLists, FixByIdentNearAPoint)
{
    WriteFixes("ident,lat,lon\n"
               "TWIN,30,-100\n"
               "TWIN,35,-100\n"
               "ALONE,40,-100\n");
    const CWPTList list(DataRoot(), m_access.get());
    const auto found = [&](const char* ident, const CChartPoint* point) {
        const std::unique_ptr<CWaypoint> fix(list.FindByIdentAt(ident, point));
        return fix ? fix->GetPosition().GetLatitude() : 0.0;
    };
    const CChartPoint nearAlone(40.0005, -100.0005), offAlone(40.002, -100), nearSecond(35.0009, -99.9991);
    EXPECT_EQ(found("ALONE", &nearAlone), 40);
    EXPECT_EQ(found("ALONE", &offAlone), 0);
    EXPECT_EQ(found("ALONE", nullptr), 40);
    EXPECT_EQ(found("TWIN", nullptr), 30);   // the first entry's fix wherever it lies
    EXPECT_EQ(found("TWIN", &nearSecond), 35);   // the second fix of one entry
    EXPECT_EQ(found("TWI", nullptr), 0);
    EXPECT_EQ(found("ZULU", nullptr), 0);
}

TEST_F(NavaidLists, MissingFilesAnswerEmpty)
{
    const CVORList vors(DataRoot(), m_access.get());
    const CWPTList fixes(DataRoot(), m_access.get());
    std::string ident = "old";
    int radial = -1, distance = -1;
    vors.GetRadialDistance(ident, radial, distance, CChartPoint(40, -100), 0);
    EXPECT_EQ(ident, "");
    EXPECT_EQ(radial, 0);
    EXPECT_EQ(vors.FindRecordAt(CChartPoint(40, -100)), CNavInfoData::kNoRecord);
    EXPECT_EQ(fixes.FindByIdentAt("ARCHI", nullptr), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

// The fixes' variations are cached as threads ask for them: map builds ask
// at once.
class FixMagVarThreads : public NavFilesTest {};

TEST_F(FixMagVarThreads, ThreadsAskingAtOnceGetTheNearestAirportsVariation)
{
    WriteFixes("ident,lat,lon\n"
               "SOUTH,30.1,-100\n"
               "MIDDL,35.2,-90\n"
               "NORTH,40.1,-80\n"
               "FARAW,60,-150\n");
    WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                  "KAAA,AAA,SOUTH FIELD,,30,-100,100,7,5000,3\n"
                  "KBBB,BBB,MIDDLE FIELD,,35,-90,200,-3,5000,3\n"
                  "KCCC,CCC,NORTH FIELD,,40,-80,300,12,5000,3\n");
    const CWPTList fixes(DataRoot(), m_access.get());
    CAirportList airports(DataRoot(), m_access.get());
    theAirportList = &airports;

    const std::vector<int> expected = {7, -3, 12, 0};   // the last has no airport near it
    constexpr int kThreads = 4, kRounds = 50;
    std::vector<std::vector<int>> seen(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round)
                for (int record = 0; record < fixes.GetRecordCount(); ++record) {
                    const std::unique_ptr<CWaypoint> fix(fixes.BuildWaypoint(record));
                    seen[t].push_back(fix->GetMagVar());
                }
        });
    for (std::thread& thread : threads)
        thread.join();
    theAirportList = nullptr;

    std::vector<int> all;
    for (int round = 0; round < kRounds; ++round)
        all.insert(all.end(), expected.begin(), expected.end());
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(seen[t], all) << "thread " << t;
}

} // namespace
