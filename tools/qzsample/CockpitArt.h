#pragma once
// Draws the pictures the cockpit's instruments load: the HSI's bezel, the turn
// coordinator's dial, and the faces of the 3-D view's eight viewpoint buttons.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawCockpitPictures();
