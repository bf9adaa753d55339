#pragma once
// One entry of the installed chart list: a loaded chart, its name and the
// folder it was found in below the chart root ("Sectionals\Pacific").

#include "RasterChart.h"

#include <memory>
#include <string>

class CRasterObject {
public:
    // Loads root + relative folder + "\" + name + ".SEI2" through the
    // data-file access; false (and no chart) when the index cannot be read.
    bool Load(const std::string& root, const std::string& relativeFolder, const std::string& chartName);

    CRasterChart* GetChart() const { return m_pChart.get(); }
    const std::string& GetChartName() const { return m_strChartName; }
    const std::string& GetRelativeFolder() const { return m_strRelativeFolder; }
    // Whether the folder names the kind's word ("sectionals", "tacs"...).
    bool IsOfKind(const std::string& kindWord) const;

private:
    std::unique_ptr<CRasterChart> m_pChart;
    std::string m_strChartName;
    std::string m_strRelativeFolder;
    std::string m_strLowerFolder;
};
