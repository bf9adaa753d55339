#include "SampleAircraft.h"

#include "Aircraft.h"
#include "CGPoint.h"
#include "MomentArm.h"

#include <filesystem>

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
    return aircraft.Save();
}
