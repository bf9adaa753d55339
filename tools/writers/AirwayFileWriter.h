#pragma once
// Builds the content of the airway file "airway.dat": the scrambled 44-byte
// segments sorted by the latitude of their first end, the name index of the
// airway names (entries in byte order, each listing its segments), and the
// scrambled 52-byte segment ends, two per segment, sorted by latitude.

#include "CsvTable.h"
#include "LittleEndian.h"
#include "NavFileWriter.h"

#include <cstdint>
#include <string>
#include <vector>

struct SAirwaySegmentSource {
    std::string airway;              // stored form, a letter and three digits (V004)
    std::int32_t segmentClass = 1;   // 1 low, 2 high; also the ends' class flags
    double startLatitude = 0;
    double startLongitude = 0;
    double endLatitude = 0;
    double endLongitude = 0;
    int startKind = 0;               // 0 to 15
    int endKind = 0;
    std::int32_t meaFt = 0;
};

// Single records as stored, before scrambling (tests build broken files).
Bytes AirwaySegmentBytes(const SAirwaySegmentSource& segment, std::int32_t nameIndex);
Bytes AirwaySegmentEndBytes(const std::string& airway, double latitude, double longitude, double otherLatitude,
                            double otherLongitude, std::int32_t meaFt, std::int32_t classFlags);
// The file from prepared parts, exactly as given.
Bytes AirwayFileFromParts(std::int32_t leadingWord, std::int32_t cycle, std::int32_t segmentCount,
                          const Bytes& plainSegments, const std::vector<SNameEntry>& names, std::int32_t endCount,
                          const Bytes& plainEnds);
// The file of the segments.
Bytes AirwayFileBytes(std::int32_t leadingWord, std::int32_t cycle, std::vector<SAirwaySegmentSource> segments);

// From a table of airway points in flying order, with the columns airway
// (as pilots write it: V25, J80), class (1 low, 2 high), point (the fix or
// navaid, for the reader), lat, lon, kind (of the end, 0 to 15) and mea (the
// minimum en-route altitude of the segment from the row before; empty where
// an airway, or a part of one, begins). False, with the reason in error, for
// a missing column, a field that does not read or a name that does not fit.
bool BuildAirwayFile(const SCsvTable& table, std::int32_t leadingWord, std::int32_t cycle, Bytes& content,
                     std::string& error);
