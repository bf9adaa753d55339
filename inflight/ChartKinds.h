#pragma once
// The scanned chart kinds the chart chooser offers as tabs: each tab's text,
// the command its tap sends and the map background it stands for. The order
// is the order of the tabs.

#include <array>
#include <vector>

struct SChartKind {
    const char* text;
    int command;
    int background;
};

// Sectionals, WACs, TACs, low and high en-route charts, in tab order.
const std::array<SChartKind, 5>& ChartKinds();
// The tab command of a chart background; -1 for a background that is no
// scanned chart.
int ChartKindOfBackground(int background);
// The map background of a tab command; 0 (none) for -1 or any other number.
int BackgroundOfChartKind(int command);
// The kinds that have charts installed, in tab order; installed[i] tells for
// ChartKinds()[i].
std::vector<SChartKind> OfferedChartKinds(const std::array<bool, 5>& installed);
