#include "SampleAircraft.h"

#include "Aircraft.h"
#include "CGPoint.h"
#include "CheckList.h"
#include "CheckListItem.h"
#include "MomentArm.h"

#include <filesystem>
#include <vector>

const char* const kSampleAircraftFile = "Skyhawk.acft";

namespace {

// Round figures in the range of a C172S handbook, enough for a first look at
// weight and balance; a pilot enters his own aircraft's figures.
void AddSampleLoading(CAircraft& aircraft)
{
    struct SStation {
        const char* name;
        double pounds;
        double inches;
    };
    const SStation stations[] = {
        {"Empty Aircraft", 1660, 39.0}, {"Pilot & Front Passenger", 170, 37.0}, {"Rear Passengers", 0, 73.0},
        {"Fuel (6 lb/gal)", 318, 48.0}, {"Baggage Area 1", 20, 95.0},           {"Baggage Area 2", 0, 123.0},
    };
    for (const SStation& station : stations) {
        auto* arm = new CMomentArm;
        arm->SetName(station.name);
        arm->InitWeight(station.pounds);
        arm->SetInches(station.inches);
        aircraft.GetMomentArms().Add(arm);
    }
    // Normal category: the forward limit moves aft above 1,950 lb up to the
    // 2,550 lb gross weight; the aft limit stays.
    const double envelope[][2] = {{1500, 35.0}, {1950, 35.0}, {2550, 41.0}, {2550, 47.3}, {1500, 47.3}};
    for (const auto& [pounds, inches] : envelope)
        aircraft.GetEnvelope().Add(new CCGPoint(pounds, inches));
}

// The normal procedures of a C172S in the order they are flown, each line an
// item and what it is set to; a long one wraps on the cockpit's page, so an
// item keeps every limit it checks against. Samples written here, as the
// figures are: the pilot works from the aircraft's own handbook and edits
// these to match it.
void AddSampleCheckLists(CAircraft& aircraft)
{
    struct SList {
        const char* name;
        std::vector<const char*> items;
    };
    const SList lists[] = {
        {"Before Start",
         {"Preflight inspection - COMPLETE", "Passenger briefing - COMPLETE", "Seats, belts, harnesses - SECURE",
          "Brakes - TEST and SET", "Circuit breakers - CHECK IN", "Electrical equipment - OFF",
          "Avionics master - OFF", "Fuel selector - BOTH", "Fuel shutoff valve - ON (push full in)"}},
        {"Engine Start",
         {"Throttle - OPEN 1/4 inch", "Mixture - IDLE CUTOFF", "Master switch - ON", "Beacon light - ON",
          "Propeller area - CLEAR", "Mixture - RICH as the engine starts", "Magnetos - START, then BOTH",
          "Oil pressure - CHECK (green within 30 s)", "Avionics master - ON", "Flaps - RETRACT"}},
        {"Run-up",
         {"Parking brake - SET", "Doors and windows - CLOSED and LATCHED", "Flight controls - FREE and CORRECT",
          "Flight instruments - CHECK and SET", "Fuel quantity - CHECK", "Mixture - RICH", "Fuel selector - BOTH",
          "Elevator trim - TAKEOFF", "Throttle - 1800 RPM",
          "Magnetos - CHECK (drop 150 RPM max, 50 RPM apart max)", "Vacuum gauge - CHECK",
          "Engine instruments and ammeter - CHECK", "Throttle - IDLE CHECK, then 1000 RPM",
          "Radios and transponder - SET", "Autopilot - OFF", "Flaps - 0 to 10 degrees", "Parking brake - RELEASE"}},
        {"Takeoff",
         {"Flaps - 0 to 10 degrees", "Throttle - FULL", "Mixture - RICH (lean above 3000 ft DA)",
          "Rotate - 55 KIAS", "Climb speed - 70 to 80 KIAS", "Flaps - RETRACT at a safe altitude"}},
        {"Cruise",
         {"Power - 2100 to 2700 RPM", "Elevator trim - ADJUST", "Mixture - LEAN", "Fuel quantity - CHECK"}},
        {"Descent",
         {"ATIS - RECEIVED", "Altimeter - SET", "Mixture - ENRICH as needed", "Fuel selector - BOTH",
          "Power - AS NEEDED"}},
        {"Before Landing",
         {"Seats, belts, harnesses - SECURE", "Fuel selector - BOTH", "Mixture - RICH", "Landing light - ON",
          "Autopilot - OFF", "Flaps - AS NEEDED",
          "Approach speed - 65 to 75 KIAS flaps up, 60 to 70 KIAS flaps down"}},
        {"After Landing", {"Flaps - UP", "Transponder - STANDBY", "Landing light - AS NEEDED"}},
        {"Securing",
         {"Parking brake - SET", "Avionics master - OFF", "Electrical equipment - OFF", "Throttle - IDLE",
          "Mixture - IDLE CUTOFF", "Magnetos - OFF", "Master switch - OFF", "Control lock - INSTALL",
          "Fuel selector - LEFT or RIGHT"}},
    };
    for (const SList& source : lists) {
        auto* list = new CCheckList;
        list->SetName(source.name);
        for (const char* text : source.items) {
            auto* item = new CCheckListItem;
            item->SetDesc(text);
            list->Add(item);
        }
        aircraft.GetCheckLists().Add(list);
    }
}

} // namespace

bool WriteSampleAircraft(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    CAircraft aircraft;
    aircraft.SetFilePath((std::filesystem::path(folder) / kSampleAircraftFile).string());
    aircraft.SetManufacturer("Cessna");
    aircraft.SetModel("172S Skyhawk");
    aircraft.SetYear(2005);
    aircraft.SetRegistration("N172QZ");
    aircraft.SetHomeBase("KBFI");
    aircraft.SetACType("C172");
    aircraft.SetACEquip("G");
    aircraft.SetColor("W/B");
    aircraft.SetDescription("Sample Cessna 172S (sample figures)");
    // US gallons and knots; usable fuel, then start, taxi and run-up.
    aircraft.SetFuelOnBoard(53);
    aircraft.SetStartupFuel(1.4);
    aircraft.SetROC(700);
    aircraft.SetClimbTAS(76);
    aircraft.SetClimbFuelFlow(11);
    // 75 percent power at 6,000 ft.
    aircraft.SetPower(75);
    aircraft.SetAltitude(6000);
    aircraft.SetTAS(120);
    aircraft.SetFuelFlow(8.8);
    aircraft.SetROD(500);
    aircraft.SetDescendTAS(120);
    aircraft.SetDescendFuelFlow(6);
    AddSampleLoading(aircraft);
    AddSampleCheckLists(aircraft);
    return aircraft.Save();
}
