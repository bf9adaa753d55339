#pragma once
// Zero-terminated texts of the navigation files walked eight bytes at a time:
// the readers check and measure some hundred thousand short names as a list
// opens, where a call to the C library per name costs more than the name.

#include "ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

// Eight bytes as one number, the first byte lowest, as the files hold their
// numbers; and back.
inline std::uint64_t GetUInt64(const unsigned char* p)
{
    return std::uint64_t(GetUInt32(p)) | std::uint64_t(GetUInt32(p + 4)) << 32;
}

inline void PutUInt64(std::uint64_t value, unsigned char* p)
{
    PutUInt32(static_cast<std::uint32_t>(value), p);
    PutUInt32(static_cast<std::uint32_t>(value >> 32), p + 4);
}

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

// A name walked beside the one before it in a sorted block: where it ends
// and where the two first differ.
struct STextBeside {
    const unsigned char* end = nullptr;   // the name's zero; null when none lies within its room
    std::size_t parted = SIZE_MAX;       // the first place they differ; SIZE_MAX when none before the end
};

// Walks the text at text (room bytes from it to the end of its block) and the
// one at previous (previousRoom bytes likewise) together, a word at a time
// while both have eight bytes more to read: one walk finds the text's end and
// where the two part, which for sorted names is mostly within their first
// word. Words past a text's zero are read too, as its block goes on.
inline STextBeside WalkTextBeside(const unsigned char* text, std::size_t room, const unsigned char* previous,
                                  std::size_t previousRoom)
{
    STextBeside walk;
    std::size_t at = 0;
    for (const std::size_t wordRoom = std::min(room, previousRoom); at + 8 <= wordRoom; at += 8) {
        const std::uint64_t word = GetUInt64(text + at);
        if (walk.parted == SIZE_MAX)
            if (const std::uint64_t differ = word ^ GetUInt64(previous + at); differ != 0)
                walk.parted = at + std::size_t(std::countr_zero(differ)) / 8;
        if (const std::uint64_t flags = ZeroByteFlags(word); flags != 0) {
            walk.end = text + at + std::size_t(std::countr_zero(flags)) / 8;
            return walk;
        }
    }
    // The last bytes of either block, one by one.
    for (; at < room; ++at) {
        if (walk.parted == SIZE_MAX && (at >= previousRoom || text[at] != previous[at]))
            walk.parted = at;
        if (text[at] == 0) {
            walk.end = text + at;
            return walk;
        }
    }
    return walk;
}
