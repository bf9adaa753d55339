/*
 * Lays out the weight-and-balance report: chart, legend, warnings and a table with a row per
 * loading station. One y position runs down through the table, stepping by the row height; a page
 * break closes the page with its footer and repeats the header row on the next. The chart, the
 * warnings and the totals each compute their sums from the same station list, so they agree.
 */
#include "PDFWeightBalance.h"

#include "Aircraft.h"
#include "CGEnvelope.h"
#include "GDImage.h"
#include "MomentArm.h"
#include "MomentArmList.h"
#include "PDF.h"
#include "PDFFlightLog.h"
#include "ValueText.h"
#include "WeightBalance.h"

#include <memory>

namespace {

constexpr int kTextSize = 12;
constexpr int kNameX = 110;
// The text columns fit the dividers of AddTableRowBox: with the box at 108 these fall at 300, 352
// and 412, so a weight ending at 350 stays 2 points clear. Change one set and the other must
// follow.
constexpr int kWeightRight = 350;
constexpr int kArmRight = 410;
constexpr int kMomentRight = 475;
// The row box sits 3 points under the text's baseline, 2 points left of it.
constexpr int kBoxLeft = 108;
constexpr int kBoxBelowText = 3;

constexpr int kChartSize = 425;
constexpr int kLegendWidth = 130;
constexpr int kLegendHeight = 40;
constexpr int kLoadedColor = 0xC00000;
constexpr int kZeroFuelColor = 0x40C040;

void PlaceJpeg(CPDF& pdf, const CGDImage& image, int quality, int x, int y, double scale)
{
    pdf.AddImage(image.EncodeJpeg(quality), image.GetWidth(), image.GetHeight(), x, y, scale);
}

void AddRightText(CPDF& pdf, const std::string& text, int right, int y)
{
    pdf.AddText(text, kTextSize, right, y, CPDF::kAlignRight);
}

} // namespace

void CPDFWeightBalance::AddWeightBalancePage(CPDF& pdf, const CPilot& pilot, const CAircraft* aircraft)
{
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddText("Weight and Balance", 20, 306, 765, CPDF::kAlignCenter);
    if (!aircraft)
        return;
    const std::string preparedFor = CPDFFlightLog::GetReportPilotName(pilot);
    AddEnvelopeChart(pdf, *aircraft);
    AddLegend(pdf);
    AddLimitsWarning(pdf, *aircraft);

    const CMomentArmList& stations = aircraft->GetMomentArms();
    int y = kFirstRowY;
    AddHeaderRow(pdf, y);
    y -= kRowHeight;
    for (int i = 0; i < stations.GetSize(); ++i) {
        // The first page takes 14 stations, at 300 down to 105, and a following page 40, at 685
        // down to 100. Only station rows are tested: after one at 100 the two closing rows print
        // at 85 and 70.
        if (y < kLowestRowY) {
            pdf.AddFooter(preparedFor);
            pdf.AddPage(CPDF::kPortrait);
            y = kNextPageRowY;
            AddHeaderRow(pdf, y);
            y -= kRowHeight;
        }
        const CMomentArm& station = *stations.GetArm(i);
        const double weight = station.GetLoadedWeight();
        pdf.AddText(station.GetName(), kTextSize, kNameX, y, CPDF::kAlignLeft);
        AddRightText(pdf, ValueText("%.1f", weight), kWeightRight, y);
        AddRightText(pdf, ValueText("%.1f", station.GetInches()), kArmRight, y);
        // The moment comes from the unrounded weight and arm, so it can differ slightly from the
        // product of the printed figures. A weight of 170.0 at 37.0 inches prints 6290.
        AddRightText(pdf, ValueText("%.0f", weight * station.GetInches()), kMomentRight, y);
        AddTableRowBox(pdf, kBoxLeft, y - kBoxBelowText);
        y -= kRowHeight;
    }

    const SWeightBalance sums = ComputeWeightBalance(stations);
    // Greys the Inches cell of the totals row, 352 to 412, because a sum of arms has no meaning.
    // The patch stays 1 point inside the row box above and below.
    pdf.SetFillColor(0.75, 0.75, 0.75);
    pdf.MoveTo(352, y - 2);
    pdf.LineTo(412, y - 2);
    pdf.LineTo(412, y + 11);
    pdf.LineTo(352, y + 11);
    pdf.LineTo(352, y - 2);
    pdf.StrokePath(true);
    pdf.AddText("Total", kTextSize, kNameX, y, CPDF::kAlignLeft);
    AddRightText(pdf, ValueText("%.1f", sums.weightLb), kWeightRight, y);
    AddRightText(pdf, ValueText("%.0f", sums.momentLbIn), kMomentRight, y);
    AddTableRowBox(pdf, kBoxLeft, y - kBoxBelowText);
    y -= kRowHeight;
    pdf.AddText("Calculated CG", kTextSize, kNameX, y, CPDF::kAlignLeft);
    // A centre of gravity is itself an arm, so it goes in the Inches column.
    AddRightText(pdf, ValueText("%.1f", sums.CenterOfGravityIn()), kArmRight, y);
    AddTableRowBox(pdf, kBoxLeft, y - kBoxBelowText);
    pdf.AddFooter(preparedFor);
}

void CPDFWeightBalance::AddTableRowBox(CPDF& pdf, int x, int y)
{
    // The box is as high as kRowHeight, so neighbouring rows share an edge; a different row height
    // needs a change here too.
    pdf.MoveTo(x, y);
    pdf.LineTo(x + 368, y);
    pdf.LineTo(x + 368, y + 15);
    pdf.LineTo(x, y + 15);
    pdf.LineTo(x, y);
    for (int divider : {192, 244, 304}) {
        pdf.MoveTo(x + divider, y);
        pdf.LineTo(x + divider, y + 15);
    }
    pdf.StrokePath(false);
}

void CPDFWeightBalance::AddHeaderRow(CPDF& pdf, int y)
{
    pdf.AddText("Moment Arm", kTextSize, kNameX, y, CPDF::kAlignLeft);
    AddRightText(pdf, "Weight", kWeightRight, y);
    AddRightText(pdf, "Inches", kArmRight, y);
    AddRightText(pdf, "Moment", kMomentRight, y);
    AddTableRowBox(pdf, kBoxLeft, y - kBoxBelowText);
}

void CPDFWeightBalance::AddEnvelopeChart(CPDF& pdf, const CAircraft& aircraft)
{
    const SWeightBalance sums = ComputeWeightBalance(aircraft.GetMomentArms());
    // The unique_ptr owns the chart until it is encoded. Without one the page goes on with no
    // picture.
    std::unique_ptr<CGDImage> chart(aircraft.GetEnvelope().CreateChartImage(
        kChartSize, kChartSize, sums.weightLb, sums.CenterOfGravityIn(), sums.zeroFuelWeightLb,
        sums.ZeroFuelCenterOfGravityIn()));
    if (chart)
        PlaceJpeg(pdf, *chart, 80, 60, 330, 0.9);
}

void CPDFWeightBalance::AddLimitsWarning(CPDF& pdf, const CAircraft& aircraft)
{
    // Further lines step down by a row height, the second to 725; a loading within limits adds
    // none.
    int y = kWarningY;
    for (const std::string& line :
         DescribeLoadingOutOfLimits(aircraft.GetEnvelope(), ComputeWeightBalance(aircraft.GetMomentArms()))) {
        pdf.AddText(line, kTextSize, 306, y, CPDF::kAlignCenter);
        y -= kRowHeight;
    }
}

void CPDFWeightBalance::AddLegend(CPDF& pdf)
{
    CGDImage legend(kLegendWidth, kLegendHeight);
    // JPEG has no transparency, so the background is painted white before the dots and labels go
    // on it.
    legend.FillAll(0xFFFFFF);
    legend.FillCircle(5, 9, 5, kLoadedColor);
    legend.FillCircle(5, 26, 5, kZeroFuelColor);
    legend.DrawText("Fuel as Loaded", {12, 3}, 0x000000, 10, false, -1);
    legend.DrawText("Minimum useful fuel", {12, 20}, 0x000000, 10, false, -1);
    PlaceJpeg(pdf, legend, 100, 450, 630, 0.9);
}
