#pragma once
// Draws the map's navigation symbols: airports by kind and size, VORs with
// their compass roses and the roses' label masks, NDBs, fixes, obstructions,
// user waypoints and route points, the class E vignettes' stamps, each under
// the name the map asks for; and
// the same symbols at the size of the cockpit's lists, with the lists' marks of
// the point flown to and of an airport with approach plates.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawNavSymbols();
