#pragma once
// Elevations of the data set's region: the SRTM 3-arc-second tiles where
// they reach, and elsewhere a smooth model of the region's relief (the
// coast, the Olympics, the Puget lowland, the Cascades with their volcanoes,
// the Columbia plateau and the Blue Mountains), plausible but not real.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CTerrainModel {
public:
    // Reads every "N<lat>W<lon>.hgt" of the folder; false when one is bad.
    bool LoadSrtm(const std::string& folder, std::string& error);
    // Metres at the place: SRTM where a tile covers it, else the model.
    int Elevation(double latitude, double longitude) const;
    // True when an SRTM tile covers the place.
    bool IsReal(double latitude, double longitude) const;
    // The one-degree cells the SRTM tiles cover: their south and west edges.
    std::vector<std::pair<int, int>> SurveyedCells() const;

private:
    struct SSrtmTile {
        int south = 0;    // degrees
        int west = 0;     // degrees
        std::vector<std::int16_t> samples;    // 1201 x 1201, rows north to south
    };
    const SSrtmTile* FindTile(double latitude, double longitude) const;
    static int ModelElevation(double latitude, double longitude);

    std::vector<SSrtmTile> m_tiles;
};
