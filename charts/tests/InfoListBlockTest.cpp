#include "InfoListAnswer.h"
#include "InfoListBlock.h"
#include "WaypointInflightList.h"

#include "ChartRect.h"
#include "CoreList.h"
#include "Waypoint.h"
#include "XMCurrent.h"

#include <gtest/gtest.h>

namespace {

// Counts its deletions.
class CCountedObject : public CCoreObject {
public:
    explicit CCountedObject(int& deletions) : m_deletions(deletions) {}
    ~CCountedObject() override { ++m_deletions; }

private:
    int& m_deletions;
};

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
    CCountedObject lent(deletions);
    CRootInfoListBlock root;
    root.SetType(CRootInfoListBlock::kTafs);
    root.SetPayload(&lent);
    root.FreePayload();
    EXPECT_EQ(root.GetPayload(), nullptr);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(root.GetType(), CRootInfoListBlock::kTafs);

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
        CInfoListBlock owning;
        owning.SetType(CRootInfoListBlock::kWaypoints);
        owning.SetPayload(new CCountedObject(deletions));
    }
    EXPECT_EQ(deletions, 2);
}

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
    const int types[] = {CRootInfoListBlock::kMetars, CRootInfoListBlock::kTafs, CRootInfoListBlock::kCityForecasts};
    for (int i = 0; i < 3; ++i) {
        auto* block = static_cast<CInfoListBlock*>(blocks->GetAt(i));
        EXPECT_EQ(block->GetType(), types[i]);
        EXPECT_EQ(block->GetPayload(), nullptr);   // no product held
    }
    // Asked again, the block lets go of its first answer before the new one.
    AnswerInfoListRequest(request, waypoints, &store, area);
    ASSERT_NE(request.GetPayload(), nullptr);
    request.FreePayload();

    CRootInfoListBlock other;
    other.SetType(5);
    AnswerInfoListRequest(other, waypoints, &store, area);
    EXPECT_EQ(other.GetPayload(), nullptr);
}
