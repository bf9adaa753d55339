/*
 * Loads one chart for the list, turning a failed load into a plain false, and matches its folder
 * against a kind's word.
 */
#include "RasterObject.h"

#include "ChartText.h"
#include "FileException.h"

bool CRasterObject::Load(const std::string& root, const std::string& relativeFolder, const std::string& chartName)
{
    m_strChartName = chartName;
    m_strRelativeFolder = relativeFolder;
    m_strLowerFolder = LowerText(relativeFolder);
    m_pChart = std::make_unique<CRasterChart>();
    try {
        m_pChart->Load(root + relativeFolder, chartName, 1);
    } catch (const CFileException&) {
        // Drops the half-loaded chart, so GetChart answers null after a failure.
        m_pChart.reset();
        return false;
    }
    return true;
}

bool CRasterObject::IsOfKind(const std::string& kindWord) const
{
    // An empty word is refused first because find would report it in every folder.
    return !kindWord.empty() && m_strLowerFolder.find(kindWord) != std::string::npos;
}
