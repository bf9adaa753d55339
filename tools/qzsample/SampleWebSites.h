#pragma once
// The sample data set's "websites.dat": the Web Info tab's list of public
// aviation agencies' sites, one "name<TAB>address" a line, lines ended CR LF.

#include <string>

// Writes the list to path; false when it cannot be written.
bool WriteSampleWebSites(const std::string& path);
