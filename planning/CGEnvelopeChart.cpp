// The chart of the centre-of-gravity envelope that the aircraft and weight-
// and-balance dialogs and the weight-and-balance report show.

#include "CGEnvelope.h"

#include "CGPoint.h"
#include "GDImage.h"
#include "RgbColours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLeftMargin = 50;
constexpr int kBottomMargin = 30;
constexpr int kGrey = 0xC0C0C0;
constexpr int kRed = 0xFF0000;
constexpr int kMarkColor1 = 0xC00000;
constexpr int kMarkColor2 = 0x40C040;
constexpr int kLabelPoints = 8;
// Pixel positions stay well inside int; the image clips what lies outside.
constexpr double kPixelLimit = 1 << 24;
// Tick values are whole numbers within int.
constexpr double kTickLimit = 2147483647.0;

// Toward zero, as the chart has always placed its pixels.
int ToPixel(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

// The tick values of one axis: a round step, chosen from bases by how many
// units fall on 20 pixels, and ticks from the first multiple of the base
// above the least value up to below the greatest.
std::vector<int> TickValues(double least, double greatest, int pixels, const double (&limits)[4],
                            const int (&bases)[5])
{
    std::vector<int> ticks;
    if (pixels <= 0)
        return ticks;
    // An axis shorter than 20 pixels counts as one step of 20, not as none.
    const double q = (greatest - least) / std::max(pixels / 20, 1);
    int kind = 0;
    while (kind < 4 && !(q < limits[kind]))
        ++kind;
    const double base = bases[kind];
    double step = std::trunc(q / base) * base;
    if (base > step)
        step = base;
    const double first = std::trunc(least / base) * base + step;
    if (!(std::fabs(first) <= kTickLimit && std::fabs(greatest) <= kTickLimit + 1))
        return ticks;
    for (double v = first; v < greatest; v += step)
        ticks.push_back(static_cast<int>(v));
    return ticks;
}

std::string FormatTick(int value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

} // namespace

CGDImage* CCGEnvelope::CreateChartImage(int width, int height, double weight1, double arm1, double weight2,
                                        double arm2) const
{
    double leastWeight = 0;
    double greatestWeight = 0;
    double leastArm = 0;
    double greatestArm = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CCGPoint* point = GetPoint(i);
        if (i == 0) {
            leastWeight = greatestWeight = point->GetWeight();
            leastArm = greatestArm = point->GetInches();
            continue;
        }
        leastWeight = std::min(leastWeight, point->GetWeight());
        greatestWeight = std::max(greatestWeight, point->GetWeight());
        leastArm = std::min(leastArm, point->GetInches());
        greatestArm = std::max(greatestArm, point->GetInches());
    }
    // A loading past the envelope is still shown, with room for its dot:
    // the pilot judges it against the outline, and a mark off the chart
    // would look like no loading at all.
    for (const auto& [weight, arm] : {std::pair{weight1, arm1}, std::pair{weight2, arm2}}) {
        if (!(weight > 0) || !std::isfinite(weight) || !std::isfinite(arm))
            continue;
        leastWeight = std::min(leastWeight, weight);
        greatestWeight = std::max(greatestWeight, weight);
        leastArm = std::min(leastArm, arm);
        greatestArm = std::max(greatestArm, arm);
    }
    // A margin round the envelope so that it never touches the axes.
    greatestWeight += 100;
    leastWeight -= 100;
    greatestArm += 1;
    leastArm -= 1;
    const double weightRange = greatestWeight - leastWeight;
    const double armRange = greatestArm - leastArm;

    auto* image = new CGDImage(width, height);
    image->FillAll(kWhite);
    image->DrawRectangle({kLeftMargin, 0, width, height - kBottomMargin}, kGrey, true);
    const int w = width - kLeftMargin;
    const int h = height - kBottomMargin;
    auto xOf = [&](double arm) { return kLeftMargin + ToPixel((arm - leastArm) / armRange * w); };
    auto yOf = [&](double weight) { return ToPixel((greatestWeight - weight) / weightRange * h); };

    std::vector<SImagePoint> corners;
    for (int i = 0; i < GetSize(); ++i)
        corners.push_back({xOf(GetPoint(i)->GetInches()), yOf(GetPoint(i)->GetWeight())});
    image->DrawFilledPolygon(corners.data(), static_cast<int>(corners.size()), kWhite);
    image->DrawPolygon(corners.data(), static_cast<int>(corners.size()), kRed);

    static constexpr double kArmLimits[4] = {2, 7, 20, 70};
    static constexpr int kArmBases[5] = {1, 5, 10, 50, 100};
    for (int arm : TickValues(leastArm, greatestArm, w, kArmLimits, kArmBases)) {
        const int x = xOf(arm);
        image->DrawLine(x, h - 5, x, h + 5, kBlack);
        const std::string label = FormatTick(arm);
        const SImageSize size = image->GetTextExtent(label, kLabelPoints, false);
        image->DrawText(label, {x - size.cx / 2, h + 6}, kBlack, kLabelPoints, false, -1);
    }

    static constexpr double kWeightLimits[4] = {100, 500, 1000, 5000};
    static constexpr int kWeightBases[5] = {100, 500, 1000, 5000, 10000};
    for (int weight : TickValues(leastWeight, greatestWeight, h, kWeightLimits, kWeightBases)) {
        const int y = yOf(weight);
        image->DrawLine(kLeftMargin - 5, y, kLeftMargin + 5, y, kBlack);
        const std::string label = FormatTick(weight);
        const SImageSize size = image->GetTextExtent(label, kLabelPoints, false);
        image->DrawText(label, {kLeftMargin - size.cx - 5, y - size.cy / 2}, kBlack, kLabelPoints, false, -1);
    }

    auto mark = [&](double weight, double arm, int color) {
        if (!(weight > 0))
            return;
        const int x = xOf(arm);
        const int y = yOf(weight);
        image->DrawLine(kLeftMargin, y, x, y, color);
        image->DrawLine(x, h, x, y, color);
        image->FillCircle(x, y, 5, color);
    };
    mark(weight1, arm1, kMarkColor1);
    mark(weight2, arm2, kMarkColor2);

    image->DrawLine(kLeftMargin, 0, kLeftMargin, h, kBlack);
    image->DrawLine(kLeftMargin, h, w + kLeftMargin, h, kBlack);
    return image;
}
