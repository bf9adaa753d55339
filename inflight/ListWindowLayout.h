#pragma once
// Where the cockpit's list windows put their parts.

#include "CockpitRect.h"

#include <array>

// The direct-to and nearest windows: an 80-pixel tab strip on top, the tab
// windows between, three buttons in the first three quarters of an
// 80-pixel strip at the bottom.
struct STabbedWindowLayout {
    SCockpitRect tabs;
    SCockpitRect page;
    std::array<SCockpitRect, 3> buttons;
};
STabbedWindowLayout LayOutTabbedWindow(int width, int height);

// The route list's column widths for a window width: icon, identifier (what
// the others leave), then bearing, distance and time, each dropped (0) as
// the window narrows.
std::array<int, 5> RouteListColumns(int width);

// The nearest window: the list over the map in a window narrower than it is
// high, else the list left of the map.
struct SListAndMap {
    SCockpitRect list;
    SCockpitRect map;
};
SListAndMap SplitListAndMap(int width, int height);
