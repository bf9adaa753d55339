#include "SampleCharts.h"

#include "ChartFileWriter.h"
#include "GDImage.h"
#include "SampleArt.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kTileSize = 256;
constexpr int kLand = 0xF2EEDC;
constexpr int kGridColour = 0x8FA8C8;
constexpr int kAirportColour = 0x8B3A8B;
constexpr int kVorColour = 0x1F3F8F;

std::string GridLabel(double degrees)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", degrees);
    return text;
}

} // namespace

void WriteSampleRaster(const std::string& dataRoot, const SSampleSources& sources, const SSampleRasterChart& kind,
                       double west, double east, double north, double south)
{
    const int columns = int(std::lround((east - west) / kind.cellDegrees));
    const int rows = int(std::lround((north - south) / kind.cellDegrees));
    SRasterIndex index;
    index.name = kind.title;
    index.tileSize = kTileSize;
    for (int zoom = 0; zoom < 5; ++zoom) {
        index.widths[zoom] = (columns * kind.cellWidth + (1 << zoom) - 1) >> zoom;
        index.heights[zoom] = (rows * kind.cellHeight + (1 << zoom) - 1) >> zoom;
    }
    const SampleProjection project = [=](const CChartPoint& position) {
        return SImagePoint{int(std::lround((position.GetLongitude() - west) / kind.cellDegrees * kind.cellWidth)),
                           int(std::lround((north - position.GetLatitude()) / kind.cellDegrees * kind.cellHeight))};
    };
    CGDImage chart(index.widths[0], index.heights[0]);
    chart.FillAll(kLand);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const CChartPoint position(north - row * kind.cellDegrees, west + column * kind.cellDegrees);
            const SImagePoint pixel = project(position);
            index.grid.push_back({pixel.x, pixel.y, position.GetLatitude(), position.GetLongitude()});
            if (row == 0)
                chart.DrawLine(pixel.x, 0, pixel.x, chart.GetHeight() - 1, kGridColour);
            if (column == 0)
                chart.DrawLine(0, pixel.y, chart.GetWidth() - 1, pixel.y, kGridColour);
            if (row == 1 && column > 0 && column < columns)
                DrawLabel(chart, GridLabel(position.GetLongitude()), {pixel.x, pixel.y - 12}, 8, false, kGridColour);
            if (column == 1 && row > 0 && row < rows)
                DrawLabel(chart, GridLabel(position.GetLatitude()), {pixel.x + 22, pixel.y - 8}, 8, false, kGridColour);
        }
    for (const CChartPoint& corner : {CChartPoint(north, west), CChartPoint(north, east), CChartPoint(south, east),
                                      CChartPoint(south, west)}) {
        const SImagePoint pixel = project(corner);
        index.outline.push_back({pixel.x, pixel.y, corner.GetLatitude(), corner.GetLongitude()});
    }
    // The airports' idents keep clear of the fixes', the VORs' and each other's.
    std::vector<SImageRect> labels;
    if (kind.fixSpacing > 0)
        DrawFixes(chart, sources.fixes, project, kind.fixSpacing, 0x505050, [](SImagePoint) { return true; }, &labels);
    for (const SSamplePoint& vor : sources.vors)
        labels.push_back(DrawVor(chart, vor, project, kind.vorRadius, kVorColour));
    for (const SSampleAirport& airport : sources.airports) {
        DrawRunways(chart, airport, project, 3, kAirportColour);
        DrawLabelBeside(chart, airport.point.ident, project(airport.point.position), 36, 10, true, kAirportColour,
                        labels);
    }
    DrawTextLines(chart, {index.name, kSampleNotice}, {10, 10}, 12, true, 0x202020);

    std::vector<std::unique_ptr<CGDImage>> smaller;
    std::vector<const CGDImage*> levels{&chart};
    for (int zoom = 1; zoom < 5; ++zoom) {
        auto level = std::make_unique<CGDImage>(chart.GetWidth(), chart.GetHeight());
        level->PasteImage(chart, 0, 0, 0, 0);
        level->ResizeSmooth({index.widths[zoom], index.heights[zoom]});
        levels.push_back(level.get());
        smaller.push_back(std::move(level));
    }
    WriteRasterChart(dataRoot + "/" + kSampleBooksFolder + kind.folder, kind.file, index, levels);
}
