#pragma once
// A distance in the unit it was given, readable in any other.

#include "CoreObject.h"
#include "CoreTime.h"
#include "Speed.h"

#include <string>

class CDistance : public CCoreObject {
public:
    enum { NauticalMiles = 1, StatuteMiles = 2, Kilometres = 3 };

    CDistance() = default;
    CDistance(const CDistance& other) = default;
    CDistance(double value, int unit) : m_unit(unit), m_value(value) {}

    CDistance& operator=(const CDistance& other) = default;
    bool operator==(const CDistance& other) const { return m_value == other.m_value && m_unit == other.m_unit; }
    // Both turn this distance into nautical miles first.
    CDistance& operator+=(const CDistance& other);
    CDistance& operator-=(const CDistance& other);

    // The stored value unchanged when either unit is unknown.
    double GetValue(int unit) const;
    // Whole units with their label; empty for an unknown unit.
    std::string Format(int unit) const;

    // Whole seconds to cover this distance at that speed; 0 at no speed.
    CCoreTime GetTravelTime(const CSpeed& speed) const;

private:
    int m_unit = NauticalMiles;
    double m_value = 0;
};

// Compared in nautical miles.
bool operator>(const CDistance& a, const CDistance& b);
bool operator<(const CDistance& a, const CDistance& b);
bool operator<=(const CDistance& a, const CDistance& b);
