#pragma once
// Draws the pictures of the chart and raster chart toolbars: one face per
// button, under the names the toolbars ask the icon store for, the strip
// behind them, and the updater lists' check mark.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawToolbarButtons();
