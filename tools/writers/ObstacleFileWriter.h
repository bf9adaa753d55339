#pragma once
// Builds the content of the obstacle file "dof.dat": leading word, cycle, the
// count and the scrambled 28-byte records sorted by latitude.

#include "CsvTable.h"
#include "LittleEndian.h"

#include <cstdint>
#include <string>
#include <vector>

struct SObstacleSource {
    double latitude = 0;
    double longitude = 0;
    std::int32_t elevationFt = 0;   // top of the obstacle, for the terrain views
    std::int32_t heightFt = 0;      // the map's label
};

// One record as stored, before scrambling.
Bytes ObstacleRecordBytes(const SObstacleSource& obstacle);
// The file from prepared parts, exactly as given (tests build broken files).
Bytes ObstacleFileFromParts(std::int32_t leadingWord, std::int32_t cycle, std::int32_t recordCount,
                            const Bytes& plainRecords);
// The file of the obstacles, sorted by latitude (equal latitudes keep their order).
Bytes ObstacleFileBytes(std::int32_t leadingWord, std::int32_t cycle, std::vector<SObstacleSource> obstacles);

// From a table with the columns lat, lon, elevation and height. False, with
// the reason in error, for a missing column or a field that does not read.
bool BuildObstacleFile(const SCsvTable& table, std::int32_t leadingWord, std::int32_t cycle, Bytes& content,
                       std::string& error);
