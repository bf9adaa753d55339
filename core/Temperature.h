#pragma once
// A temperature in the unit it was given, readable in the other.

#include "CoreObject.h"

#include <string>

class CTemperature : public CCoreObject {
public:
    enum { Celsius = 1, Fahrenheit = 2 };

    CTemperature() = default;
    CTemperature(const CTemperature& other) = default;
    CTemperature(double value, int unit) : m_unit(unit), m_value(value) {}

    CTemperature& operator=(const CTemperature& other) = default;
    bool operator==(const CTemperature& other) const { return m_value == other.m_value && m_unit == other.m_unit; }

    // The stored value unchanged unless Celsius and Fahrenheit are converted.
    double GetValue(int unit) const;
    // Whole degrees with the degree sign and the unit letter; empty for an
    // unknown unit. Never shows minus zero.
    std::string Format(int unit) const;

private:
    int m_unit = Celsius;
    double m_value = 0;
};
