#include "SampleCharts.h"

#include "ChartFileWriter.h"
#include "GDImage.h"
#include "SampleArt.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

std::string Degrees(double value, char positive, char negative)
{
    const double magnitude = std::fabs(value);
    const int whole = int(magnitude);
    char text[32];
    std::snprintf(text, sizeof text, "%c%d-%05.2f", value >= 0 ? positive : negative, whole, (magnitude - whole) * 60);
    return text;
}

std::unique_ptr<CGDImage> DrawDirectoryPage(const SSampleAirport& airport)
{
    auto page = std::make_unique<CGDImage>(600, 850);
    page->FillAll(0xFFFFFF);
    const SSamplePoint& point = airport.point;
    std::vector<std::string> lines = {
        airport.city + "  " + point.name + "  (" + point.ident + ")",
        kSampleNotice,
        "",
        Degrees(point.position.GetLatitude(), 'N', 'S') + "  " + Degrees(point.position.GetLongitude(), 'E', 'W'),
        "ELEV " + std::to_string(point.elevationFt) + " FT   VAR " + std::to_string(point.magVar) + " E",
        "",
    };
    for (const SSampleRunway& runway : airport.runways)
        lines.push_back("RWY " + runway.ends + ": " + std::to_string(runway.lengthFt) + " FT");
    DrawTextLines(*page, lines, {30, 30}, 11, false, kInk);
    return page;
}

} // namespace

void WriteSampleDirectory(const std::string& dataRoot, const SSampleSources& sources)
{
    std::vector<std::unique_ptr<CGDImage>> images;
    std::vector<const CGDImage*> pages;
    std::vector<SDirectoryAirport> airports;
    for (const SSampleAirport& airport : sources.airports) {
        images.push_back(DrawDirectoryPage(airport));
        airports.push_back({airport.point.ident.substr(1), airport.point.name, static_cast<int>(pages.size())});
        pages.push_back(images.back().get());
    }
    const std::string folder = dataRoot + "/" + kSampleBooksFolder + "AFD/";
    WriteDirectoryBook(folder, "NW", false, 2, airports, pages);
    WriteDirectoryBook(folder, "NW", true, 2, airports, pages);
}
