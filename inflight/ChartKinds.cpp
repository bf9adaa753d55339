/*
 * One fixed table answers everything here: two linear scans translate between tab command and map
 * background, and a filter copies out the rows whose flag is set. Flags match rows by position, so
 * reordering the table changes which chart each flag stands for.
 */
#include "ChartKinds.h"

const std::array<SChartKind, 5>& ChartKinds()
{
    static const std::array<SChartKind, 5> kinds = {{
        {"Sect", 5301, 8},
        {"WAC", 5302, 9},
        {"TAC", 5303, 10},
        {"L Enr", 5304, 11},
        {"H Enr", 5305, 12},
    }};
    return kinds;
}

int ChartKindOfBackground(int background)
{
    for (const SChartKind& kind : ChartKinds()) {
        if (kind.background == background)
            return kind.command;
    }
    return -1;
}

int BackgroundOfChartKind(int command)
{
    for (const SChartKind& kind : ChartKinds()) {
        if (kind.command == command)
            return kind.background;
    }
    // Because -1 matches no row, the result of ChartKindOfBackground can be passed in unchecked.
    return 0;
}

std::vector<SChartKind> OfferedChartKinds(const std::array<bool, 5>& installed)
{
    std::vector<SChartKind> offered;
    for (std::size_t i = 0; i < installed.size(); ++i) {
        if (installed[i])
            offered.push_back(ChartKinds()[i]);
    }
    return offered;
}
