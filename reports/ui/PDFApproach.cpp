/*
 * Lays out airport plates as report pages, airport by airport in the caller's order. A plate is
 * judged by its title, then loaded, resized to one fixed pixel size and placed as a JPEG, so the
 * fixed scales and positions fit it. The layout decides whether a page holds one plate or up to
 * two of the same airport.
 */
#include "PDFApproach.h"

#include "FileException.h"
#include "GDImage.h"
#include "PDF.h"
#include "PDFFlightLog.h"
#include "Plate.h"
#include "Plates.h"
#include "Waypoint.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr int kJpegQuality = 80;

// A single plate fills the portrait page's height less the footer's band:
// 800 x 1275 pixels at 0.58 are 464 x 739.5 points, from y 30 to 769.5 of
// the 792-point page, centred across.
constexpr double kSingleScale = 0.58;
constexpr int kSingleX = (612 - static_cast<int>(CPDFApproach::kPlateWidth * kSingleScale)) / 2;
constexpr int kPlateY = 30;
// At 0.45 a plate is 360 x 573.75 points: x 10 to 370 and 400 to 760, within a 792 x 612 landscape
// page.
constexpr double kPairScale = 0.45;
constexpr int kPairX[] = {10, 400};

// The plate's page ready for the report; null when it cannot be read.
std::unique_ptr<CGDImage> LoadPlate(const CPlate& plate)
{
    std::unique_ptr<CGDImage> image;
    try {
        // The two failures caught here become null, so one bad plate does not end the report;
        // other exceptions reach the caller.
        image.reset(plate.LoadPageImage());
    } catch (const CFileException&) {
        return nullptr;
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    if (image)
        image->ResizeSmooth({CPDFApproach::kPlateWidth, CPDFApproach::kPlateHeight});
    return image;
}

void PlaceImage(CPDF& pdf, const CGDImage& image, int x, double scale)
{
    pdf.AddImage(image.EncodeJpeg(kJpegQuality), image.GetWidth(), image.GetHeight(), x, kPlateY, scale);
}

} // namespace

bool CPDFApproach::IsLeftOut(const std::string& title, SMinimums minimums)
{
    // Matching is case-sensitive and the first phrase found decides; a title with none of them is
    // kept.
    if (title.find("TAKE-OFF MINIMUMS") != std::string::npos || title.find("TAKEOFF MINIMUMS") != std::string::npos)
        return !minimums.takeOff;
    if (title.find("ALTERNATE MINIMUMS") != std::string::npos)
        return !minimums.alternate;
    if (title.find("RADAR MINIMUMS") != std::string::npos)
        return !minimums.radar;
    return false;
}

void CPDFApproach::AddApproachPages(CPDF& pdf, const CPilot& pilot, const CPlates& plates,
                                    const std::vector<const CWaypoint*>& airports, SMinimums minimums, int layout)
{
    const std::string preparedFor = CPDFFlightLog::GetReportPilotName(pilot);
    for (const CWaypoint* airport : airports) {
        // Restarts for each airport, so two airports never share a page: three plates go to x 10
        // and 400, then x 10 on a new page.
        int placed = 0;
        for (const CPlate* plate : plates.FindAirportPlates(airport->GetIdent())) {
            if (IsLeftOut(plate->GetTitle(), minimums))
                continue;
            if (layout == kOnePerPage) {
                pdf.AddPage(CPDF::kPortrait);
                pdf.AddFooter(preparedFor);
                if (const auto image = LoadPlate(*plate))
                    PlaceImage(pdf, *image, kSingleX, kSingleScale);
                continue;
            }
            // Loaded before a page opens, so an unreadable plate neither starts a page nor takes a
            // place in the pair.
            const auto image = LoadPlate(*plate);
            if (!image)
                continue;
            if (placed % 2 == 0) {
                pdf.AddPage(CPDF::kLandscape);
                pdf.AddFooter(preparedFor);
            }
            PlaceImage(pdf, *image, kPairX[placed % 2], kPairScale);
            ++placed;
        }
    }
}
