// qzcharts: draws the sample chart data of the Washington data set from its
// real airports, runways, VORs and fixes: a plate book, airport diagrams, a
// directory book and one geo-registered scanned chart around Seattle. Every
// picture is our own plain drawing, marked as a sample not for navigation.
//
//   qzcharts <output-root>
//
// The airports, VORs and fixes are read from the source tree's data set and
// the runway ends from its OurAirports runway table; the chart files are
// written below the output root.

#include "FileException.h"
#include "QzPaths.h"
#include "SampleCharts.h"

#include <cstdio>

namespace {

// The box of the scanned chart and of the points drawn on every chart.
constexpr double kWest = -122.75;
constexpr double kEast = -121.75;
constexpr double kNorth = 48.25;
constexpr double kSouth = 47.25;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: qzcharts <output-root>\n", stderr);
        return 2;
    }
    SSampleSources sources;
    std::string error;
    const std::vector<SSampleAirportName> airports = {
        {"KSEA", "SEATTLE"}, {"KBFI", "SEATTLE"}, {"KRNT", "RENTON"}, {"KPAE", "EVERETT"}};
    const std::string runways = std::string(qz::SourceDir()) + "/tools/sources/ourairports-2026-08-22/runways.csv";
    if (!ReadSampleSources(std::string(qz::SourceDir()) + "/data", runways, airports, kWest, kEast, kNorth, kSouth, sources, error)) {
        std::fprintf(stderr, "qzcharts: %s\n", error.c_str());
        return 1;
    }
    const std::string output = argv[1];
    try {
        WriteSamplePlates(output, sources);
        WriteSampleDiagrams(output, sources);
        WriteSampleDirectory(output, sources);
        WriteSampleRaster(output, sources, kWest, kEast, kNorth, kSouth);
    } catch (const CFileException& failure) {
        std::fprintf(stderr, "qzcharts: cannot write %s\n", failure.m_strFileName.c_str());
        return 1;
    }
    return 0;
}
