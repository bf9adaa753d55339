#pragma once
// Where a set of terrain tiles holds surveyed ground and where only a
// modelled relief. A set that is partly modelled lists its surveyed
// one-degree cells in "Surveyed.txt" beside its tile files, one cell a line
// as the whole degrees of its south and west edges ("47 -123"); every place
// outside those cells is modelled. A set without the list is surveyed
// throughout. The pictures of the terrain hatch the modelled ground and say
// so in a legend, since it must never be flown by.

#include <set>
#include <string>
#include <utility>
#include <vector>

class CTerrainSurvey {
public:
    static constexpr const char* kFileName = "Surveyed.txt";
    static constexpr const char* kLegendText = "Hatched ground: modelled terrain, not surveyed";
    // The hatching's diagonals lie this many pixels apart on a flat picture.
    static constexpr int kHatchSpacingPx = 6;

    // Surveyed throughout.
    CTerrainSurvey() = default;
    // The list beside the tile file at that path; none: surveyed throughout.
    // A line that does not read as a cell lists nothing, so its ground is
    // marked modelled.
    explicit CTerrainSurvey(const std::string& tileFilePath);

    // False when the set has no modelled ground at all.
    bool IsPartlyModelled() const { return m_partlyModelled; }
    bool IsModelled(double latitude, double longitude) const;

    // Writes the list of the surveyed cells (south, west) into the folder;
    // false when it cannot be written.
    static bool Write(const std::string& folder, const std::vector<std::pair<int, int>>& surveyedCells);

private:
    bool m_partlyModelled = false;
    std::set<std::pair<int, int>> m_surveyedCells;
};
