#pragma once
// Imports the landing facilities: "airports.csv" (airports, heliports and
// seaplane bases), "runways.csv", "comms.csv" and "term.csv" (rings around
// each class B, C and D airport: the sources hold which airports have such
// airspace, not its shape). Fills the context's airports for the procedures.

#include "ImportContext.h"

#include <string>

// Needs the positions and the magnetic model.
bool ImportAirports(SImportContext& context, std::string& error);
