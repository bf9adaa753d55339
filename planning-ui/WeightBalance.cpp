#include "WeightBalance.h"

#include "MomentArm.h"
#include "MomentArmList.h"

#include <algorithm>
#include <cctype>

namespace {

double ArmOf(double moment, double weight)
{
    return weight > 0 ? moment / weight : 0;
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
    const int count = std::min(stations.GetSize(), static_cast<int>(weights.size()));
    for (int i = 0; i < count; ++i)
        stations.GetArm(i)->SetLoadedWeight(weights[static_cast<size_t>(i)]);
}
