#pragma once
// The flight-plan details of one leg as the flight properties grid shows and
// takes them: flight type, departure time, alternates, altitude in hundreds
// of feet, fuel on board, persons on board, remarks and the destination's
// contact and telephone.

#include <array>
#include <string>

class CPilot;
class CRegistryProfile;
class CRouteList;

class CFlightProperties {
public:
    enum EField { kType, kDepart, kAlternates, kAltitude, kFuel, kSouls, kRemarks, kContact, kPhone, kFieldCount };
    using Texts = std::array<std::string, kFieldCount>;

    // "VFR", "IFR", "DVFR"; empty for none.
    static std::string FlightTypeText(int flightType);
    // Any letter case; -1 for anything else.
    static int FlightTypeFromText(const std::string& text);
    // First name, middle initial and last name; "[No Name Entered]" for none.
    static std::string PilotLine(const CPilot& pilot);

    static Texts Read(const CRouteList& leg);
    // Stores the texts on the leg; the altitude and persons on board become
    // the start-up values the profile keeps.
    static void Apply(const Texts& texts, CRouteList& leg, CRegistryProfile& profile);
};
