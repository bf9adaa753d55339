#pragma once
// Scanned chart fixtures: a north-up registration grid of 3 x 3 points half
// a degree apart, 400 full-size pixels a degree, its north-west point at
// the given corner and pixel (0, 0); the outline box a tenth of a degree
// inside the grid unless given.

#include "ChartFileWriter.h"

inline SRasterIndex NorthUpChartIndex(const std::string& name, double north, double west, double outlineInset = 0.1)
{
    SRasterIndex index;
    index.name = name;
    index.tileSize = 100;
    index.widths = {800, 400, 200, 100, 50};
    index.heights = {600, 300, 150, 75, 38};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            index.grid.push_back({column * 200, row * 200, north - row * 0.5, west + column * 0.5});
    const double south = north - 1;
    const double east = west + 1;
    for (const auto& [latitude, longitude] : {std::pair{north - outlineInset, west + outlineInset},
                                              std::pair{north - outlineInset, east - outlineInset},
                                              std::pair{south + outlineInset, east - outlineInset},
                                              std::pair{south + outlineInset, west + outlineInset}})
        index.outline.push_back({int((longitude - west) * 400), int((north - latitude) * 400), latitude, longitude});
    return index;
}
