#pragma once
// An elevation or altitude in the unit it was given, readable in the other.

#include "CoreObject.h"

#include <string>

class CElevation : public CCoreObject {
public:
    enum { Feet = 1, Metres = 2 };
    // Display style only: the stored value in its own unit with a dot-above mark.
    enum { StoredDot = 3 };

    CElevation() = default;
    CElevation(const CElevation& other) = default;
    CElevation(double value, int unit) : m_unit(unit), m_value(value) {}

    CElevation& operator=(const CElevation& other) = default;
    bool operator==(const CElevation& other) const { return m_value == other.m_value && m_unit == other.m_unit; }

    // The stored value unchanged unless feet and metres are converted.
    double GetValue(int unit) const;
    // Whole units with their label; empty for an unknown style.
    std::string Format(int style) const;

private:
    int m_unit = Feet;
    double m_value = 0;
};
