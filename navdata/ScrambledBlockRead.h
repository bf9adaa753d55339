#pragma once
// Reads a scrambled block of a navigation file straight into its place,
// unscrambled: the file's bytes pass through a small buffer that stays in
// the cache, and each byte of the block is written once, rather than read
// in whole and then unscrambled in a second pass over memory just filled.

#include <cstddef>

class CFile;

// The bytes of a piece: a multiple of the scrambling's 256-byte period, so
// that every piece starts the period afresh.
constexpr std::size_t kScrambledPieceBytes = 64 * 1024;

// Reads count bytes at the file's position into to, unscrambled. False when
// the file ends first (to then holds what was read).
bool ReadScrambledBlock(CFile& file, unsigned char* to, std::size_t count);

// A block reader's sizer for a vector of bytes: resizes the vector to the
// block's bytes (leaving them unfilled where its allocator does) and gives
// the memory to read into.
template <typename Bytes>
auto SizeTo(Bytes& block)
{
    return [&block](std::size_t bytes) {
        block.resize(bytes);
        return block.data();
    };
}
