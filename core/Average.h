#pragma once
// A moving average over the last N samples. Slots not yet written count as 0,
// so the average rises from 0 while the ring fills.

#include "CoreObject.h"

#include <vector>

class CAverage : public CCoreObject {
public:
    CAverage() : CAverage(1) {}
    // At least one sample.
    explicit CAverage(int count);
    CAverage(const CAverage& other) = default;

    CAverage& operator=(const CAverage& other) = default;

    void Add(double value);
    double GetAverage() const;

private:
    std::vector<double> m_values;
    int m_cursor = 0;
};
