#pragma once
// The loading of an aircraft summed over its stations: total weight and
// moment, and the same without the fuel (any station whose name holds "FUEL"
// in any case), each with its centre of gravity. Pounds and inches.

#include <string>
#include <vector>

class CCGEnvelope;
class CMomentArmList;

struct SWeightBalance {
    double weightLb = 0;
    double momentLbIn = 0;
    double zeroFuelWeightLb = 0;
    double zeroFuelMomentLbIn = 0;

    // Arm of the centre of gravity; 0 with nothing loaded.
    double CenterOfGravityIn() const;
    double ZeroFuelCenterOfGravityIn() const;
};

bool IsFuelStation(const std::string& name);
SWeightBalance ComputeWeightBalance(const CMomentArmList& stations);

// What a pilot must know before flying the loading: a line for a weight over
// the envelope's maximum gross weight, and for a loaded or zero-fuel centre
// of gravity outside the envelope (edges count as inside). Empty when the
// loading is within limits, with nothing loaded, or without an envelope of
// three corners or more.
std::vector<std::string> DescribeLoadingOutOfLimits(const CCGEnvelope& envelope, const SWeightBalance& sums);

// The loaded weights of the stations in order, to put back when an edit of
// the loading is cancelled.
std::vector<double> SaveLoadedWeights(const CMomentArmList& stations);
void RestoreLoadedWeights(CMomentArmList& stations, const std::vector<double>& weights);
