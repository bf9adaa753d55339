#pragma once
// What a tile shows, as blocks of a 4-column by 2-row grid: each block one
// kind of content window (a map over some background, a list, a status
// view) over a range of cells.

#include <vector>

struct STileBlock {
    int kind = 0;
    int row = 0;
    int column = 0;
    int columns = 4;
    int rows = 2;
};

// The blocks of a tile type, in order; none for a type that shows nothing.
std::vector<STileBlock> TileBlocksOf(int tileType);
// True for the block kinds that show the vector moving map.
bool IsMapBlock(int kind);
// The background chart code a map block sets on its display settings; -1
// for the plain vector map, which keeps its own.
int MapBlockBackground(int kind);
