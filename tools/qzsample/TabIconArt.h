#pragma once
// Draws the small pictures at the left of the main window's tabs: chart,
// weather briefing, approach plates, reports and web pages.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawTabIcons();
