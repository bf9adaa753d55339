#pragma once
// The sample data set's user manual, "QuazelManual.pdf": a short guide to
// the program (start, main window, planning, moving map, data updates),
// set as plain pages by the reports' PDF writer.

#include <string>

// Writes the manual to path; false when it cannot be written.
bool WriteUserManual(const std::string& path);
