#include "FlightProperties.h"

#include "MarkupText.h"
#include "Pilot.h"
#include "RegistryProfile.h"
#include "RouteList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

const char* const kTypes[] = {"VFR", "IFR", "DVFR"};
constexpr char kStartUp[] = "StartUp";

} // namespace

std::string CFlightProperties::FlightTypeText(int flightType)
{
    return flightType >= 0 && flightType < 3 ? kTypes[flightType] : "";
}

int CFlightProperties::FlightTypeFromText(const std::string& text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (int type = 0; type < 3; ++type) {
        if (upper == kTypes[type])
            return type;
    }
    return -1;
}

std::string CFlightProperties::PilotLine(const CPilot& pilot)
{
    std::string line = pilot.GetFirstName() + " " + pilot.GetMiddleInitial() + " " + pilot.GetLastName();
    line.erase(line.find_last_not_of(' ') + 1);
    return line.empty() ? "[No Name Entered]" : line;
}

CFlightProperties::Texts CFlightProperties::Read(const CRouteList& leg)
{
    char fuel[32];
    std::snprintf(fuel, sizeof fuel, "%.1f", leg.GetFuelOnBoard());
    return {FlightTypeText(leg.GetFlightType()),
            leg.GetDepartTime(),
            leg.GetAlternate(),
            std::to_string(leg.GetAltitude() / 100),
            fuel,
            std::to_string(leg.GetSouls()),
            leg.GetRemarks(),
            leg.GetDestinationContact(),
            leg.GetDestinationPhone()};
}

void CFlightProperties::Apply(const Texts& texts, CRouteList& leg, CRegistryProfile& profile)
{
    leg.SetFlightType(FlightTypeFromText(texts[kType]));
    leg.SetDepartTime(texts[kDepart]);
    leg.SetAlternate(texts[kAlternates]);
    const int altitude = MarkupText::ToInt(texts[kAltitude]) * 100;
    leg.SetAltitude(altitude, true);
    const int souls = MarkupText::ToInt(texts[kSouls]);
    leg.SetSouls(souls);
    profile.WriteProfileInt(kStartUp, "Souls", souls);
    leg.SetFuelOnBoard(MarkupText::ToDouble(texts[kFuel]));
    leg.SetRemarks(texts[kRemarks]);
    leg.SetDestinationContact(texts[kContact]);
    leg.SetDestinationPhone(texts[kPhone]);
}
