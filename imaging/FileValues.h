#pragma once
// Little-endian int32 values read from and written to an open file.

#include <cstdint>

class CFile;

// False (value 0) when the file ends first.
bool ReadFileInt32(CFile& file, std::int32_t& value);
void WriteFileInt32(CFile& file, std::int32_t value);
// The bytes between the file's position and its end.
std::uint64_t RemainingFileBytes(const CFile& file);
