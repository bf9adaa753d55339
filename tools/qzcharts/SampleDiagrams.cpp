#include "SampleCharts.h"

#include "ChartFileWriter.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "SampleArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 800;
constexpr int kMargin = 60;
constexpr int kHeaderHeight = 120;

// East and north of the reference point in nautical miles.
void Offset(const CChartPoint& reference, const CChartPoint& position, double& east, double& north)
{
    double distanceNm = 0;
    const double course = GreatCircleCourse(reference, position, distanceNm) * M_PI / 180;
    east = std::sin(course) * distanceNm;
    north = std::cos(course) * distanceNm;
}

// North up, the runways filling the space under the header.
SampleProjection FitRunways(const SSampleAirport& airport)
{
    const CChartPoint& reference = airport.point.position;
    double reach = 0.3;
    for (const SSampleRunway& runway : airport.runways)
        for (const CChartPoint& end : {runway.low, runway.high}) {
            double east = 0;
            double north = 0;
            Offset(reference, end, east, north);
            reach = std::max({reach, std::fabs(east), std::fabs(north)});
        }
    const double pixelsPerNm = (kWidth / 2 - kMargin) / reach;
    const SImagePoint centre{kWidth / 2, kHeaderHeight + (kHeight - kHeaderHeight) / 2};
    return [=](const CChartPoint& position) {
        double east = 0;
        double north = 0;
        Offset(reference, position, east, north);
        return SImagePoint{centre.x + int(std::lround(east * pixelsPerNm)),
                           centre.y - int(std::lround(north * pixelsPerNm))};
    };
}

std::unique_ptr<CGDImage> DrawDiagram(const SSampleAirport& airport)
{
    auto image = std::make_unique<CGDImage>(kWidth, kHeight);
    image->FillAll(0xFFFFFF);
    DrawTextLines(*image, {airport.point.name + " (" + airport.point.ident + ")", "AIRPORT DIAGRAM", kSampleNotice},
                  {30, 20}, 12, true, kInk);
    const SampleProjection project = FitRunways(airport);
    DrawRunways(*image, airport, project, 9, kInk);
    DrawRunwayEnds(*image, airport, project, kInk);
    // A north arrow in the top right corner.
    image->DrawLine(kWidth - 40, kHeaderHeight + 10, kWidth - 40, kHeaderHeight - 40, kInk);
    DrawLabel(*image, "N", {kWidth - 40, kHeaderHeight - 52}, 10, true, kInk);
    return image;
}

} // namespace

void WriteSampleDiagrams(const std::string& dataRoot, const SSampleSources& sources)
{
    std::vector<std::unique_ptr<CGDImage>> images;
    std::vector<SNamedImage> diagrams;
    for (const SSampleAirport& airport : sources.airports) {
        images.push_back(DrawDiagram(airport));
        diagrams.push_back({airport.point.ident, images.back().get()});
    }
    WriteDiagrams(dataRoot + "/" + kSampleBooksFolder + "US/", diagrams);
}
