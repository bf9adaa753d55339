#pragma once
// The map's background pictures of the data set's region, drawn from the
// same elevations as its terrain tiles: the terrain base ("TB", levels 1 to
// 5: relief tinted by elevation and shaded from the north-west, the modelled
// ground hatched), the light map ("G", levels 1 to 7: paper, water and its
// shore line) and the brown map ("B", the levels it is read at: 1, 3, 5, 6
// and 7). Each level's file covers the whole world's grid of that tiled zoom
// level with tiles only where the area lies; the pixels of those tiles
// beyond the area are black, as the map is where no picture reaches.

#include <string>

class CTerrainModel;

struct SBackgroundArea {
    double west = 0;
    double east = 0;
    double north = 0;
    double south = 0;
};

// Puts the data-file header in front of the raw tile file, as the output
// file, and removes the raw one; throws CFileException when it cannot.
void WriteDataFile(const std::string& raw, const std::string& output);

// Writes BackTB1.DAT .. BackB7.DAT into the folder (made when missing);
// false with the reason when a file cannot be written.
bool WriteBackgrounds(const CTerrainModel& model, const SBackgroundArea& area, const std::string& folder,
                      std::string& error);
