#pragma once
// What a map window's background leaves uncovered, and the notices that say
// so: beyond the installed scanned charts the chart maps show the bare paper
// under them, which would pass for a chart with nothing on it, and beyond
// the background pictures the map is black.

#include <string>
#include <vector>

struct SViewCoverage {
    // The chart list's type of the scanned chart kind shown; -1 for the
    // other backgrounds, whose charts are not judged.
    int chartType = -1;
    // Some place of the window lies under no chart of the type / under one.
    bool chartMissing = false;
    bool chartFound = false;
    // Some place of the window is left black by the background pictures.
    bool black = false;
};

namespace viewcoverage {

constexpr const char* kNoMapDataText = "NO MAP DATA (BLACK)";

// "NO SECTIONAL CHART COVERS PART OF THIS VIEW", or "... COVERS THIS VIEW"
// when none lies under any of it; the chart type's own name for the others.
std::string NoChartText(int chartType, bool noneInView);
// The notices of the coverage, in the order they are drawn down the corner.
std::vector<std::string> Notices(const SViewCoverage& coverage);

} // namespace viewcoverage
