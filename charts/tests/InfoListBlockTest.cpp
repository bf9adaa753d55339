/*
 * Checks who owns the lists that answer an information request. A request block is given a type,
 * AnswerInfoListRequest fills in its payload, and the test then looks at what is freed and what
 * stays. A root block borrows the map's waypoints, while an owning block gets a copy. Weather
 * answers are a list of owning blocks, so releasing that list from a root block frees the whole
 * answer without touching the weather store.
 */
#include "InfoListAnswer.h"
#include "InfoListBlock.h"
#include "WaypointInflightList.h"

#include "ChartRect.h"
#include "CoreList.h"
#include "InstalledAirportsFixture.h"
#include "Waypoint.h"
#include "XMBlockWriter.h"
#include "Metar.h"
#include "MetarList.h"
#include "XMCityForecast.h"
#include "XMCurrent.h"
#include "XMProductType36.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMSortedCityList.h"
#include "XMSortedMetarList.h"
#include "XMSortedTAFList.h"

#include <gtest/gtest.h>

namespace {

// Counts its deletions.
class CCountedObject : public CCoreObject {
public:
    // Keeps a reference, so the counter must outlive the object: the destructor still writes to
    // it.
    explicit CCountedObject(int& deletions) : m_deletions(deletions) {}
    ~CCountedObject() override { ++m_deletions; }

private:
    int& m_deletions;
};

// The caller owns the new point; the tests put it in a list and free it with DeleteAll.
CWaypoint* Named(const char* name)
{
    auto* point = new CWaypoint;
    point->SetName(name);
    return point;
}

} // namespace

TEST(InfoListBlock, RootBlockFreesOnlyBlockListsAndOwningBlockFreesAll)
{
    int deletions = 0;
    // Lives on the stack, so a block that deleted it would do real damage. Its own destruction
    // comes after the last check and so is not in the counts below.
    CCountedObject lent(deletions);
    CRootInfoListBlock root;
    root.SetType(CRootInfoListBlock::kTafs);
    root.SetPayload(&lent);
    root.FreePayload();
    EXPECT_EQ(root.GetPayload(), nullptr);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(root.GetType(), CRootInfoListBlock::kTafs);

    // This has to be an owning block: a root block would only forget its payload when the list is
    // deleted, and the count would stay at 0.
    auto* inner = new CInfoListBlock;
    inner->SetType(CRootInfoListBlock::kTafs);
    inner->SetPayload(new CCountedObject(deletions));
    auto* blocks = new CCoreList;
    blocks->Add(inner);
    root.SetType(CRootInfoListBlock::kBlockList);
    root.SetPayload(blocks);
    root.FreePayload();   // the list, its block and that block's payload
    EXPECT_EQ(deletions, 1);

    {
        // The type is not a block list, yet leaving the scope deletes the payload and takes the
        // count from 1 to 2.
        CInfoListBlock owning;
        owning.SetType(CRootInfoListBlock::kWaypoints);
        owning.SetPayload(new CCountedObject(deletions));
    }
    EXPECT_EQ(deletions, 2);
}

// Names compare by byte value: B is 66, a is 97 and b is 98, so the capital comes first whatever
// the order of adding.
TEST(InfoListBlock, WaypointListSortsByNameWithCaseCounting)
{
    CWaypointInflightList list;
    list.Add(Named("b"));
    list.Add(Named("B"));
    list.Add(Named("a"));
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetWaypoint(0)->GetName(), "B");
    EXPECT_EQ(list.GetWaypoint(1)->GetName(), "a");
    EXPECT_EQ(list.GetWaypoint(2)->GetName(), "b");
    list.DeleteAll();
}

TEST(InfoListBlock, WaypointRequestsGetTheMapsListOrAnOwnedCopy)
{
    CWaypointInflightList waypoints;
    waypoints.Add(Named("ALPHA"));
    const CChartRect area(-100, -90, 45, 40);

    CRootInfoListBlock root;
    root.SetType(CRootInfoListBlock::kWaypoints);
    AnswerInfoListRequest(root, waypoints, nullptr, area);
    // The root block points at the map's own list, so that list must outlive the block's use of
    // it. The null store does not matter to a waypoint request.
    EXPECT_EQ(root.GetPayload(), &waypoints);

    {
        CInfoListBlock owning;
        owning.SetType(CRootInfoListBlock::kWaypoints);
        AnswerInfoListRequest(owning, waypoints, nullptr, area);
        auto* copy = static_cast<CWaypointInflightList*>(owning.GetPayload());
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, &waypoints);
        EXPECT_EQ(copy->GetWaypoint(0)->GetName(), "ALPHA");
        copy->DeleteAll();   // the block deletes the list itself
    }
    ASSERT_EQ(waypoints.GetSize(), 1);   // the map's list is whole
    waypoints.DeleteAll();
}

TEST(InfoListBlock, WeatherRequestsAnswerThreeBlocksAndFreeTheLastAnswer)
{
    CWaypointInflightList waypoints;
    CXMCurrent store;
    const CChartRect area(-100, -90, 45, 40);

    CRootInfoListBlock request;
    request.SetType(CRootInfoListBlock::kBlockList);
    AnswerInfoListRequest(request, waypoints, nullptr, area);
    EXPECT_EQ(request.GetPayload(), nullptr);   // no store, no answer

    AnswerInfoListRequest(request, waypoints, &store, area);
    auto* blocks = static_cast<CCoreList*>(request.GetPayload());
    ASSERT_NE(blocks, nullptr);
    ASSERT_EQ(blocks->GetSize(), 3);
    // The order of the blocks is fixed, and each is there even when the store has nothing for it;
    // readers must expect a null payload.
    const int types[] = {CRootInfoListBlock::kMetars, CRootInfoListBlock::kTafs, CRootInfoListBlock::kCityForecasts};
    for (int i = 0; i < 3; ++i) {
        auto* block = static_cast<CInfoListBlock*>(blocks->GetAt(i));
        EXPECT_EQ(block->GetType(), types[i]);
        EXPECT_EQ(block->GetPayload(), nullptr);   // no product held
    }
    // Asked again, the block lets go of its first answer before the new one.
    AnswerInfoListRequest(request, waypoints, &store, area);
    ASSERT_NE(request.GetPayload(), nullptr);
    // A root block's destructor frees nothing, so the second answer has to be released by hand.
    request.FreePayload();

    CRootInfoListBlock other;
    // No payload type has the number 5, so the request stays unanswered even with a store at hand.
    other.SetType(5);
    AnswerInfoListRequest(other, waypoints, &store, area);
    EXPECT_EQ(other.GetPayload(), nullptr);
}

namespace {

using WeatherAnswer = InstalledAirportsTest;

// A block of NUL-ended report texts, as the METAR and TAF products carry them.
Bytes ReportBlock(std::uint8_t type, const std::vector<std::string>& reports)
{
    // Each report gets its own NUL and one more closes the block: reports A and B become A NUL B
    // NUL NUL.
    std::string texts;
    for (const std::string& report : reports)
        texts += report + '\0';
    return MakeTextBlock(type, 22, texts + '\0', 0, 1000);
}

} // namespace

// The reports carry no coordinates, so being inside the area is decided by the positions of the
// airports installed here.
TEST_F(WeatherAnswer, FiledReportsInsideTheAreaAnswerTheirBlocks)
{
    InstallAirports("KABC,ABC,ABC FIELD,,36,-100,200,5,5000,0\n"
                    "KXYZ,XYZ,XYZ FIELD,,35,-100,1000,5,5000,0\n"
                    "KFAR,FAR,FARAWAY,,10,10,200,5,5000,0\n");
    CXMCurrent store;
    const Bytes metars = ReportBlock(5, {"XM KABC 121753Z 27010KT 10SM CLR 20/10 A3001",
                                         "XM KXYZ 121753Z 27010KT 10SM CLR 20/10 A3001",
                                         "XM KFAR 121753Z 27010KT 10SM CLR 20/10 A3001"});
    store.StoreProduct(1513, new CXMProductType5(metars.data(), metars.size()));
    const Bytes tafs = ReportBlock(42, {"TAF KABC 121130Z 1212/1312 27010KT P6SM SCT250",
                                        "TAF KFAR 121130Z 1212/1312 27010KT P6SM SCT250"});
    store.StoreProduct(1531, new CXMProductType42(tafs.data(), tafs.size()));
    const Bytes cities = MakeTextBlock(36, 14,
                                       "U.S. CITY FORECASTS\nperiods\nABC S 085062 99\nXYZ S 070050 99\n"
                                       "FAR S 070050 99\n",
                                       0, 1000);
    store.StoreProduct(1529, new CXMProductType36(cities.data(), cities.size()));

    CWaypointInflightList waypoints;
    CRootInfoListBlock request;
    request.SetType(CRootInfoListBlock::kBlockList);
    // Left, right, top, bottom: longitudes -101 to -99 and latitudes 34 to 37. KABC at 36, -100
    // and KXYZ at 35, -100 lie inside; KFAR at 10, 10 does not.
    AnswerInfoListRequest(request, waypoints, &store, CChartRect(-101, -99, 37, 34));
    auto* blocks = static_cast<CCoreList*>(request.GetPayload());
    ASSERT_NE(blocks, nullptr);
    ASSERT_EQ(blocks->GetSize(), 3);
    const auto payload = [&](int index) { return static_cast<CInfoListBlock*>(blocks->GetAt(index))->GetPayload(); };

    const auto* metarsInside = static_cast<CXMSortedMetarList*>(payload(0));
    ASSERT_NE(metarsInside, nullptr);
    ASSERT_EQ(metarsInside->GetSize(), 2);
    EXPECT_EQ(metarsInside->GetMetar(0)->GetStation(), "KABC");
    EXPECT_EQ(metarsInside->GetMetar(1)->GetStation(), "KXYZ");
    const auto* tafsInside = static_cast<CXMSortedTAFList*>(payload(1));
    ASSERT_NE(tafsInside, nullptr);
    // Only KABC is left: KFAR lies outside and no TAF was filed for KXYZ.
    EXPECT_EQ(tafsInside->GetSize(), 1);
    const auto* citiesInside = static_cast<CXMSortedCityList*>(payload(2));
    ASSERT_NE(citiesInside, nullptr);
    ASSERT_EQ(citiesInside->GetSize(), 2);
    // City forecasts go by the three-letter identifier, ABC, where the METARs use KABC.
    EXPECT_EQ(citiesInside->GetCity(0)->GetIdent(), "ABC");
    EXPECT_EQ(citiesInside->GetCity(1)->GetIdent(), "XYZ");
    request.FreePayload();   // the selections go; the store's reports stay
    // Still three with KFAR among them, so the selection was a list of its own and took no report
    // out of the store.
    EXPECT_EQ(store.GetProductType5()->GetMetarList()->GetSize(), 3);
}
