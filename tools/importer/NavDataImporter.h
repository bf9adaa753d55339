#pragma once
// Builds a navigation data set from the raw sources (FAA NASR, FAA obstacle
// files, OurAirports, the World Magnetic Model; see tools/sources/README.md
// for the layout): the readable tables are written beside the data set's
// description, the files through it into a temporary folder, and only a
// whole set is moved into place. Rows of the sources that cannot be used are
// left out with a line each in the log.

#include <ostream>
#include <string>

// False, with the reason in error, when a source is missing or lacks a
// column, or the set cannot be written; the output is then untouched.
bool ImportNavData(const std::string& sourceRoot, const std::string& descriptionPath, const std::string& outputRoot,
                   std::ostream& log, std::string& error);
