#pragma once
// Little-endian numbers of the program's own binary files (waypoint records,
// user waypoints, pilots, tile files, image lists, packages): 32-bit integers
// and 64-bit reals. The readers answer false, leaving the value as it was, when
// the file ends first.

#include "File.h"

#include <cstdint>

void WriteFileInt32(CFile& file, std::int32_t value);
bool ReadFileInt32(CFile& file, std::int32_t& value);
void WriteFileUInt32(CFile& file, std::uint32_t value);
bool ReadFileUInt32(CFile& file, std::uint32_t& value);
void WriteFileDouble(CFile& file, double value);
bool ReadFileDouble(CFile& file, double& value);
// The bytes between the file's position and its end: what a stored count or
// length may claim at most.
std::uint64_t RemainingFileBytes(const CFile& file);
