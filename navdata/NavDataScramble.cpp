#include "NavDataScramble.h"

#include <array>

namespace {

constexpr size_t kPeriod = 256;

// The byte each position of a 256-byte stretch is XORed with.
constexpr std::array<unsigned char, kPeriod> kKey = [] {
    std::array<unsigned char, kPeriod> key{};
    for (size_t p = 0; p < kPeriod; ++p)
        key[p] = static_cast<unsigned char>(kNavDataScrambleByte ^ p);
    return key;
}();

} // namespace

void ScrambleNavBlock(unsigned char* bytes, std::size_t count)
{
    // Whole stretches of the period in a loop of fixed length, which the
    // compiler turns into wide XORs.
    std::size_t p = 0;
    for (; p + kPeriod <= count; p += kPeriod)
        for (size_t i = 0; i < kPeriod; ++i)
            bytes[p + i] ^= kKey[i];
    for (size_t i = 0; p + i < count; ++i)
        bytes[p + i] ^= kKey[i];
}
