#include "ZoomLevel.h"

#include <array>

namespace {

template <std::size_t N>
SIZE Lookup(const std::array<SIZE, N>& table, int level)
{
    if (level < 1 || level > static_cast<int>(N))
        return {0, 0};
    return table[level - 1];
}

constexpr std::array<SIZE, 8> kMapSizes = {{
    {5400, 4050}, {10800, 8100}, {21600, 16200}, {43200, 32400},
    {86400, 64800}, {172800, 129600}, {345600, 259200}, {691200, 518400},
}};

// Not a doubling everywhere: 5 to 6 is x 2.5 and 8 to 9 is x 1.6.
constexpr std::array<SIZE, 12> kTileSizes = {{
    {2700, 2025}, {5400, 4050}, {10800, 8100}, {21600, 16200},
    {43200, 32400}, {108000, 81000}, {216000, 162000}, {432000, 324000},
    {691200, 518400}, {1382400, 1036800}, {2764800, 2073600}, {5529600, 4147200},
}};

constexpr int kTileZoomLevels = 12;
constexpr SIZE kTileSize = {512, 512};

} // namespace

SIZE GetZoomLevelSize(int level)
{
    return Lookup(kMapSizes, level);
}

SIZE GetTileZoomLevelSize(int level)
{
    return Lookup(kTileSizes, level);
}

SIZE GetZoomLevelTileSize(int level)
{
    if (level < 1 || level > kTileZoomLevels)
        return {0, 0};
    return kTileSize;
}
