/*
 * Turns a leg's flight-plan details into one text per field and back. Read fills the texts, Check
 * finds the first number that does not parse, and Apply parses the same texts again and stores
 * them. Apply ignores the parse results, so it may run only on texts Check has accepted.
 */
#include "FlightProperties.h"

#include "Pilot.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "StartUpSection.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The index is the flight type number, in both directions.
const char* const kTypes[] = {"VFR", "IFR", "DVFR"};
// A flight level has at most three digits; from 1000 on the text is feet.
constexpr long kHundredsBelow = 1000;
constexpr long kHighestFeet = 99999;
constexpr long kMostSouls = 9999;

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole number from 0 to most, and nothing else.
bool ReadWhole(const std::string& text, long most, long& value)
{
    const std::string trimmed = Trimmed(text);
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // Rejects trailing text (85 ft), an empty cell, overflow and also negatives, which from_chars
    // itself would read.
    return error == std::errc() && stop == end && value >= 0 && value <= most;
}

bool ReadFuel(const std::string& text, double& value)
{
    const std::string trimmed = Trimmed(text);
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // from_chars also reads inf and nan as numbers, so the finite test is needed.
    return error == std::errc() && stop == end && std::isfinite(value) && value >= 0;
}

int AltitudeFeet(long typed)
{
    // 85 becomes 8500 and 999 becomes 99900, while 1000 stays 1000.
    return static_cast<int>(typed < kHundredsBelow ? typed * 100 : typed);
}

} // namespace

std::string CFlightProperties::FlightTypeText(int flightType)
{
    return flightType >= 0 && flightType < 3 ? kTypes[flightType] : "";
}

int CFlightProperties::FlightTypeFromText(const std::string& text)
{
    std::string upper = text;
    // toupper is undefined for most negative char values, hence the unsigned char.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (int type = 0; type < 3; ++type) {
        if (upper == kTypes[type])
            return type;
    }
    return -1;
}

std::string CFlightProperties::PilotLine(const CPilot& pilot)
{
    const std::string line = pilot.GetNameLine();
    return line.empty() ? "[No Name Entered]" : line;
}

std::string CFlightProperties::AltitudeText(int feet)
{
    // Whole feet are written only where AltitudeFeet reads them back as feet: 4550 stays 4550, but
    // 550 would return as 55000, so below 1000 the hundreds are written.
    if (feet >= kHundredsBelow && feet <= kHighestFeet && feet % 100 != 0)
        return std::to_string(feet);
    return std::to_string(feet / 100);
}

CFlightProperties::Texts CFlightProperties::Read(const CRouteList& leg)
{
    char fuel[32];
    std::snprintf(fuel, sizeof fuel, "%.1f", leg.GetFuelOnBoard());
    // The order has to follow EField, since the other methods index the texts by it.
    return {FlightTypeText(leg.GetFlightType()),
            leg.GetDepartTime(),
            leg.GetAlternate(),
            AltitudeText(leg.GetAltitude()),
            fuel,
            std::to_string(leg.GetSouls()),
            leg.GetRemarks(),
            leg.GetDestinationContact(),
            leg.GetDestinationPhone()};
}

// Only the three numbers can be refused; an unknown flight type passes and is stored as -1.
CFlightProperties::EField CFlightProperties::Check(const Texts& texts, const char*& refusal)
{
    long whole = 0;
    double fuel = 0;
    refusal = nullptr;
    if (!ReadWhole(texts[kAltitude], kHighestFeet, whole))
        refusal = kBadAltitude;
    else if (!ReadFuel(texts[kFuel], fuel))
        refusal = kBadFuel;
    else if (!ReadWhole(texts[kSouls], kMostSouls, whole))
        refusal = kBadSouls;
    else
        return kFieldCount;
    // Compares the pointers, which works because refusal was set from these same constants.
    return refusal == kBadAltitude ? kAltitude : refusal == kBadFuel ? kFuel : kSouls;
}

void CFlightProperties::Apply(const Texts& texts, CRouteList& leg, CRegistryProfile& profile)
{
    long altitude = 0;
    long souls = 0;
    double fuel = 0;
    ReadWhole(texts[kAltitude], kHighestFeet, altitude);
    ReadWhole(texts[kSouls], kMostSouls, souls);
    ReadFuel(texts[kFuel], fuel);
    leg.SetFlightType(FlightTypeFromText(texts[kType]));
    leg.SetDepartTime(texts[kDepart]);
    leg.SetAlternate(texts[kAlternates]);
    leg.SetAltitude(AltitudeFeet(altitude), true);
    leg.SetSouls(static_cast<int>(souls));
    profile.WriteProfileInt(kStartUpSection, "Souls", static_cast<int>(souls));
    leg.SetFuelOnBoard(fuel);
    leg.SetRemarks(texts[kRemarks]);
    leg.SetDestinationContact(texts[kContact]);
    leg.SetDestinationPhone(texts[kPhone]);
}
