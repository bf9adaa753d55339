#pragma once
// The string form of the program's own binary files (packages, HTML blocks,
// chart and plate indexes): a 32-bit little-endian length n, the n bytes and
// one zero byte. The empty text is the four bytes 0 and a single zero byte.

#include "File.h"

#include <string>

// Reads one string at the file's position. False, with the empty text, when
// the stored length is negative or runs past the end of the file; the text
// ends at its first zero byte.
bool ReadFileString(CFile& file, std::string& text);
void WriteFileString(CFile& file, const std::string& text);
