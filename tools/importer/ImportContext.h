#pragma once
// What the importers of each kind share: the sources' root, the log, the
// positions of identifiers, the magnetic model, the airports already taken
// (the later tables key on them) and the tables they fill, named by the
// readable source file each becomes ("airports.csv", "vors.csv", ...).

#include "CsvTable.h"
#include "ImportLog.h"
#include "MagneticModel.h"

#include <map>
#include <optional>
#include <string>

struct SPlace {
    double latitude = 0;
    double longitude = 0;
};

struct SImportedAirport {
    std::string key;   // the ICAO identifier, or the location identifier when there is none
    std::string name;
    SPlace place;
    int elevationFt = 0;
    int magneticVariation = 0;
};

struct SImportContext {
    explicit SImportContext(const std::string& sourceRoot, CImportLog& importLog)
        : root(sourceRoot)
        , log(importLog)
    {
    }

    // The table of that name, created with those columns on first use.
    SCsvTable& Table(const std::string& name, const std::vector<std::string>& columns);

    // Whole degrees east from the magnetic model, for records without their own.
    int MagneticVariation(const SPlace& place) const;

    // The identifier's position: a navaid's from the navaid file, else the
    // one in the positions file.
    std::optional<SPlace> PlaceOf(const std::string& ident) const;

    std::string root;
    CImportLog& log;
    CMagneticModel magneticModel;
    std::map<std::string, SPlace> positions;          // airports, fixes and navaids, by identifier
    std::map<std::string, SPlace> navaidPositions;    // VORs and NDBs, by identifier
    std::map<std::string, SImportedAirport> airports; // by location identifier
    std::map<std::string, SCsvTable> tables;
};

// The year at which the magnetic model is evaluated: the data sets are of 2025 and 2026.
inline constexpr double kMagneticYear = 2026.0;

// A number in the C locale with that many decimals.
std::string Decimal(double value, int decimals);
// A position's latitude and longitude in degrees, to the precision of the sources.
std::string Degrees(double degrees);
