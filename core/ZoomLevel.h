#pragma once
// Pixel sizes of the whole world at each zoom level, shared by the map
// windows, the tile caches and the background layers. Every size is 4 : 3.
// A level outside a table gives 0 x 0.

#include "PixelTypes.h"

// Map zoom levels 1 to 8, doubling from level to level.
SIZE GetZoomLevelSize(int level);
// Tiled backgrounds, levels 1 to 12.
SIZE GetTileZoomLevelSize(int level);
// The tile size of the tiled backgrounds, levels 1 to 12.
SIZE GetZoomLevelTileSize(int level);
