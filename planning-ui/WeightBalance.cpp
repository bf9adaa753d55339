/*
 * Sums station loads into weights and moments, then tests the resulting centers of gravity against
 * a polygon of arm and weight. ComputeWeightBalance fills the sums in one pass, and
 * DescribeLoadingOutOfLimits turns them into warning lines with the help of EnvelopeHolds. Only
 * weights and moments are stored; an arm is derived from them on request.
 */
#include "WeightBalance.h"

#include "CGEnvelope.h"
#include "CGPoint.h"
#include "MomentArm.h"
#include "MomentArmList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

double ArmOf(double moment, double weight)
{
    // 90000 lb-in over 2000 lb gives an arm of 45 in. The test keeps an empty loading from
    // dividing by zero.
    return weight > 0 ? moment / weight : 0;
}

// Arms and weights closer than this to an edge lie on it.
constexpr double kOnEdge = 1e-6;

bool OnSegment(double arm, double weight, const CCGPoint& a, const CCGPoint& b)
{
    // The cross product is the distance from the edge's line times the edge's length, which is why
    // the tolerance below grows with the length. The range checks then confine the match to the
    // edge itself: for an edge from (40, 1500) to (40, 2000), the point (40, 2200) has a cross
    // product of 0 but fails on weight.
    const double cross = (b.GetInches() - a.GetInches()) * (weight - a.GetWeight()) -
                         (b.GetWeight() - a.GetWeight()) * (arm - a.GetInches());
    const double length = std::hypot(b.GetInches() - a.GetInches(), b.GetWeight() - a.GetWeight());
    return std::fabs(cross) <= kOnEdge * std::max(1.0, length) &&
           arm >= std::min(a.GetInches(), b.GetInches()) - kOnEdge &&
           arm <= std::max(a.GetInches(), b.GetInches()) + kOnEdge &&
           weight >= std::min(a.GetWeight(), b.GetWeight()) - kOnEdge &&
           weight <= std::max(a.GetWeight(), b.GetWeight()) + kOnEdge;
}

// Whether the envelope holds the loading, its edges included.
bool EnvelopeHolds(const CCGEnvelope& envelope, double arm, double weight)
{
    bool inside = false;
    const int count = envelope.GetSize();
    // j trails i by one corner and starts at the last, so the closing edge is tested too.
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const CCGPoint& a = *envelope.GetPoint(i);
        const CCGPoint& b = *envelope.GetPoint(j);
        // Edges are settled first, because the crossing count below can fall either way for a
        // point lying on one.
        if (OnSegment(arm, weight, a, b))
            return true;
        // Counts the edges crossed at this weight on the side of greater arm; an odd number means
        // inside. Comparing with > on both ends counts a shared corner once and skips level edges,
        // which would divide by zero below.
        if ((a.GetWeight() > weight) != (b.GetWeight() > weight)) {
            // With a at (40, 1500), b at (44, 2500) and a weight of 2000 the crossing is at 42 in,
            // so an arm of 41 toggles and one of 43 does not.
            const double crossing = a.GetInches() + (weight - a.GetWeight()) / (b.GetWeight() - a.GetWeight()) *
                                                        (b.GetInches() - a.GetInches());
            if (arm < crossing)
                inside = !inside;
        }
    }
    return inside;
}

std::string Line(const char* format, double first, double second)
{
    char text[160];
    // The format must take exactly two doubles; a text over 159 characters is cut.
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

} // namespace

double SWeightBalance::CenterOfGravityIn() const
{
    return ArmOf(momentLbIn, weightLb);
}

double SWeightBalance::ZeroFuelCenterOfGravityIn() const
{
    return ArmOf(zeroFuelMomentLbIn, zeroFuelWeightLb);
}

bool IsFuelStation(const std::string& name)
{
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("FUEL") != std::string::npos;
}

SWeightBalance ComputeWeightBalance(const CMomentArmList& stations)
{
    SWeightBalance sums;
    for (int i = 0; i < stations.GetSize(); ++i) {
        const CMomentArm* station = stations.GetArm(i);
        const double weight = station->GetLoadedWeight();
        const double moment = weight * station->GetInches();
        sums.weightLb += weight;
        sums.momentLbIn += moment;
        // 170 lb at 37 in and 240 lb of fuel at 48 in sum to 410 lb and 17810 lb-in, with 170 lb
        // and 6290 lb-in left for zero fuel.
        if (!IsFuelStation(station->GetName())) {
            sums.zeroFuelWeightLb += weight;
            sums.zeroFuelMomentLbIn += moment;
        }
    }
    return sums;
}

std::vector<double> SaveLoadedWeights(const CMomentArmList& stations)
{
    std::vector<double> weights;
    for (int i = 0; i < stations.GetSize(); ++i)
        weights.push_back(stations.GetArm(i)->GetLoadedWeight());
    return weights;
}

void RestoreLoadedWeights(CMomentArmList& stations, const std::vector<double>& weights)
{
    // Weights go back by index, so the stations must keep their order between saving and
    // restoring. Stations beyond the saved ones are left as they are.
    const int count = std::min(stations.GetSize(), static_cast<int>(weights.size()));
    for (int i = 0; i < count; ++i)
        stations.GetArm(i)->SetLoadedWeight(weights[static_cast<size_t>(i)]);
}

std::vector<std::string> DescribeLoadingOutOfLimits(const CCGEnvelope& envelope, const SWeightBalance& sums)
{
    std::vector<std::string> lines;
    if (envelope.GetSize() < 3 || sums.weightLb <= 0)
        return lines;
    // The highest corner of the envelope serves as the maximum gross weight.
    double grossLb = envelope.GetPoint(0)->GetWeight();
    for (int i = 1; i < envelope.GetSize(); ++i)
        grossLb = std::max(grossLb, envelope.GetPoint(i)->GetWeight());
    if (sums.weightLb > grossLb + kOnEdge) {
        lines.push_back(Line("Over maximum gross weight: %.1f lb loaded, %.1f lb allowed.", sums.weightLb, grossLb));
        // Taking weight off mends only the weight: a center of gravity the
        // envelope does not hold even at the gross weight is out as well.
        if (!EnvelopeHolds(envelope, sums.CenterOfGravityIn(), grossLb))
            lines.push_back(Line("Center of gravity out of limits as well: %.2f in lies outside the envelope even at "
                                 "the %.1f lb gross weight.",
                                 sums.CenterOfGravityIn(), grossLb));
    } else if (!EnvelopeHolds(envelope, sums.CenterOfGravityIn(), sums.weightLb))
        lines.push_back(Line("Center of gravity out of limits: %.2f in at %.1f lb lies outside the envelope.",
                             sums.CenterOfGravityIn(), sums.weightLb));
    // Without fuel aboard both weights are equal and the check above has covered the loading. This
    // line can join an overweight one.
    if (sums.zeroFuelWeightLb > 0 && sums.zeroFuelWeightLb < sums.weightLb &&
        !EnvelopeHolds(envelope, sums.ZeroFuelCenterOfGravityIn(), sums.zeroFuelWeightLb))
        lines.push_back(Line("With minimum useful fuel the center of gravity, %.2f in at %.1f lb, lies outside the "
                             "envelope.",
                             sums.ZeroFuelCenterOfGravityIn(), sums.zeroFuelWeightLb));
    return lines;
}
