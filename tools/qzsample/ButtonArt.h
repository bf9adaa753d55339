#pragma once
// Draws the pictures of the chart and raster chart toolbars: one face per
// button, under the names the toolbars ask the icon store for, and the strip
// behind them.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawToolbarButtons();
