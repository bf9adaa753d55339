// qzcharts: draws the sample chart data of the Washington data set from its
// real airports, runways, VORs and fixes: a plate book, airport diagrams, a
// directory book and one geo-registered scanned chart around Seattle; and,
// with --other-kinds, scanned charts of the other kinds the map offers: a
// terminal area chart around Seattle, a world aeronautical chart and low and
// high enroute charts of the whole region, which the build writes into its
// own data root (too large to keep in data/). Every picture is our own plain
// drawing, marked as a sample not for navigation.
//
//   qzcharts [--other-kinds] <output-root>
//
// The airports, VORs and fixes are read from the source tree's data set and
// the runway ends from its OurAirports runway table; the chart files are
// written below the output root.

#include "FileException.h"
#include "QzPaths.h"
#include "SampleCharts.h"

#include <cstdio>
#include <string>

namespace {

// The box of the scanned chart and of the points drawn on every chart.
constexpr double kWest = -122.75;
constexpr double kEast = -121.75;
constexpr double kNorth = 48.25;
constexpr double kSouth = 47.25;
// The box of the charts of the whole region, in their grids' whole cells.
constexpr double kRegionWest = -125.5;
constexpr double kRegionEast = -116.0;
constexpr double kRegionNorth = 49.5;
constexpr double kRegionSouth = 45.0;
constexpr double kHighWest = -126.0;
constexpr double kHighNorth = 50.0;

constexpr SSampleRasterChart kSectional = {"Sectionals/Pacific", "Seattle", "Seattle Sample", 0.25, 162, 240, 40, 60};
constexpr SSampleRasterChart kTerminalArea = {"TACs/Pacific", "Seattle", "Seattle TAC Sample", 0.25, 324, 480, 60, 90};
// Half the sectional's scale for the world and low enroute charts, a quarter
// for the high enroute chart.
constexpr SSampleRasterChart kWorld = {"WACs/Pacific", "Washington", "Washington WAC Sample", 0.5, 162, 240, 0, 30};
constexpr SSampleRasterChart kLowEnroute = {"LowEnroutes/Pacific", "Washington", "Washington Low Enroute Sample",
                                            0.5, 162, 240, 40, 30};
constexpr SSampleRasterChart kHighEnroute = {"HighEnroutes/Pacific", "Washington", "Washington High Enroute Sample",
                                             1.0, 162, 240, 0, 20};

} // namespace

int main(int argc, char** argv)
{
    const bool otherKinds = argc == 3 && std::string(argv[1]) == "--other-kinds";
    if (argc != 2 && !otherKinds) {
        std::fputs("usage: qzcharts [--other-kinds] <output-root>\n", stderr);
        return 2;
    }
    SSampleSources sources;
    std::string error;
    const std::vector<SSampleAirportName> airports = {
        {"KSEA", "SEATTLE"}, {"KBFI", "SEATTLE"}, {"KRNT", "RENTON"}, {"KPAE", "EVERETT"}};
    const std::string runways = std::string(qz::SourceDir()) + "/tools/sources/ourairports-2026-08-22/runways.csv";
    SSampleSources region;
    SSampleSources high;
    const std::string data = std::string(qz::SourceDir()) + "/data";
    if (!ReadSampleSources(data, runways, airports, kWest, kEast, kNorth, kSouth, sources, error)
        || !ReadSampleSources(data, runways, airports, kRegionWest, kRegionEast, kRegionNorth, kRegionSouth, region,
                              error)
        || !ReadSampleSources(data, runways, airports, kHighWest, kRegionEast, kHighNorth, kRegionSouth, high, error)) {
        std::fprintf(stderr, "qzcharts: %s\n", error.c_str());
        return 1;
    }
    const std::string output = argv[argc - 1];
    try {
        if (!otherKinds) {
            WriteSamplePlates(output, sources);
            WriteSampleDiagrams(output, sources);
            WriteSampleDirectory(output, sources);
            WriteSampleRaster(output, sources, kSectional, kWest, kEast, kNorth, kSouth);
            return 0;
        }
        WriteSampleRaster(output, sources, kTerminalArea, kWest, kEast, kNorth, kSouth);
        WriteSampleRaster(output, region, kWorld, kRegionWest, kRegionEast, kRegionNorth, kRegionSouth);
        WriteSampleRaster(output, region, kLowEnroute, kRegionWest, kRegionEast, kRegionNorth, kRegionSouth);
        WriteSampleRaster(output, high, kHighEnroute, kHighWest, kRegionEast, kHighNorth, kRegionSouth);
    } catch (const CFileException& failure) {
        std::fprintf(stderr, "qzcharts: cannot write %s\n", failure.m_strFileName.c_str());
        return 1;
    }
    return 0;
}
