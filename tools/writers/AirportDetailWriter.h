#pragma once
// Builds the content of the files keyed by airport identifier from a table
// (see CsvTable.h). Further columns than those named are notes and ignored.
//
//   comm        ident,kind,mhz                      one row per frequency, the
//               kind by its name ("Tower", "ATIS"), at most 20 per airport
//   runway      ident,lat1,lon1,lat2,lon2           one row per runway, ends
//               in degrees; 0 for an end never surveyed
//   remarks     ident,first,second                  one row per remark
//   procedures  airport,procedure,second,fix,lat,lon
//               one row per fix, a procedure's rows together and in order;
//               a procedure with a second name is stored as kind 2
//
// The comm, runway and remark records are sorted by identifier in byte
// order, an airport's rows kept in their order. The SID and STAR index
// stores a four-letter airport beginning with "K" without its "K", as the
// program looks it up.

#include "CsvTable.h"
#include "LittleEndian.h"

#include <cstdint>
#include <string>

// The content of the format named ("comm", "runway", "remarks",
// "procedures"; the SID and STAR files have no leading word or cycle).
// False, with the reason in error, for an unknown format, a missing column,
// a number that does not read or a text too long for its field.
bool BuildAirportDetailFile(const std::string& format, const SCsvTable& table, std::int32_t leadingWord,
                            std::int32_t cycle, Bytes& content, std::string& error);
