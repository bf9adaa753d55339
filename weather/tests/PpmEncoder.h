#pragma once
// A PPM encoder over the decoder's own model, to make test payloads.

#include <cstdint>
#include <vector>

struct SPpmEncodeOptions {
    unsigned maxOrder = 6;
    unsigned memoryMb = 1;
    unsigned method = 0;       // 0 restart, 1 cut off, 2 freeze
    bool header = true;        // the 3-byte header in front
    bool endMarker = true;     // the end marker after the data
};

std::vector<std::uint8_t> PpmEncode(const std::vector<std::uint8_t>& data, const SPpmEncodeOptions& options);
