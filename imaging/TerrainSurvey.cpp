#include "TerrainSurvey.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// One "south west" line in whole degrees, in the C locale's digits.
bool ReadCell(const std::string& line, std::pair<int, int>& cell)
{
    const char* at = line.data();
    const char* end = line.data() + line.size();
    const auto skipBlanks = [&] {
        while (at < end && (*at == ' ' || *at == '\t' || *at == '\r'))
            ++at;
    };
    skipBlanks();
    auto [afterSouth, southError] = std::from_chars(at, end, cell.first);
    if (southError != std::errc() || afterSouth == at)
        return false;
    at = afterSouth;
    skipBlanks();
    auto [afterWest, westError] = std::from_chars(at, end, cell.second);
    if (westError != std::errc() || afterWest == at)
        return false;
    at = afterWest;
    skipBlanks();
    return at == end && cell.first >= -90 && cell.first < 90 && cell.second >= -180 && cell.second < 180;
}

} // namespace

CTerrainSurvey::CTerrainSurvey(const std::string& tileFilePath)
{
    std::ifstream list(std::filesystem::path(tileFilePath).parent_path() / kFileName);
    if (!list)
        return;
    m_partlyModelled = true;
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::pair<int, int> cell;
        if (ReadCell(line, cell))
            m_surveyedCells.insert(cell);
    }
}

bool CTerrainSurvey::IsModelled(double latitude, double longitude) const
{
    if (!m_partlyModelled)
        return false;
    const std::pair<int, int> cell{static_cast<int>(std::floor(latitude)), static_cast<int>(std::floor(longitude))};
    return !m_surveyedCells.count(cell);
}

bool CTerrainSurvey::Write(const std::string& folder, const std::vector<std::pair<int, int>>& surveyedCells)
{
    std::ofstream list(std::filesystem::path(folder) / kFileName, std::ios::trunc);
    list << "# The surveyed one-degree cells of these terrain tiles (south and west edges);\n"
            "# the ground elsewhere is a modelled relief.\n";
    for (const auto& [south, west] : surveyedCells)
        list << std::to_string(south) << ' ' << std::to_string(west) << '\n';
    list.close();
    return static_cast<bool>(list);
}
