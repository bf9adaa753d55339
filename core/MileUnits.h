#pragma once
// Speeds and distances share their unit codes and factors: 1 knots or
// nautical miles, 2 statute miles (per hour), 3 kilometres (per hour).

#include <optional>

// The value in the other unit; nothing when either unit is unknown.
std::optional<double> ConvertMiles(double value, int fromUnit, int toUnit);
