#pragma once
// The lines of one of the DUATS data files that come with the program,
// without their line ends. Throws CFileException when the file cannot be read.

#include <string>
#include <vector>

std::vector<std::string> ReadDuatsTextLines(const std::string& path);
