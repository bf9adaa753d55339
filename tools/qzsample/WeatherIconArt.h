#pragma once
// Draws the weather pictures: the route profile's cloud layers by METAR
// coverage (few, scattered, broken, overcast) and the satellite overlay's
// lightning strike.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawWeatherIcons();
