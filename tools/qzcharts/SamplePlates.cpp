#include "SampleCharts.h"

#include "ChartFileWriter.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "SampleArt.h"

#include <cmath>
#include <memory>

namespace {

// Scan geometry of a plate and where the composed page cuts its strips.
constexpr int kScanWidth = 903;
constexpr int kScanHeight = 1386;
constexpr int kPageWidth = 800;
constexpr int kPageHeight = 1275;
constexpr int kMiddleX = 33;
constexpr int kRightStripX = 767;
// The plan view, in scan pixels, and its scale: about 10 nm each way.
constexpr SImageRect kPlanView{60, 300, 843, 1150};
constexpr double kScanPixelsPerNm = 36;

SImagePoint ScanToPage(double x, double y)
{
    return {int(std::trunc(x * (double(kPageWidth) / kScanWidth))),
            int(std::trunc(y * (double(kPageHeight) / kScanHeight)))};
}

// The plate's own mapping: course and distance from the reference point.
SampleProjection PlateProjection(const CChartPoint& reference, SImagePoint referencePixel)
{
    return [=](const CChartPoint& position) {
        double distanceNm = 0;
        const double course = GreatCircleCourse(reference, position, distanceNm) * M_PI / 180;
        const double run = distanceNm * kScanPixelsPerNm;
        return ScanToPage(referencePixel.x + std::trunc(std::sin(course) * run),
                          referencePixel.y - std::trunc(std::cos(course) * run));
    };
}

bool InPlanView(SImagePoint page)
{
    const SImagePoint topLeft = ScanToPage(kPlanView.left, kPlanView.top);
    const SImagePoint bottomRight = ScanToPage(kPlanView.right, kPlanView.bottom);
    return page.x > topLeft.x && page.x < bottomRight.x && page.y > topLeft.y && page.y < bottomRight.y;
}

std::unique_ptr<CGDImage> DrawPage(const SSampleAirport& airport, const SSampleSources& sources, SImagePoint reference)
{
    auto page = std::make_unique<CGDImage>(kPageWidth, kPageHeight);
    page->FillAll(0xFFFFFF);
    const SSamplePoint& point = airport.point;
    DrawTextLines(*page,
                  {point.name + " (" + point.ident + ")", "PLAN VIEW", kSampleNotice,
                   "ELEV " + std::to_string(point.elevationFt) + "   VAR " + std::to_string(point.magVar) + " E"},
                  {60, 60}, 14, true, kInk);
    const SImagePoint topLeft = ScanToPage(kPlanView.left, kPlanView.top);
    const SImagePoint bottomRight = ScanToPage(kPlanView.right, kPlanView.bottom);
    page->DrawRectangle({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, kInk, false);
    const SampleProjection project = PlateProjection(point.position, reference);
    DrawFixes(*page, sources.fixes, project, 40, 0x505050, InPlanView);
    for (const SSamplePoint& vor : sources.vors)
        if (InPlanView(project(vor.position)))
            DrawVor(*page, vor, project, 40, 0x1F3F8F);
    for (const SSampleAirport& other : sources.airports)
        if (InPlanView(project(other.point.position)))
            DrawRunways(*page, other, project, 3, other.point.ident == point.ident ? kInk : 0x808080);
    std::vector<std::string> runways;
    for (const SSampleRunway& runway : airport.runways)
        runways.push_back("RWY " + runway.ends + "  " + std::to_string(runway.lengthFt) + " FT");
    DrawTextLines(*page, runways, {60, bottomRight.y + 20}, 11, false, kInk);
    return page;
}

std::unique_ptr<CGDImage> Cut(const CGDImage& page, int left, int width)
{
    auto part = std::make_unique<CGDImage>(width, kPageHeight);
    part->PasteImage(page, 0, 0, left, 0);
    return part;
}

} // namespace

void WriteSamplePlates(const std::string& dataRoot, const SSampleSources& sources)
{
    const SImagePoint reference{(kPlanView.left + kPlanView.right) / 2, (kPlanView.top + kPlanView.bottom) / 2};
    std::vector<std::unique_ptr<CGDImage>> middles;
    std::unique_ptr<CGDImage> leftStrip;
    std::unique_ptr<CGDImage> rightStrip;
    std::vector<SPlatePage> pages;
    for (const SSampleAirport& airport : sources.airports) {
        const std::unique_ptr<CGDImage> page = DrawPage(airport, sources, reference);
        // The edges hold no airport's drawing: every page shares them.
        if (!leftStrip) {
            leftStrip = Cut(*page, 0, kMiddleX);
            rightStrip = Cut(*page, kRightStripX, kPageWidth - kRightStripX);
        }
        middles.push_back(Cut(*page, kMiddleX, kRightStripX - kMiddleX));
        SPlatePage plate;
        const SSamplePoint& point = airport.point;
        plate.record = {airport.city, point.name, "SAMPLE PLAN VIEW", point.ident.substr(1), true,
                        kPlanView.left, kPlanView.top, kPlanView.right, kPlanView.bottom,
                        point.position.GetLatitude(), point.position.GetLongitude(), reference.x, reference.y,
                        kScanPixelsPerNm, 0, kSampleNotice};
        plate.image = middles.back().get();
        plate.leftStrip = 0;
        plate.rightStrip = 1;
        pages.push_back(plate);
    }
    WritePlateBook(dataRoot + "/" + kSampleBooksFolder + "TPPs/", "NW1", 6, "2026:02:19", pages,
                   {leftStrip.get(), rightStrip.get()});
}
