#pragma once
// The fixed-size records of a region's directory files, decoded from their
// little-endian bytes. Text fields of the airport, master-row and fuel records
// are offsets into a string pool; the others hold their texts in place.

#include <array>
#include <cstdint>
#include <string>

struct SFGAirportRecord {
    static constexpr int kBytes = 152;
    static constexpr int kAirspaceSlots = 10;
    std::int32_t key = 0;
    std::int32_t ident = 0, name = 0, city = 0;
    std::string state;
    double latitude = 0, longitude = 0;
    std::int32_t approach = 0, elevation = 0;
    std::array<std::int32_t, 5> summary{};
    std::int32_t feeFlag = 0, beaconFlag = 0, highlightFlag = 0;
    std::array<std::int32_t, 2> highlighted{};
    std::int32_t diagram = -1;
    std::array<std::int32_t, kAirspaceSlots> airspace{};

    static SFGAirportRecord FromBytes(const unsigned char* bytes);
};

// The fields of an airport row that the searches look at, read without the
// rest of the row.
struct SFGAirportSearchFields {
    std::int32_t ident = 0, name = 0, city = 0;
    std::string state;

    static SFGAirportSearchFields FromBytes(const unsigned char* bytes);
};

struct SFGMasterRow {
    static constexpr int kBytes = 16;
    std::int32_t row = 0, owner = 0, value = 0, text = 0;

    static SFGMasterRow FromBytes(const unsigned char* bytes);
};

struct SFGFinderRecord {
    static constexpr int kBytes = 116;
    std::int32_t row = 0, key = 0;
    std::string vor, frequency, radial, distance;

    static SFGFinderRecord FromBytes(const unsigned char* bytes);
};

struct SFGRemarkRecord {
    static constexpr int kBytes = 1544;
    std::int32_t row = 0, key = 0;
    std::string heading, text;

    static SFGRemarkRecord FromBytes(const unsigned char* bytes);
};

struct SFGFBORecord {
    static constexpr int kBytes = 1820;
    std::int32_t number = 0, key = 0, onField = 0, picture = 0;
    std::string name;
    std::int32_t category = 0;

    static SFGFBORecord FromBytes(const unsigned char* bytes);
};

struct SFGGraphicRecord {
    static constexpr int kBytes = 24;
    std::int32_t extraA = 0, extraB = 0;

    static SFGGraphicRecord FromBytes(const unsigned char* bytes);
};

struct SFGFuelRecord {
    static constexpr int kBytes = 44;
    std::int32_t row = 0, key = 0, business = 0, brand = 0, fuelType = 0, date = 0;
    double price = 0;
    std::int32_t service = 0, payment = 0;

    static SFGFuelRecord FromBytes(const unsigned char* bytes);
};
