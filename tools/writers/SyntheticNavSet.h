#pragma once
// A made-up navigation data set the size of a nation, for measuring the lists
// at full scale: airports, VORs, NDBs and fixes spread over the continental
// United States, thick around the big cities and thinner between them, with
// identifiers of the real shapes ("K" and three letters for the larger
// airports, letters and digits for the small ones, three letters for navaids,
// five for fixes), each unique within its list. The same counts and seed give
// the same files, byte for byte. Not for navigation.

#include "CsvTable.h"
#include "SyntheticAirwaysAirspace.h"

#include <cstdint>
#include <string>

struct SSyntheticNavCounts {
    int airports = 20000;
    int vors = 3000;
    int ndbs = 3000;
    int fixes = 70000;
    SSyntheticLayoutCounts layout;   // airways, obstacles and airspace

    // The nation-sized counts times the fraction, at least one of each.
    static SSyntheticNavCounts Nation(double fraction = 1.0);
};

constexpr std::uint64_t kSyntheticNavSeed = 20040513;

// The four lists as tables, in the columns of tools/sample:
//   airports: icao,ident,name,city,lat,lon,elevation,magvar,runway,flags
//   vors:     ident,name,lat,lon,class,magvar,mhz
//   ndbs:     ident,name,lat,lon,magvar,khz
//   fixes:    ident,lat,lon
struct SSyntheticNavTables {
    SCsvTable airports;
    SCsvTable vors;
    SCsvTable ndbs;
    SCsvTable fixes;
};

// Counts beyond what the identifier shapes hold (some 35,000 airports, 17,576
// VORs and NDBs together, 463,050 fixes) throw std::length_error.
SSyntheticNavTables MakeSyntheticNavTables(const SSyntheticNavCounts& counts,
                                           std::uint64_t seed = kSyntheticNavSeed);

// Writes the catalogue and "airport.dat", "vor.dat", "ndb.dat" and "wpt.dat",
// with "airway.dat", "dof.dat", "suas.dat" and "term.dat" laid over them
// (SyntheticAirwaysAirspace.h), in "US\Nav" below outputRoot, which then
// serves as both the program folder and the data root. False, with the reason
// in error, when a file cannot be built or written.
bool WriteSyntheticNavDataSet(const std::string& outputRoot, const SSyntheticNavCounts& counts, std::string& error,
                              std::uint64_t seed = kSyntheticNavSeed);
