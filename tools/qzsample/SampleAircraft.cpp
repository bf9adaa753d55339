#include "SampleAircraft.h"

#include "Aircraft.h"

#include <filesystem>

const char* const kSampleAircraftFile = "Skyhawk.acft";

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
    aircraft.SetColor("White/Blue");
    aircraft.SetDescription("Sample Cessna 172S");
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
    return aircraft.Save();
}
