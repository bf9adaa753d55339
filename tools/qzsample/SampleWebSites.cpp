/*
 * Writes a fixed table of names and addresses as tab-separated text, replacing what the file held.
 */
#include "SampleWebSites.h"

#include <fstream>

namespace {

struct SSite {
    const char* name;
    const char* address;
};

constexpr SSite kSites[] = {
    {"FAA", "https://www.faa.gov/"},
    {"Aviation Weather Center", "https://aviationweather.gov/"},
    {"National Weather Service", "https://www.weather.gov/"},
    {"FAA NOTAM Search", "https://notams.aim.faa.gov/notamSearch/"},
    {"FAA Temporary Flight Restrictions", "https://tfr.faa.gov/"},
    {"FAA Aeronautical Charts", "https://www.faa.gov/air_traffic/flight_info/aeronav/"},
    {"FAA Safety Team", "https://www.faasafety.gov/"},
    {"NTSB Aviation Investigations", "https://www.ntsb.gov/"},
};

} // namespace

bool WriteSampleWebSites(const std::string& path)
{
    // Binary mode keeps the CR LF as written; text mode on Windows would add a second CR.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (const SSite& site : kSites)
        file << site.name << '\t' << site.address << "\r\n";
    // Closing before the test lets a failure to write out the buffered text count too; a failed
    // open also ends as false.
    file.close();
    return static_cast<bool>(file);
}
