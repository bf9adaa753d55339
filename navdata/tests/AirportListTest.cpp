#include "AirportList.h"
#include "AirportList2.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "ListIdents.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"
#include "Waypoint.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr const char* kHeader = "icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n";

// Installs a list as the application's airport list for one test.
class InstalledAirports {
public:
    explicit InstalledAirports(CAirportList* list) { theAirportList = list; }
    ~InstalledAirports() { theAirportList = nullptr; }
};

class AirportList : public NavFilesTest {
protected:
    std::unique_ptr<CAirportList> Open() { return std::make_unique<CAirportList>(DataRoot(), m_access.get()); }
};

// Each point finds its airport, and takes that airport's magnetic variation.
void ExpectNearestWithItsVariation(const CAirportList& list,
                                   std::initializer_list<std::pair<CChartPoint, const char*>> cases)
{
    for (const auto& [point, ident] : cases) {
        const std::unique_ptr<CWaypoint> nearest(list.FindNearest(point));
        ASSERT_NE(nearest, nullptr) << ident;
        EXPECT_EQ(nearest->GetIdent(), ident);
        EXPECT_EQ(list.GetNearestMagVar(point), nearest->GetMagVar()) << ident;
    }
}

TEST(AirportIdents, AlternateFormOfUnitedStatesIdentifiers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"SFO", "KSFO"}, {"KSFO", "SFO"}, {"CYVR", ""}, {"K1O5", ""}, {"O69", ""},
        {"sfo", ""},     {"Ksfo", ""},    {"", ""},     {"KS", ""},   {"KSFOX", ""},
    };
    for (const auto& [text, alternate] : cases)
        EXPECT_EQ(CAirportListBase::GetAlternateIdent(text), alternate) << text;
}

TEST_F(AirportList, WaypointsCarryEveryFieldOfTheRecord)
{
    WriteAirports(std::string(kHeader) + "KSFO,SFO,SAN FRANCISCO INTL,SAN FRANCISCO,37.618972,-122.374889,13,13,11870,3\n"
                                         ",O69,PETALUMA MUNI,,38.257778,-122.605556,90,14,3600,2\n"
                                         ",,NAMELESS,,39,-122,0,0,0,0\n");
    const auto list = Open();
    ASSERT_EQ(list->GetRecordCount(), 3);

    const std::unique_ptr<CWaypoint> sfo(list->BuildWaypoint(0));
    EXPECT_EQ(sfo->GetIdent(), "KSFO");
    EXPECT_EQ(sfo->GetName(), "SAN FRANCISCO INTL");
    EXPECT_EQ(sfo->GetIcao(), "KSFO");
    EXPECT_EQ(sfo->GetAtaIdent(), "SFO");
    EXPECT_EQ(sfo->GetThirdName(), "SAN FRANCISCO");
    EXPECT_DOUBLE_EQ(sfo->GetPosition().GetLatitude(), 37.618972);
    EXPECT_DOUBLE_EQ(sfo->GetPosition().GetLongitude(), -122.374889);
    EXPECT_EQ(sfo->GetType(), CWaypoint::kAirport);
    EXPECT_EQ(sfo->GetElevation(), 13);
    EXPECT_EQ(sfo->GetMagVar(), 13);
    EXPECT_EQ(sfo->GetLongestRunway(), 11870);
    EXPECT_EQ(sfo->GetAirportType(), CAirportListBase::kControlled | CAirportListBase::kServices);
    EXPECT_EQ(sfo->GetRecordId(), -1);

    EXPECT_EQ(list->GetIdent(1), "O69");   // no ICAO identifier: the location identifier
    const std::unique_ptr<CWaypoint> petaluma(list->BuildWaypoint(1));
    EXPECT_EQ(petaluma->GetIdent(), "O69");
    EXPECT_EQ(petaluma->GetIcao(), "");
    const std::unique_ptr<CWaypoint> nameless(list->BuildWaypoint(2));
    EXPECT_EQ(nameless->GetIdent(), "");
    EXPECT_EQ(list->BuildWaypoint(3), nullptr);
}

// The data loader copies the record texts before the first waypoint; asked
// again, or after a waypoint copied them, it copies nothing more, and the
// waypoints read the same names either way.
TEST_F(AirportList, RecordTextsCopiedAheadAreCopiedOnce)
{
    WriteAirports(std::string(kHeader) + "KSFO,SFO,SAN FRANCISCO INTL,SAN FRANCISCO,37.618972,-122.374889,13,13,11870,3\n");
    const auto ahead = Open();
    EXPECT_TRUE(ahead->CopyRecordTexts());
    EXPECT_FALSE(ahead->CopyRecordTexts());
    const auto built = Open();
    const std::unique_ptr<CWaypoint> first(built->BuildWaypoint(0));
    EXPECT_FALSE(built->CopyRecordTexts());

    for (const auto* list : {ahead.get(), built.get()}) {
        const std::unique_ptr<CWaypoint> sfo(list->BuildWaypoint(0));
        EXPECT_EQ(sfo->GetIdent(), "KSFO");
        EXPECT_EQ(sfo->GetName(), "SAN FRANCISCO INTL");
        EXPECT_EQ(sfo->GetThirdName(), "SAN FRANCISCO");
    }
}

TEST_F(AirportList, LookupIdentFindsBothFormsOfAnIdentifierAndSaysWhenNothingMatches)
{
    WriteAirports(std::string(kHeader) + "KOAK,,METROPOLITAN OAKLAND,,37.72,-122.22,9,13,10520,3\n"
                                         ",PAO,PALO ALTO,,37.46,-122.11,7,13,2443,3\n");
    const auto list = Open();
    const InstalledAirports installed(list.get());
    std::vector<std::string> told;
    const auto tell = [&](const std::string& text) { told.push_back(text); };

    EXPECT_EQ(list->LookupIdent("OA", tell), nullptr);
    EXPECT_EQ(Idents(list->LookupIdent("oak", tell)), (std::vector<std::string>{"KOAK"}));   // substring
    EXPECT_EQ(Idents(list->LookupIdent("KPAO", tell)), (std::vector<std::string>{"PAO"}));   // alternate form
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Idents(list->LookupIdent("KZZZ", tell)), std::vector<std::string>{});
    EXPECT_EQ(told, (std::vector<std::string>{"No waypoint found"}));

    theAirportList = nullptr;   // nothing installed: the alternate form finds nothing
    EXPECT_EQ(Idents(list->LookupIdent("KPAO")), std::vector<std::string>{});
}

TEST_F(AirportList, MagVarComesFromTheNearestAirportOfTheFirstBoxHoldingAny)
{
    // Around 40N 100W: FIRST and NEAR lie in the 0.5-degree box, CORNER is
    // nearer than both but only in the 1-degree box.
    WriteAirports(std::string(kHeader) + "KFIR,,FIRST,,40.4,-100.4,0,1,0,0\n"
                                         "KNEA,,NEAR,,40.45,-100,0,2,0,0\n"
                                         "KCOR,,CORNER,,40,-100.55,0,3,0,0\n"
                                         "KFAR,,FAR,,43,-100,0,4,0,0\n");
    const auto list = Open();
    EXPECT_EQ(list->GetNearestMagVar(CChartPoint(40, -100)), 2);
    EXPECT_EQ(list->GetNearestMagVar(CChartPoint(43, -97)), 4);   // found in the 4-degree box
    EXPECT_EQ(list->GetNearestMagVar(CChartPoint(30, -100)), 0);

    const std::unique_ptr<CWaypoint> nearest(list->FindNearest(CChartPoint(44, -96)));
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->GetIdent(), "KFAR");
    EXPECT_EQ(list->FindNearest(CChartPoint(30, -100)), nullptr);

    CCoreList inside;
    list->AddInRect(CChartRect(-100.55, -100, 40.45, 40), inside);   // edges included
    EXPECT_EQ(TakeIdents(inside), (std::vector<std::string>{"KCOR", "KFIR", "KNEA"}));
}

TEST_F(AirportList, SearchesReachAcrossTheAntimeridian)
{
    WriteAirports(std::string(kHeader) + "PAWE,,WEST,,51.8,179.9,0,7,0,0\n"
                                         "PAEA,,EAST,,52.3,-179.6,0,8,0,0\n");
    const auto list = Open();
    const std::initializer_list<std::pair<CChartPoint, const char*>> cases = {
        {CChartPoint(51.8, -179.95), "PAWE"},   // 5.6 nm west over the meridian
        {CChartPoint(52.3, 179.95), "PAEA"},
        {CChartPoint(51.8, 179.5), "PAWE"},
    };
    ExpectNearestWithItsVariation(*list, cases);

    CCoreList inside;
    list->AddInRect(CChartRect(179.5, 180.7, 53, 51), inside);   // by latitude from both sides
    EXPECT_EQ(TakeIdents(inside), (std::vector<std::string>{"PAWE", "PAEA"}));
    list->AddInRect(CChartRect(-180.2, -179.7, 53, 51), inside);
    EXPECT_EQ(TakeIdents(inside), (std::vector<std::string>{"PAWE"}));
}

TEST_F(AirportList, SearchesReachingOverAPoleTakeEveryLongitudeThere)
{
    // A box whose edge lies past a pole holds the pole and so every meridian:
    // the airport 18 nm away over the pole is nearer than the one 114 nm
    // down the same meridian.
    WriteAirports(std::string(kHeader) + "NOVR,,OVER,,89.8,180,0,20,0,0\n"
                                         "NDWN,,DOWN,,88,2,0,-3,0,0\n"
                                         "SOVR,,SOUTH OVER,,-89.7,-90,0,40,0,0\n"
                                         "SDWN,,SOUTH DOWN,,-87.9,88,0,-5,0,0\n");
    const auto list = Open();
    const std::initializer_list<std::pair<CChartPoint, const char*>> cases = {
        {CChartPoint(89.9, 0), "NOVR"},
        {CChartPoint(89.9, 1.5), "NOVR"},
        {CChartPoint(-89.9, 90), "SOVR"},
        {CChartPoint(88.1, 2), "NDWN"},
    };
    ExpectNearestWithItsVariation(*list, cases);
}

// The box's first airport by latitude lies farther than the next one: the
// variation is the nearest airport's.
TEST_F(AirportList, SecondDataSetReadsItsLongerRecordsAndTakesTheNearestAirportsVariation)
{
    WriteAirports(std::string(kHeader) + "KFIR,,FIRST,,40.4,-100.4,100,1,3000,4\n"
                                         "KNEA,,NEAR,,40.45,-100,0,2,0,0\n",
                  true);
    const CAirportList2 list(DataRoot(), m_access.get());
    ASSERT_EQ(list.GetRecordCount(), 2);
    EXPECT_EQ(list.GetNearestMagVar(CChartPoint(40, -100)), 2);
    EXPECT_EQ(list.GetNearestMagVar(CChartPoint(40.4, -100.45)), 1);
    const std::unique_ptr<CWaypoint> first(list.FindExact("KFIR"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetElevation(), 100);
    EXPECT_EQ(first->GetLongestRunway(), 3000);
    EXPECT_EQ(first->GetAirportType(), CAirportListBase::kPrivate);
}

TEST_F(AirportList, CycleTextsCountTwentyEightDaysFromTheFirstCycle)
{
    struct Case {
        std::int32_t cycle;
        const char* effective;
        const char* stamp;
    };
    const Case cases[] = {
        {1, "Effective 05/13/04\nTo 07/08/04", "20040708"},
        {0, "Effective 05/13/04\nTo 07/08/04", "20040708"},
        {-3, "Effective 05/13/04\nTo 07/08/04", "20040708"},
        {2, "Effective 06/10/04\nTo 08/05/04", "20040805"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        SCsvTable table;
        std::string error;
        ASSERT_TRUE(ParseCsv(kHeader, table, error));
        Bytes content;
        ASSERT_TRUE(BuildIndexedNavFile({{{Kind::MicroDegrees, "lat", 0, true}}}, table, 0, c.cycle, content, error));
        WriteDataFile(At("Nav/airport.dat"), content);   // no airports, only the cycle
        const auto list = Open();
        EXPECT_EQ(list->GetEffectiveText(), c.effective);
        EXPECT_EQ(list->GetExpiryStamp(), c.stamp);
    }
}

TEST_F(AirportList, AMissingFileAnswersEmpty)
{
    const auto list = Open();
    EXPECT_EQ(list->GetNearestMagVar(CChartPoint(40, -100)), 0);
    EXPECT_EQ(list->FindNearest(CChartPoint(40, -100)), nullptr);
    std::vector<std::string> told;
    EXPECT_EQ(Idents(list->LookupIdent("SFO", [&](const std::string& text) { told.push_back(text); })),
              std::vector<std::string>{});
    EXPECT_EQ(told.size(), 1u);
}

} // namespace

// Boxes asked one after another on one thread, as a map layer asks them, and
// identifiers of one record as short and as long as a list holds: each
// answer holds what its own question finds, nothing left from the one before.
TEST_F(AirportList, BoxesAndIdentifiersAskedInTurnAnswerEachAlone)
{
    const std::string longest(20, 'L');
    WriteAirports(std::string(kHeader) + "PAWE,,WEST,,51.8,179.9,0,7,0,0\n"
                                         "PAEA,,EAST,,52.3,-179.6,0,8,0,0\n"
                                         "NOVR,,OVER,,89.8,180,0,20,0,0\n"
                                         ",X,SHORT,,40.2,-100.2,0,1,0,0\n" +
                  "," + longest + ",LONG,,40.3,-100.3,0,1,0,0\n");
    const auto list = Open();
    struct BoxCase {
        CChartRect box;
        std::vector<std::string> idents;
    };
    const std::vector<BoxCase> boxes = {
        {CChartRect(-180, 180, 90, -90), {"NOVR", "PAEA", "PAWE", "X", longest}},
        {CChartRect(10, 11, 10, 9), {}},
        {CChartRect(179.5, 180.7, 53, 51), {"PAEA", "PAWE"}},
        {CChartRect(179, 180, 90, 89), {"NOVR"}},
        {CChartRect(std::nan(""), 1, 90, 89), {}},
        {CChartRect(-101, -100, 41, 40), {"X", longest}},
    };
    for (const BoxCase& c : boxes) {
        CCoreList inside;
        list->AddInRect(c.box, inside);
        std::vector<std::string> idents = TakeIdents(inside);
        std::sort(idents.begin(), idents.end());
        std::vector<std::string> expected = c.idents;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(idents, expected) << c.box.GetWest() << " " << c.box.GetNorth();
    }
    for (const std::string& ident : {std::string("X"), longest, std::string("NOVR"), std::string("L")})
        EXPECT_EQ(Idents(list->FindAllExact(ident)), ident == "L" ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{ident});
}
