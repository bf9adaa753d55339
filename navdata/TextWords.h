#pragma once
// Zero-terminated texts of the navigation files walked eight bytes at a time:
// the readers check and measure some hundred thousand short names as a list
// opens, where a call to the C library per name costs more than the name.

#include "ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

// A flag in the top bit of each zero byte of the word read low byte first, or
// of a byte above one: the lowest flag always marks a zero byte, and there is
// a flag whenever there is a zero byte.
inline std::uint64_t ZeroByteFlags(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    return (word - kOnes) & ~word & kHighs;
}

// The word with its bytes from the first zero byte on made zero.
inline std::uint64_t BytesBeforeZero(std::uint64_t word)
{
    const std::uint64_t flags = ZeroByteFlags(word);
    return flags == 0 ? word : word & ((flags & (~flags + 1)) - 1);
}

// The first zero byte of the room bytes at p; null when there is none.
inline const unsigned char* FindZeroByte(const unsigned char* p, std::size_t room)
{
    std::size_t at = 0;
    for (; at + 8 <= room; at += 8)
        if (const std::uint64_t flags = ZeroByteFlags(GetUInt64(p + at)); flags != 0)
            return p + at + std::size_t(std::countr_zero(flags)) / 8;
    for (; at < room; ++at)
        if (p[at] == 0)
            return p + at;
    return nullptr;
}

// How many leading bytes two stretches share, up to most; a word at a time
// while both have eight bytes more to read (aRoom and bRoom from a and b),
// past most too, since sorted names often share a long start and short ones
// are followed by more of their block.
inline std::size_t SharedBytes(const unsigned char* a, std::size_t aRoom, const unsigned char* b, std::size_t bRoom,
                               std::size_t most)
{
    std::size_t same = 0;
    for (const std::size_t wordRoom = std::min(aRoom, bRoom); same < most && same + 8 <= wordRoom; same += 8)
        if (const std::uint64_t parted = GetUInt64(a + same) ^ GetUInt64(b + same); parted != 0)
            return std::min(most, same + std::size_t(std::countr_zero(parted)) / 8);
    while (same < most && a[same] == b[same])
        ++same;
    return std::min(same, most);
}
