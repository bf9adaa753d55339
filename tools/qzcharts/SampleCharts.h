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
// A geo-registered sectional-like chart of the box, five zoom levels.
void WriteSampleRaster(const std::string& dataRoot, const SSampleSources& sources, double west, double east,
                       double north, double south);
