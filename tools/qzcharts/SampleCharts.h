#pragma once
// The sample chart data of the Washington data set, drawn from its real
// airports, runways, VORs and fixes, each marked as a sample that is not for
// navigation. Each writer takes the data root it writes below. File errors
// are thrown (CFileException).

#include "SampleSources.h"

#include <string>

// The chart data's folders below the data root, as the readers find them.
inline constexpr const char* kSampleBooksFolder = "US/";
inline constexpr const char* kSampleNotice = "SAMPLE - NOT FOR NAVIGATION";

// A plate book of version 6, one geo-referenced plan view per airport.
void WriteSamplePlates(const std::string& dataRoot, const SSampleSources& sources);
// An airport diagram per airport.
void WriteSampleDiagrams(const std::string& dataRoot, const SSampleSources& sources);
// A directory book with a page per airport, new and old index.
void WriteSampleDirectory(const std::string& dataRoot, const SSampleSources& sources);
// What a sample scanned chart is: where it goes, its title, its scale (a
// grid cell of so many degrees drawn so many pixels wide and high at full
// size) and what it shows.
struct SSampleRasterChart {
    const char* folder;    // below the books folder: the chart kind's, then the region's
    const char* file;
    const char* title;
    double cellDegrees;
    int cellWidth;
    int cellHeight;
    int fixSpacing;    // pixels between the fixes drawn; 0 for none
    int vorRadius;
};

// A geo-registered chart of the box, which is whole cells, five zoom levels.
void WriteSampleRaster(const std::string& dataRoot, const SSampleSources& sources, const SSampleRasterChart& kind,
                       double west, double east, double north, double south);
