#pragma once
// Date and time protocol: the device's UTC date and time.

#include "GarminApplicationLayer.h"

#include <cstdint>

struct SGarminD600 {
    static constexpr int kRecordBytes = 8;

    std::uint8_t month = 0;     // 1 .. 12
    std::uint8_t day = 0;
    std::uint16_t year = 0;
    std::uint16_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
};

class CGarminA600 : public CGarminApplicationLayer, public SGarminD600 {
public:
    CGarminA600() = default;

    // Decodes the record of a packet of the expected id. Another id, or data
    // not exactly one record long, is refused: false, and nothing changes.
    bool ReadPacket(int expectedId, const CGarminDataPacket& packet);
};
