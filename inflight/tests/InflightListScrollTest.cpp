/*
 * Checks the scroll position of a touch list and the pixel layout of the list windows. SetRange
 * gives the scroll its total and page heights, and paging and dragging then move the position
 * within them. A press, its moves and its release end either as a tap on the pressed row or as a
 * drag, for which Release returns -1.
 */
#include "InflightListScroll.h"
#include "ListWindowLayout.h"

#include <gtest/gtest.h>

TEST(InflightListScroll, PositionsAreClampedAsAScrollBarClampsThem)
{
    CInflightListScroll scroll;
    scroll.SetRange(1000, 300);
    scroll.SetPos(-20);
    EXPECT_EQ(scroll.GetPos(), 0);
    scroll.SetPos(5000);
    EXPECT_EQ(scroll.GetPos(), 701) << "total - page + 1";
    // The new range alone must pull the position back from 701, with no SetPos after it.
    scroll.SetRange(200, 300);
    EXPECT_EQ(scroll.GetPos(), 0) << "rows that fit do not scroll";
}

TEST(InflightListScroll, PagingButtonsFollowThePosition)
{
    // Client 350 high: a page is 300 above the paging strip.
    CInflightListScroll scroll;
    // 340 is more than a page but less than the client height, which is why CanPageDown needs the
    // 350.
    scroll.SetRange(340, 300);
    EXPECT_FALSE(scroll.CanPageUp());
    EXPECT_FALSE(scroll.CanPageDown(350)) << "rows within the client height hide both, even behind the strip";

    scroll.SetRange(1000, 300);
    EXPECT_TRUE(scroll.CanPageDown(350));
    scroll.PageDown();
    EXPECT_EQ(scroll.GetPos(), 300);
    EXPECT_TRUE(scroll.CanPageUp());
    // From 300 two more pages would reach 900, so the last step is cut to 701.
    scroll.PageDown();
    scroll.PageDown();
    EXPECT_EQ(scroll.GetPos(), 701);
    EXPECT_FALSE(scroll.CanPageDown(350)) << "at the end Down is off";
    EXPECT_TRUE(scroll.CanPageUp());
}

TEST(InflightListScroll, SmallDragsAreTapsOnThePressedRow)
{
    struct SCase {
        int moveTo;
        int releaseAt;
        int tapped;
        int posAfter;
    };
    // Press at y 200 on row 4 with the list at 100.
    for (const SCase& c : {SCase{205, 205, 4, 100}, SCase{195, 203, 4, 100}, SCase{200, 200, 4, 100},
                           SCase{206, 206, -1, 94}, SCase{150, 160, -1, 140}}) {
        // Five pixels either way is still a tap and puts the list back at 100; six is a drag.
        // Release scrolls to its own y first: moved to 150 and released at 160, the list ends at
        // 100 + 200 - 160 = 140.
        CInflightListScroll scroll;
        scroll.SetRange(2000, 300);
        scroll.SetPos(100);
        scroll.Press(200, 4);
        scroll.Move(c.moveTo);
        EXPECT_EQ(scroll.GetPos(), 100 + 200 - c.moveTo) << "the list follows from the first pixel";
        EXPECT_EQ(scroll.Release(c.releaseAt), c.tapped) << c.moveTo << " " << c.releaseAt;
        EXPECT_EQ(scroll.GetPos(), c.posAfter) << c.moveTo << " " << c.releaseAt;
        EXPECT_FALSE(scroll.IsPressed());
    }
}

TEST(InflightListScroll, AMoveBeyondTheSlopNeverTaps)
{
    CInflightListScroll scroll;
    scroll.SetRange(2000, 300);
    scroll.Press(200, 2);
    // One move of 20 pixels settles it as a drag, wherever the finger is lifted.
    scroll.Move(220);
    scroll.Move(201);   // back within the slop: still a drag
    EXPECT_EQ(scroll.Release(201), -1);
    EXPECT_EQ(scroll.Release(201), -1) << "a release without a press does nothing";
    scroll.Press(10, -1);
    EXPECT_EQ(scroll.Release(10), -1) << "a press below the rows";
}

TEST(ListWindowLayout, RouteListDropsColumnsAsItNarrows)
{
    using Columns = std::array<int, 5>;
    // The widths add up to the window less 40, and the identifier column takes what the others
    // leave: 435 - 40 - 80 - 80 - 160 = 75.
    EXPECT_EQ(RouteListColumns(475), (Columns{40, 75, 80, 80, 160}));
    EXPECT_EQ(RouteListColumns(474), (Columns{40, 234, 80, 80, 0})) << "474 hides the time";
    EXPECT_EQ(RouteListColumns(325), (Columns{40, 85, 80, 80, 0}));
    EXPECT_EQ(RouteListColumns(324), (Columns{40, 164, 80, 0, 0}));
    EXPECT_EQ(RouteListColumns(244), (Columns{40, 164, 0, 0, 0})) << "only the icon and identifier";
}

TEST(ListWindowLayout, TabbedWindowsAndTheNearestSplit)
{
    // Rectangles are left, top, right, bottom. Each button is a quarter of the width in whole
    // pixels, 801 / 4 = 200, so the third runs from 400 to 600.
    const STabbedWindowLayout tabbed = LayOutTabbedWindow(801, 600);
    EXPECT_EQ(tabbed.tabs, (SCockpitRect{0, 0, 801, 80}));
    EXPECT_EQ(tabbed.page, (SCockpitRect{0, 80, 801, 520}));
    EXPECT_EQ(tabbed.buttons[2], (SCockpitRect{400, 520, 600, 600})) << "the last quarter stays empty";

    EXPECT_EQ(SplitListAndMap(300, 400).map, (SCockpitRect{0, 200, 300, 400})) << "narrow: map below";
    EXPECT_EQ(SplitListAndMap(400, 300).map, (SCockpitRect{200, 0, 400, 300}));
    EXPECT_EQ(SplitListAndMap(400, 400).map, (SCockpitRect{200, 0, 400, 400})) << "square: beside";
}
