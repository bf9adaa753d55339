/*
 * Divides cockpit windows into rectangles and column widths by plain arithmetic on the window's
 * size. The rectangles hold left, top, right and bottom edges, not sizes.
 */
#include "ListWindowLayout.h"

namespace {

constexpr int kStrip = 80;

}  // namespace

STabbedWindowLayout LayOutTabbedWindow(int width, int height)
{
    STabbedWindowLayout layout;
    layout.tabs = {0, 0, width, kStrip};
    layout.page = {0, kStrip, width, height - kStrip};
    const int quarter = width / 4;
    for (int i = 0; i < 3; ++i)
        layout.buttons[static_cast<std::size_t>(i)] = {quarter * i, height - kStrip, quarter * (i + 1), height};
    return layout;
}

std::array<int, 5> RouteListColumns(int width)
{
    std::array<int, 5> columns{40, 0, width > 244 ? 80 : 0, width > 324 ? 80 : 0, width > 474 ? 160 : 0};
    // Width 480 gives 40, 80, 80, 80, 160; the 80 taken off covers the icon and 40 pixels left
    // free.
    columns[1] = width - 80 - columns[2] - columns[3] - columns[4];
    return columns;
}

SListAndMap SplitListAndMap(int width, int height)
{
    if (width < height)
        return {{0, 0, width, height / 2}, {0, height / 2, width, height}};
    return {{0, 0, width / 2, height}, {width / 2, 0, width, height}};
}
