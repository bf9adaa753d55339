#pragma once
// Draws the symbols the weather overlay walks along surface-analysis fronts:
// the warm front's half discs and the cold front's triangles, in the colours
// of the front kinds that use them.

#include "IconPackageWriter.h"

#include <vector>

std::vector<SNamedPicture> DrawFrontSymbols();
