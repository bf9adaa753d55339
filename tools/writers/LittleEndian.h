#pragma once
// Appends little-endian fields to a byte buffer, for the file writers.

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

void AppendInt32(Bytes& out, std::int32_t value);
void AppendDouble(Bytes& out, double value);
void AppendBytes(Bytes& out, const void* bytes, std::size_t count);
void AppendBytes(Bytes& out, const Bytes& more);
// The string form of the program's files: length, bytes, a zero byte.
void AppendFileString(Bytes& out, const std::string& text);
void PutInt32(Bytes& out, std::size_t offset, std::int32_t value);
