#pragma once
// Draws the map's navigation symbols: airports by kind and size, VORs with
// their compass roses and the roses' label masks, NDBs, fixes, obstructions,
// user waypoints and route points, each under the name the map asks for.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawNavSymbols();
