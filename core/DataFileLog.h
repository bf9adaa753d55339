#pragma once
// A data file that is present but unusable reads as missing; this leaves the
// one line in the program's text log that says which file and why.

#include <string>

void LogBadDataFile(const std::string& path, const std::string& problem);
