#pragma once
// Base of the Garmin application protocols (A000, A001, A600, A700, A800):
// each builds the packets of its protocol and decodes the record the device
// sends back.

#include "GarminDataPacket.h"

#include <cstdint>

class CGarminApplicationLayer {
public:
    virtual ~CGarminApplicationLayer() = default;

    // A device command: packet id (10 or 11 by link protocol) with the
    // command number as two little-endian bytes. The caller owns the packet.
    static CGarminDataPacket* MakeCommandPacket(int id, std::uint16_t command);
};
