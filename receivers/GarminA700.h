#pragma once
// Position protocol: the device's current position.

#include "GarminApplicationLayer.h"

struct SGarminD700 {
    static constexpr int kRecordBytes = 16;

    double latitudeRad = 0.0;
    double longitudeRad = 0.0;
};

class CGarminA700 : public CGarminApplicationLayer, public SGarminD700 {
public:
    CGarminA700() = default;

    // Decodes the record of a packet of the expected id. Another id, or data
    // not exactly one record long, is refused: false, and nothing changes.
    bool ReadPacket(int expectedId, const CGarminDataPacket& packet);
};
