/*
 * Fills a request block with what its type asks for: the map's waypoint list, or a new list of
 * weather blocks gathered from the store. The weather lists are fetched between the store's Lock
 * and Unlock. Whether the waypoint list is shared or copied depends on the request's class.
 */
#include "InfoListAnswer.h"

#include "ChartRect.h"
#include "CoreList.h"
#include "InfoListBlock.h"
#include "WaypointInflightList.h"
#include "XMCurrent.h"
#include "XMProductType36.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMSortedCityList.h"
#include "XMSortedMetarList.h"
#include "XMSortedTAFList.h"

#include <typeinfo>

namespace {

CInfoListBlock* NewBlock(int type, CObject* payload)
{
    auto* block = new CInfoListBlock;
    block->SetType(type);
    block->SetPayload(payload);
    return block;
}

} // namespace

void AnswerInfoListRequest(CRootInfoListBlock& request, CWaypointInflightList& waypoints, CXMCurrent* store,
                           const CChartRect& area)
{
    request.FreePayload();
    if (request.GetType() == CRootInfoListBlock::kWaypoints) {
        // A block that owns its payload would delete the map's own list.
        const bool owning = typeid(request) != typeid(CRootInfoListBlock);
        // typeid sees the exact class, so a block of any derived class gets a clone. A shared list
        // must outlive the request's use of it.
        request.SetPayload(owning ? waypoints.Clone() : &waypoints);
        return;
    }
    if (request.GetType() != CRootInfoListBlock::kBlockList || !store)
        return;
    CSingleLock* lock = store->Lock();
    auto* blocks = new CCoreList;
    const CXMProductType5* metars = store->GetProductType5();
    // The block is added even without a payload, so the list keeps its order of METARs, TAFs,
    // cities.
    blocks->Add(NewBlock(CRootInfoListBlock::kMetars, metars ? metars->GetMetarsInRect(area) : nullptr));
    const CXMProductType42* tafs = store->GetProductType42();
    blocks->Add(NewBlock(CRootInfoListBlock::kTafs, tafs ? tafs->GetTafsInRect(area) : nullptr));
    const CXMProductType36* cities = store->GetProductType36();
    blocks->Add(NewBlock(CRootInfoListBlock::kCityForecasts, cities ? cities->GetCitiesInRect(area) : nullptr));
    request.SetPayload(blocks);
    store->Unlock(lock);
}
