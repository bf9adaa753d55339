#pragma once
// Builds the airport directory's region file of the state the sources hold
// (tools/sources: the FAA's location identifiers, runways, attendance,
// weather stations, ATIS and ILS, OurAirports' frequencies) into
// "US/US/FG/fg_WA.dat" below the output root. Facts the sources lack
// (remarks, flight operations, customs) are left out; fuel prices,
// businesses and pictures are samples (DirectorySamples.h) at a few airports,
// written into "fgFuel_WA.dat", "fg_WA.img" and "fg_WA.spc" beside it.

#include <ostream>
#include <string>

// False, with the reason in error, when a source is missing or lacks a
// column, or the file cannot be written.
bool ImportDirectory(const std::string& sourceRoot, const std::string& outputRoot, std::ostream& log,
                     std::string& error);
