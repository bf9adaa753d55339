#pragma once
// A speed in the unit it was given, readable in any other.

#include "CoreObject.h"

#include <string>

constexpr double kKmhPerMps = 3.6;

class CSpeed : public CCoreObject {
public:
    enum { Knots = 1, MilesPerHour = 2, KilometresPerHour = 3 };
    // Display style only: knots written "kt".
    enum { KnotsShort = 4 };

    CSpeed() = default;
    CSpeed(const CSpeed& other) = default;
    CSpeed(double value, int unit) : m_unit(unit), m_value(value) {}

    CSpeed& operator=(const CSpeed& other) = default;
    bool operator==(const CSpeed& other) const { return m_value == other.m_value && m_unit == other.m_unit; }

    // 0 when the stored or the requested unit is unknown.
    double GetValue(int unit) const;
    // Whole units with their label; empty when either unit is unknown.
    std::string Format(int unit) const;

private:
    int m_unit = Knots;
    double m_value = 0;
};
