#pragma once
// Imports the airways ("airways.csv": their points in order with the minimum
// altitude of each segment) and the departures and arrivals ("sids.csv",
// "stars.csv": each procedure's main route as a list of points, without its
// transitions, for each airport it serves).

#include "ImportContext.h"

#include <string>

// Needs the positions and the navaids.
bool ImportAirways(SImportContext& context, std::string& error);
// Needs the positions, the navaids and the airports.
bool ImportProcedures(SImportContext& context, std::string& error);
