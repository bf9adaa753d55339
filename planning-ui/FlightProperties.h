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

    static constexpr const char* kBadAltitude =
        "Please enter the altitude as a flight level (85 for 8500 feet) or in whole feet up to 99999.";
    static constexpr const char* kBadFuel = "Please enter the fuel on board as a number of 0 or more.";
    static constexpr const char* kBadSouls = "Please enter the persons on board as a whole number of 0 or more.";

    // The altitude cell's text: hundreds of feet, as the column is headed,
    // or whole feet where hundreds would cut some off (4550), so that OK
    // without an edit keeps the altitude.
    static std::string AltitudeText(int feet);
    static Texts Read(const CRouteList& leg);
    // The first field whose text is no value of its kind, with the message
    // that says so; kFieldCount and no message when every field reads.
    static EField Check(const Texts& texts, const char*& refusal);
    // Stores the texts, which Check accepted, on the leg; the altitude and
    // persons on board become the start-up values the profile keeps. The
    // altitude counts in hundreds of feet below 1000, in feet from there.
    static void Apply(const Texts& texts, CRouteList& leg, CRegistryProfile& profile);
};
