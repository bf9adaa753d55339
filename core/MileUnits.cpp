#include "MileUnits.h"

namespace {
constexpr double StatutePerNautical = 1.150779;
constexpr double KilometresPerNautical = 1.851913;
constexpr double StatutePerKilometre = 0.6214;
} // namespace

std::optional<double> ConvertMiles(double value, int fromUnit, int toUnit)
{
    if (fromUnit < 1 || fromUnit > 3 || toUnit < 1 || toUnit > 3)
        return std::nullopt;
    if (fromUnit == toUnit)
        return value;
    switch (fromUnit * 10 + toUnit) {
    case 12:
        return value * StatutePerNautical;
    case 13:
        return value * KilometresPerNautical;
    case 21:
        return value / StatutePerNautical;
    case 23:
        return value / StatutePerKilometre;
    case 31:
        return value / KilometresPerNautical;
    default: // 32
        return value * StatutePerKilometre;
    }
}
