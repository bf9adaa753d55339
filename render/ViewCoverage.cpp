/*
 * Turns the gaps in a map window's background into the texts that warn of them, and gives an empty
 * list when nothing is missing.
 */
#include "ViewCoverage.h"

#include "RasterList.h"

#include <algorithm>
#include <cctype>

std::string viewcoverage::NoChartText(int chartType, bool noneInView)
{
    std::string name = CRasterList::KindName(chartType);
    // The unsigned char parameter keeps negative char values from toupper, for which they are
    // undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return "NO " + name + (noneInView ? " CHART COVERS THIS VIEW" : " CHART COVERS PART OF THIS VIEW");
}

std::vector<std::string> viewcoverage::Notices(const SViewCoverage& coverage)
{
    std::vector<std::string> notices;
    if (coverage.chartType >= 0 && coverage.chartMissing)
        notices.push_back(NoChartText(coverage.chartType, !coverage.chartFound));
    if (coverage.black)
        notices.emplace_back(kNoMapDataText);
    return notices;
}
