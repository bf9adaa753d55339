#include "ScrambledBlock.h"

#include "NavDataScramble.h"

Bytes Scrambled(Bytes block)
{
    ScrambleNavBlock(block.data(), block.size());
    return block;
}
