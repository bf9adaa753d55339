/*
 * Gives each test a fresh scratch folder and filled-in request inputs, and removes the folder
 * afterwards. SetUp writes the files first, then fills in the aircraft, the trip and the pilot,
 * and last points m_folders at the results and registers the stored request kinds. That
 * registration goes through static calls and is not held by the fixture, so a derived fixture with
 * its own TearDown must still call this one.
 */
#pragma once
// What the request tests share: an application folder with a product file
// and a chart catalogue, a profile, the DUATS preferences, and a trip from
// KSEA by SEA to KPDX flown by N123AB at 6500 ft.

#include "Aircraft.h"
#include "DuatsPrefs.h"
#include "DuatsRequestKinds.h"
#include "DuatsTestSupport.h"
#include "EntireRouteList.h"
#include "Pilot.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

class RequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scratch = MakeScratchFolder("duats");
        m_dataFolder = MakeDataFolder(m_scratch);
        std::filesystem::create_directories(m_scratch / "data" / "WeatherCharts");
        m_appFolder = (m_scratch / "app").string() + "/";
        const auto graphics = m_scratch / "app" / "Services" / "DUATS" / "Graphics";
        // An ofstream does not create folders, so without this the two writes below would fail
        // silently.
        std::filesystem::create_directories(graphics);
        std::ofstream(graphics / "abb.txt") << "Surface observations\tMETAR\nWinds aloft\tFD\nPilot reports\tUA\n";
        // Backslashes part the fields. The last line has two instead of three and makes no chart,
        // so these four lines give a catalogue of three.
        std::ofstream(graphics / "MapsW.txt") << "sfc00 \\1\\Surface analysis \nxnxreg00\\2\\Regional radar loop\n"
                                                 "uvx00\\3\\Freezing level\nshort\\4\n";
        m_profile = std::make_unique<CRegistryProfile>((m_scratch / "profile.ini").string());
        m_prefs.SetTimeZone(3);

        m_aircraft.SetRegistration("N123AB");
        m_aircraft.SetACType("C172");
        m_aircraft.SetACEquip("G");
        m_aircraft.SetColor("W/B");
        m_aircraft.SetHomeBase("KBFI");
        // The online planner test expects these figures back as text: 112.6 goes out as "112.6",
        // the climb TAS of 75 as "75.0" and the climb rate of 700 as "700".
        m_aircraft.SetTAS(112.6);
        m_aircraft.SetROC(700);
        m_aircraft.SetClimbTAS(75);
        m_aircraft.SetClimbFuelFlow(11.5);
        m_aircraft.SetFuelFlow(8.4);
        m_aircraft.SetROD(500);
        m_aircraft.SetDescendTAS(120);
        m_aircraft.SetDescendFuelFlow(6);
        m_trip = std::make_unique<CEntireRouteList>(*m_profile, nullptr);
        m_trip->SetAircraft(&m_aircraft);
        CRouteList* leg = m_trip->GetLegAt(0);
        leg->Add(Point("KSEA", CWaypoint::kAirport, 47.45, -122.31));
        leg->Add(Point("SEA", CWaypoint::kVOR, 47.43, -122.31));
        leg->Add(Point("KPDX", CWaypoint::kAirport, 45.59, -122.6));
        leg->SetAltitude(6500, false);
        leg->SetDepartTime("1830");
        leg->SetAlternate("KSLE");
        leg->SetRemarks("PIREPS");

        m_pilot.SetFirstName("Amelia");
        m_pilot.SetLastName("Earhart");
        m_pilot.SetStreet("1 Hangar Row");
        m_pilot.SetCity("Atchison");
        m_pilot.SetState("KS");
        m_pilot.SetZip("66002");
        m_pilot.SetPhone("913-555-0100");
        m_pilot.SetCertificateNumber("1234567");

        m_folders.applicationFolder = m_appFolder;
        m_folders.dataFolder = m_dataFolder;
        // Plain pointers into the fixture: they hold only as long as it lives.
        m_folders.prefs = &m_prefs;
        m_folders.profile = m_profile.get();
        CDuatsRequestKinds::RegisterStoredKinds();
    }
    void TearDown() override
    {
        // Ids outside 1 to 22, apart from kAnyOtherKind, are not cleared here.
        for (int typeId = 1; typeId <= 22; ++typeId)
            CDuatsRequestKinds::Unregister(typeId);
        CDuatsRequestKinds::Unregister(CDuatsRequestKinds::kAnyOtherKind);
        m_trip->Clear();
        RemoveScratchFolder(m_scratch);
    }

    static CWaypoint* Point(const std::string& ident, int type, double lat, double lon)
    {
        return new CWaypoint(ident, ident + " name", CChartPoint(lat, lon), type, 0, 0, 0);
    }

    std::filesystem::path m_scratch;
    std::string m_dataFolder;
    std::string m_appFolder;
    std::unique_ptr<CRegistryProfile> m_profile;
    CDuatsPrefs m_prefs;
    CAircraft m_aircraft;
    // Declared after the profile and the aircraft it was given, so it is destroyed before them.
    std::unique_ptr<CEntireRouteList> m_trip;
    CPilot m_pilot;
    SDuatsRequestFolders m_folders;
};

// The fields of a command line between its backslashes, the code first.
inline std::vector<std::string> LineFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end; (end = line.find('\\', start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    // The rest after the last backslash counts even when empty: "#MAP\sfc00\" gives "#MAP",
    // "sfc00" and "", and an empty line gives one empty field.
    fields.push_back(line.substr(start));
    return fields;
}
