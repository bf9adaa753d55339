#pragma once
// Draws the own-ship icons the moving-map settings offer (seen from above,
// nose up, on the white key the map makes transparent) and the side view the
// route profile draws the aircraft with.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawOwnShipIcons();
