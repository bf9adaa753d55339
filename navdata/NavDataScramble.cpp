#include "NavDataScramble.h"

#include <array>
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

// Sixteen bytes at a time: the width every x86-64 processor XORs in one
// instruction, and that the compiler gives other processors as the nearest
// they have.
using SixteenBytes = unsigned char __attribute__((vector_size(16)));
constexpr size_t kVectorBytes = sizeof(SixteenBytes);
static_assert(kPeriod % kVectorBytes == 0);

} // namespace

void ScrambleNavBlock(unsigned char* bytes, std::size_t count)
{
    ScrambleNavBlock(bytes, bytes, count);
}

void ScrambleNavBlock(const unsigned char* from, unsigned char* to, std::size_t count)
{
    // Whole stretches of the period sixteen bytes at a time, the key kept in
    // registers: each piece is read before it is written, so from may be to.
    SixteenBytes key[kPeriod / kVectorBytes];
    std::memcpy(key, kKey.data(), sizeof key);
    std::size_t p = 0;
    for (; p + kPeriod <= count; p += kPeriod) {
        for (size_t v = 0; v < std::size(key); ++v) {
            SixteenBytes piece;
            std::memcpy(&piece, from + p + v * kVectorBytes, kVectorBytes);
            piece ^= key[v];
            std::memcpy(to + p + v * kVectorBytes, &piece, kVectorBytes);
        }
    }
    for (size_t i = 0; p + i < count; ++i)
        to[p + i] = from[p + i] ^ kKey[i];
}
