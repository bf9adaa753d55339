// A build pass's items for the compositor: gathered while a frame holds the
// compositor, handed over in one step.

#include "DrawSingleIcon.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "LatLngsGL.h"
#include "RendererItems.h"
#include "SingleLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::vector<const CObject*> ItemsOf(const CCoreList& list)
{
    std::vector<const CObject*> items;
    for (int i = 0; i < list.GetSize(); ++i)
        items.push_back(list.GetAt(i));
    return items;
}

TEST(RendererItems, HandOverClearsTheRefilledListThenAddsTheItemsInOrder)
{
    CFinalDraw renderer;
    CGDImage icon(4, 4);
    auto* old = new CLatLngsGL(true);
    renderer.GetGridLineList().Add(old);
    renderer.GetNavIconList().Add(new CDrawSingleIcon(&icon, CChartPoint(47, -122), CDrawSingleIcon::kFix, true, 0));
    const std::vector<const CObject*> iconsBefore = ItemsOf(renderer.GetNavIconList());

    auto* first = new CLatLngsGL(true);
    auto* second = new CLatLngsGL(false);
    auto* symbol = new CDrawSingleIcon(&icon, CChartPoint(48, -122), CDrawSingleIcon::kVor, true, 0);
    CRendererItems items(&renderer, &CFinalDraw::ClearGridLines);
    items.Add(CRendererItems::EList::kGridLines, first);
    items.Add(CRendererItems::EList::kNavIcons, symbol);
    items.Add(CRendererItems::EList::kGridLines, second);
    items.AddRunway(7);
    // Frames meanwhile see the lists as the pass found them.
    EXPECT_EQ(ItemsOf(renderer.GetGridLineList()), std::vector<const CObject*>{old});
    EXPECT_EQ(ItemsOf(renderer.GetNavIconList()), iconsBefore);
    EXPECT_TRUE(renderer.GetRunwayIndexList().empty());

    items.HandOver();
    EXPECT_EQ(ItemsOf(renderer.GetGridLineList()), (std::vector<const CObject*>{first, second}));
    EXPECT_EQ(ItemsOf(renderer.GetNavIconList()), (std::vector<const CObject*>{iconsBefore[0], symbol}));
    EXPECT_EQ(renderer.GetRunwayIndexList(), std::vector<int>{7});

    // A pass without a clearing adds after what is there; handed over once.
    auto* third = new CLatLngsGL(true);
    {
        CRendererItems more(&renderer);
        more.Add(CRendererItems::EList::kGridLines, third);
    }
    items.HandOver();
    EXPECT_EQ(ItemsOf(renderer.GetGridLineList()), (std::vector<const CObject*>{first, second, third}));
}

// A frame of the shown build holds the compositor while the next build's
// pass walks its lists: the pass gathers its items all the same, and only
// the hand-over waits for the frame.
TEST(RendererItems, APassGathersItsItemsWhileAFrameHoldsTheCompositor)
{
    CFinalDraw renderer;
    CGDImage icon(4, 4);
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool gathered = false;
    bool gatheredWhileHeld = false;
    std::thread frame([&] {
        const CSingleLock lock = renderer.ScopedLock();
        std::unique_lock<std::mutex> hold(mutex);
        held = true;
        changed.notify_all();
        // Let go at the latest after a minute, so that a pass that waits
        // for the compositor fails the test rather than hangs it.
        gatheredWhileHeld = changed.wait_for(hold, std::chrono::minutes(1), [&] { return gathered; });
    });
    {
        std::unique_lock<std::mutex> hold(mutex);
        changed.wait(hold, [&] { return held; });
    }
    CRendererItems items(&renderer, &CFinalDraw::ClearAirspaces);
    for (int i = 0; i < 3; ++i)
        items.Add(CRendererItems::EList::kNavIcons,
                  new CDrawSingleIcon(&icon, CChartPoint(47 + i, -122), CDrawSingleIcon::kFix, true, 0));
    {
        const std::lock_guard<std::mutex> hold(mutex);
        gathered = true;
    }
    changed.notify_all();
    items.HandOver();
    frame.join();
    EXPECT_TRUE(gatheredWhileHeld);
    EXPECT_EQ(renderer.GetNavIconList().GetSize(), 3);
}

} // namespace
