/*
 * Gives the importers shared tables by name, positions by identifier with navaids first, and
 * numbers as text.
 */
#include "ImportContext.h"

#include <charconv>
#include <cmath>

SCsvTable& SImportContext::Table(const std::string& name, const std::vector<std::string>& columns)
{
    SCsvTable& table = tables[name];
    // Columns already set are kept, so a different list from a later caller has no effect.
    if (table.columns.empty())
        table.columns = columns;
    return table;
}

int SImportContext::MagneticVariation(const SPlace& place) const
{
    // Halves round away from zero: 15.5 gives 16 and -15.5 gives -16.
    return static_cast<int>(std::lround(magneticModel.Declination(place.latitude, place.longitude, kMagneticYear)));
}

std::optional<SPlace> SImportContext::PlaceOf(const std::string& ident) const
{
    if (const auto navaid = navaidPositions.find(ident); navaid != navaidPositions.end())
        return navaid->second;
    if (const auto found = positions.find(ident); found != positions.end())
        return found->second;
    return std::nullopt;
}

std::string Decimal(double value, int decimals)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(text, result.ptr);
}

std::string Degrees(double degrees)
{
    return Decimal(degrees, 8);
}
