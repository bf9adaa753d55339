#pragma once
// One-call decoder of the PPM-compressed payloads of satellite-weather
// products.
//
// A payload is a 3-byte header followed by the range-coded stream:
//   byte 0  0x49 ('I', the model variant)
//   byte 1  model memory in megabytes, less 1 (1 to 256 MB)
//   byte 2  low 4 bits: maximum model order less 1; high 4 bits: what the
//           model does when its memory is full (0 restart, 1 cut off the
//           oldest contexts, 2 freeze)
// The stream ends with the model's end marker; there is no length field.

#include <cstddef>

enum PpmResult : int {
    kPpmOk = 0,
    kPpmBadMethod = 6,        // memory-full method above 2, or a maximum order of 1
    kPpmOverflow = 7,         // model memory not available, or more output than expected
    kPpmInputOverrun = 8,     // the decoder ran past the end of the input
    kPpmShortHeader = 9,      // fewer than 3 bytes
    kPpmBadSignature = 10,    // byte 0 is not 0x49
    kPpmInputLeft = 11,       // decoding ended before the input did
    kPpmOutputShort = 12,     // decoding ended with fewer bytes than expected
};

// Decodes source into destination. On entry destinationSize is the exact
// number of bytes expected (destination holds at least that many); once
// decoding has run (kPpmOk, kPpmInputLeft, kPpmOutputShort) it is the number
// of bytes produced. Never writes past destinationSize bytes.
int PpmDecode(unsigned char* destination, std::size_t& destinationSize, const unsigned char* source,
              std::size_t sourceLength);
