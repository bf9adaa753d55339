#include "NavDataScramble.h"

void ScrambleNavBlock(unsigned char* bytes, std::size_t count)
{
    for (std::size_t p = 0; p < count; ++p)
        bytes[p] ^= static_cast<unsigned char>(kNavDataScrambleByte ^ (p & 0xFF));
}
