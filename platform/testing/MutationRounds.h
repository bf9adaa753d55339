#pragma once
// Round counts of the fixed-seed mutation tests. Under AddressSanitizer a
// round costs tens of times more (the decompressors' large working blocks are
// mapped and filled afresh each time), and the fuzz programs mutate the same
// readers there with coverage to guide them, so the sanitizer build runs a
// tenth of the rounds: every reader's memory use is still checked, the plain
// build keeps the breadth.

#include "SanitizerBuild.h"

constexpr int MutationRounds(int plainRounds)
{
#ifdef QZ_ADDRESS_SANITIZER
    return plainRounds / 10;
#else
    return plainRounds;
#endif
}
