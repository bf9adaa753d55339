/*
 * Looks up fixed tables: a tile type gives its blocks, and a block kind tells whether it is a map
 * and over which background. Type 8, for example, gives one block of kind 2, a map over background
 * 8.
 */
#include "TileBlocks.h"

#include <utility>

namespace {

// tile type -> the block kind that fills the whole tile
constexpr std::pair<int, int> kWholeTileKinds[] = {
    {1, 0},   {3, 11},  {5, 13},  {6, 14},  {7, 15},  {8, 2},   {9, 3},   {10, 4},  {11, 5},  {12, 18},
    {13, 17}, {14, 36}, {16, 21}, {17, 22}, {18, 24}, {19, 25}, {22, 28}, {24, 30}, {26, 33}, {27, 34},
    {28, 35}, {29, 36}, {30, 37}, {31, 38}, {32, 39}, {33, 40}, {34, 41},
};

// map block kind -> background chart code
constexpr std::pair<int, int> kMapBackgrounds[] = {
    {0, -1}, {2, 8}, {3, 9}, {4, 11}, {5, 12}, {11, 3}, {13, 5}, {14, 13}, {25, 10},
};

}  // namespace

std::vector<STileBlock> TileBlocksOf(int tileType)
{
    // These two types fill by halves: 23 leaves the right two columns empty, 25 puts kind 32
    // there.
    if (tileType == 23)
        return {{22, 0, 0, 2, 2}};
    if (tileType == 25)
        return {{31, 0, 0, 2, 2}, {32, 0, 2, 2, 2}};
    for (const auto& [type, kind] : kWholeTileKinds) {
        if (type == tileType)
            return {{kind, 0, 0, 4, 2}};
    }
    return {};
}

bool IsMapBlock(int kind)
{
    for (const auto& [mapKind, background] : kMapBackgrounds) {
        if (mapKind == kind)
            return true;
    }
    return false;
}

int MapBlockBackground(int kind)
{
    for (const auto& [mapKind, background] : kMapBackgrounds) {
        if (mapKind == kind)
            return background;
    }
    // The plain map of kind 0 gives -1 too, so IsMapBlock must tell the two apart.
    return -1;
}
