#pragma once
// Draws the pictures of the chart's toolbar: one face per button, under the
// names the toolbar asks the icon store for, and the strip behind them.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawToolbarButtons();
