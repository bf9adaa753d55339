#pragma once
// Writes the airport directory's files of one region ("fg_XX.dat",
// "fgFuel_XX.dat" and the picture files) from a readable description, for
// the directory import and for test fixtures. Texts are given as texts; the
// writer lays out the string pools.

#include "LittleEndian.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SDirAirport {
    std::int32_t key = 0;
    std::string ident, name, city, state;
    double latitude = 0, longitude = 0;
    std::int32_t approach = 0, elevation = 0;
    std::array<std::string, 5> summary;
    std::string feeFlag, beaconFlag, highlightFlag;
    std::array<std::string, 2> highlighted;
    std::int32_t diagram = -1;
    std::array<std::int32_t, 10> airspace{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t extraA = 0, extraB = 0;
};

// A row of a table of kinds (flight operations, frequencies, traffic pattern).
struct SDirTypedRow {
    std::int32_t owner = 0;
    std::int32_t type = 0;
    std::string text;
};

// A row of a table of key words (customs, FSS, business details).
struct SDirKeyedRow {
    std::int32_t owner = 0;
    std::string keyWord, text;
};

struct SDirFinderRow {
    std::int32_t key = 0;
    std::string vor, frequency, radial, distance;
};

struct SDirRemarkRow {
    std::int32_t key = 0;
    std::string heading, text;
};

struct SDirBusiness {
    std::int32_t number = 0, key = 0, onField = 1, picture = 0;
    std::string name;
    std::int32_t category = 0;
};

struct SDirFuelReport {
    std::int32_t key = 0;
    std::string business;
    std::int32_t brand = 0, fuelType = 0;
    std::string date;
    double price = 0;
    std::int32_t service = 0, payment = 0;
};

struct SDirectoryRegion {
    SDirectoryRegion(std::string regionCode = {}, std::string regionName = {})
        : code(std::move(regionCode)), name(std::move(regionName))
    {
    }

    std::string code, name;
    std::vector<SDirAirport> airports;
    std::vector<SDirTypedRow> flightOperations, frequencies, trafficPattern;
    std::vector<SDirFinderRow> finder;
    std::vector<SDirKeyedRow> customs, fss;
    std::vector<SDirRemarkRow> remarks;
    std::vector<SDirBusiness> businesses;
    std::vector<SDirKeyedRow> businessDetails;
    std::vector<SDirFuelReport> fuel;
};

// The content of the data file and of the fuel file (after the header).
Bytes DirectoryDataContent(const SDirectoryRegion& region);
Bytes DirectoryFuelContent(const SDirectoryRegion& region);
// A picture file's content: each block (length, encoding, bytes) in turn;
// offsets receives where each begins.
Bytes DirectoryPictureContent(const std::vector<std::pair<std::int32_t, Bytes>>& pictures,
                              std::vector<std::int32_t>& offsets);

// Writes "fg_XX.dat" into folder, and "fgFuel_XX.dat" when the region has
// fuel reports. Throws CFileException when a file cannot be written.
void WriteDirectoryRegion(const std::string& folder, const SDirectoryRegion& region);
