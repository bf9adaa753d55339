#pragma once
// Imports the obstacles of the FAA obstacle files (fixed-width "*.Dat", one
// a state) into "obstacles.csv".

#include "ImportContext.h"

#include <string>

bool ImportObstacles(SImportContext& context, std::string& error);
