#pragma once
// The airports the report tests look stations up in: an airport file written
// from a few rows, opened and installed as the program's airport list for the
// length of the test.

#include "AirportList.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"

#include <memory>
#include <string>

class InstalledAirportsTest : public NavFilesTest {
protected:
    void TearDown() override
    {
        theAirportList = nullptr;
        NavFilesTest::TearDown();
    }

    // rows: lines of icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags.
    void InstallAirports(const std::string& rows)
    {
        WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n" + rows);
        m_airports = std::make_unique<CAirportList>(DataRoot(), m_access.get());
        theAirportList = m_airports.get();
    }

    std::unique_ptr<CAirportList> m_airports;
};
