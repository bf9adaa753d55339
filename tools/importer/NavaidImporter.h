#pragma once
// Imports the positions of identifiers, the radio navaids (VORs and TACANs
// into "vors.csv", NDBs into "ndbs.csv") and the fixes ("fixes.csv").

#include "ImportContext.h"

#include <string>

bool ImportPositions(SImportContext& context, std::string& error);
// Needs the positions (for nothing) and the magnetic model.
bool ImportNavaids(SImportContext& context, std::string& error);
// Needs the positions.
bool ImportFixes(SImportContext& context, std::string& error);
