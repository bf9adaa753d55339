/*
 * Converts a user waypoint between its signed decimal position and the hemisphere, degrees and
 * minutes of a dialog, and checks what was typed. The constructor splits the values for display,
 * Validate reports the first rule broken, and WriteTo joins the parts again and sets them on the
 * point. GetPosition and WriteTo check nothing themselves, so Validate has to pass first for the
 * point to lie on the globe. Since the minutes are cut to four decimals, a position read and
 * written back can move slightly toward zero.
 */
#include "UserWaypointFields.h"

#include "UserWaypoint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// Drops the sign, which the caller keeps as a hemisphere letter: -33.53125 gives 33 degrees and
// 31.875 minutes.
void SplitDegrees(double value, int& degrees, double& minutes)
{
    const double magnitude = std::fabs(value);
    degrees = static_cast<int>(magnitude);
    // Cut, not rounded, to the four decimals the field shows.
    minutes = std::floor((magnitude - degrees) * 60 * 10000) / 10000;
}

std::string Upper(std::string text)
{
    // The cast matters because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Undoes SplitDegrees. The sign goes on the sum, as 0 degrees could not carry it: 0 degrees 30
// minutes south is -0.5.
double Signed(int degrees, double minutes, bool negative)
{
    const double value = degrees + minutes / 60;
    return negative ? -value : value;
}

} // namespace

CUserWaypointFields::CUserWaypointFields(const CUserWaypoint& point)
    : name(point.GetName()), ident(point.GetIdent()), elevationFt(point.GetElevation()),
      variation(FormatVariation(point.GetMagVar())), runwayLengthFt(point.GetRunwayLength()),
      frequency(point.GetFrequency()), comments(point.GetComments())
{
    const CChartPoint& position = point.GetPosition();
    latitudeHemisphere = position.GetLatitude() < 0 ? "S" : "N";
    SplitDegrees(position.GetLatitude(), latitudeDegrees, latitudeMinutes);
    // Longitude 0 reads as W and latitude 0 as N, the letters a default set of fields starts with.
    longitudeHemisphere = position.GetLongitude() <= 0 ? "W" : "E";
    SplitDegrees(position.GetLongitude(), longitudeDegrees, longitudeMinutes);
}

void CUserWaypointFields::UpperCaseHemispheres()
{
    latitudeHemisphere = Upper(latitudeHemisphere);
    longitudeHemisphere = Upper(longitudeHemisphere);
}

std::optional<CUserWaypointFields::SRefusal> CUserWaypointFields::Validate()
{
    // Has to come first: the hemisphere rules below compare with capital letters only.
    UpperCaseHemispheres();
    // Exactly 60 passes and carries over in GetPosition, where 45 degrees 60 minutes becomes 46.
    const bool latitudeMinutesValid = latitudeMinutes >= 0 && latitudeMinutes <= 60;
    const bool longitudeMinutesValid = longitudeMinutes >= 0 && longitudeMinutes <= 60;
    // All conditions are evaluated while the table is built, and the loop then answers the first
    // that failed. The order of the entries is therefore the order in which the pilot hears of
    // several mistakes.
    const struct {
        bool valid;
        SRefusal refusal;
    } rules[] = {
        {!name.empty(), {kNameId, "Please enter a name for the waypoint."}},
        {!ident.empty(), {kIdentId, "Please enter a name for the identifier."}},
        {latitudeHemisphere == "N" || latitudeHemisphere == "S",
         {kLatitudeHemisphereId, "Please enter a valid hemisphere for the latitude, N or S."}},
        {latitudeDegrees >= 0 && latitudeDegrees <= 90,
         {kLatitudeDegreesId, "Please enter a valid degree for the latitude, between 0 and 90."}},
        {latitudeMinutesValid,
         {kLatitudeMinutesId, "Please enter a valid minute for the latitude, between 0 and 60."}},
        // Degrees and minutes together stay on the globe: 90 30 N is no latitude.
        {latitudeDegrees + latitudeMinutes / 60 <= 90,
         {kLatitudeMinutesId, "Please enter a valid latitude, no more than 90 degrees."}},
        {longitudeHemisphere == "E" || longitudeHemisphere == "W",
         {kLongitudeHemisphereId, "Please enter a valid hemisphere for the longitude, E or W."}},
        {longitudeDegrees >= 0 && longitudeDegrees <= 180,
         {kLongitudeDegreesId, "Please enter a valid degree for the longitude, between 0 and 180."}},
        {longitudeMinutesValid,
         {kLongitudeMinutesId, "Please enter a valid minute for the longitude, between 0 and 60."}},
        {longitudeDegrees + longitudeMinutes / 60 <= 180,
         {kLongitudeMinutesId, "Please enter a valid longitude, no more than 180 degrees."}},
        {runwayLengthFt >= 0 && runwayLengthFt <= 20000,
         {kRunwayLengthId, "Please enter a valid runway length, between 0 and 20000."}},
        {std::labs(TypedVariationDegrees()) <= kMostVariationDeg,
         {kVariationId, "Please enter a valid variation, from W180 to E180."}},
    };
    for (const auto& rule : rules) {
        if (!rule.valid)
            return rule.refusal;
    }
    return std::nullopt;
}

// Raises the case of copies, so it also works before Validate has run and leaves the fields as
// typed.
CChartPoint CUserWaypointFields::GetPosition() const
{
    return CChartPoint(Signed(latitudeDegrees, latitudeMinutes, Upper(latitudeHemisphere) == "S"),
                       Signed(longitudeDegrees, longitudeMinutes, Upper(longitudeHemisphere) == "W"));
}

int CUserWaypointFields::GetTypedVariation() const
{
    // Out of range input stays recognisable and still fits an int: E999 answers 181 and W999
    // answers -181.
    const long degrees = std::clamp(TypedVariationDegrees(), -kMostVariationDeg - 1, kMostVariationDeg + 1);
    return static_cast<int>(degrees);
}

long CUserWaypointFields::TypedVariationDegrees() const
{
    if (variation.size() < 2)
        return 0;
    // strtol stops at the largest long rather than wrapping; kept just past
    // the limit, so that turning it west never overflows either.
    const long degrees =
        std::clamp(std::strtol(variation.c_str() + 1, nullptr, 10), -kMostVariationDeg - 1, kMostVariationDeg + 1);
    return std::toupper(static_cast<unsigned char>(variation[0])) == 'W' ? -degrees : degrees;
}

// Writes the form TypedVariationDegrees reads: -17 becomes W17, and 0 becomes E0.
std::string CUserWaypointFields::FormatVariation(int magVar)
{
    return (magVar < 0 ? "W" : "E") + std::to_string(std::abs(magVar));
}

void CUserWaypointFields::WriteTo(CUserWaypoint& point, int magVar) const
{
    point.SetPosition(GetPosition());
    point.SetMagVar(magVar);
    point.SetName(name);
    point.SetIdent(ident);
    point.SetFrequency(frequency);
    point.SetElevation(elevationFt);
    point.SetRunwayLength(runwayLengthFt);
    point.SetComments(comments);
}
