#include "NavDataScramble.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kPeriod = 256;

// The byte each position of a 256-byte stretch is XORed with.
constexpr std::array<unsigned char, kPeriod> kKey = [] {
    std::array<unsigned char, kPeriod> key{};
    for (size_t p = 0; p < kPeriod; ++p)
        key[p] = static_cast<unsigned char>(kNavDataScrambleByte ^ p);
    return key;
}();

// The same stretch as 64-bit words in memory order.
constexpr size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::array<std::uint64_t, kPeriod / kWordBytes> kKeyWords = [] {
    std::array<std::uint64_t, kPeriod / kWordBytes> words{};
    for (size_t w = 0; w < words.size(); ++w) {
        std::array<unsigned char, kWordBytes> bytes{};
        for (size_t b = 0; b < kWordBytes; ++b)
            bytes[b] = kKey[w * kWordBytes + b];
        words[w] = std::bit_cast<std::uint64_t>(bytes);
    }
    return words;
}();

} // namespace

void ScrambleNavBlock(unsigned char* bytes, std::size_t count)
{
    ScrambleNavBlock(bytes, bytes, count);
}

void ScrambleNavBlock(const unsigned char* from, unsigned char* to, std::size_t count)
{
    // Whole stretches of the period a word at a time: each word is read
    // before it is written, so from may be to.
    std::size_t p = 0;
    for (; p + kPeriod <= count; p += kPeriod) {
        for (size_t w = 0; w < kKeyWords.size(); ++w) {
            std::uint64_t word;
            std::memcpy(&word, from + p + w * kWordBytes, kWordBytes);
            word ^= kKeyWords[w];
            std::memcpy(to + p + w * kWordBytes, &word, kWordBytes);
        }
    }
    for (size_t i = 0; p + i < count; ++i)
        to[p + i] = from[p + i] ^ kKey[i];
}
