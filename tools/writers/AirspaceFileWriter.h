#pragma once
// Builds the content of the airspace files: "suas.dat" (boundary points as
// 64-bit reals in degrees) and "term.dat" (int32 micro-degrees). Both hold
// leading word, cycle, the count and the scrambled 208-byte records, then the
// count and the scrambled block of every record's boundary points in turn.

#include "CsvTable.h"
#include "LittleEndian.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class EAirspacePoints { Degrees, MicroDegrees };

struct SAirspaceSource {
    std::int32_t type = 0;
    std::string name;             // up to 99 bytes
    std::int32_t lowerFt = 0;
    std::int32_t upperFt = 0;
    std::string remark;           // up to 39 bytes
    std::vector<std::pair<double, double>> boundary;   // latitude, longitude
};

// One record as stored, before scrambling, with its bounding box taken from
// its boundary (tests build broken files with it).
Bytes AirspaceRecordBytes(const SAirspaceSource& airspace, std::int32_t firstPoint, std::int32_t pointCount);
// The file from prepared parts, exactly as given.
Bytes AirspaceFileFromParts(std::int32_t leadingWord, std::int32_t cycle, std::int32_t recordCount,
                            const Bytes& plainRecords, std::int32_t pointCount, const Bytes& plainPoints);
// The file of the airspaces, in their order.
Bytes AirspaceFileBytes(std::int32_t leadingWord, std::int32_t cycle, const std::vector<SAirspaceSource>& airspaces,
                        EAirspacePoints points);

// The points of a boundary as the sample sources write it: "circle LAT LON
// RADIUS" (radius in nautical miles; 36 points and the first again), or
// "LAT LON; LAT LON; ..." (closed with the first point when it ends
// elsewhere). False, with the reason in error, when it does not read.
bool ParseBoundary(const std::string& text, std::vector<std::pair<double, double>>& boundary, std::string& error);

// From a table with the columns name, type, lower, upper, remark and boundary.
bool BuildAirspaceFile(const SCsvTable& table, EAirspacePoints points, std::int32_t leadingWord, std::int32_t cycle,
                       Bytes& content, std::string& error);
