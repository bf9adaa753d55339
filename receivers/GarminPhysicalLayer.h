#pragma once
// The link beneath the Garmin packet protocols: sends one data packet and
// receives one, whatever carries them (serial frames with acknowledgements,
// or USB packets).

#include "GarminDataPacket.h"

#include <memory>

class CGarminPhysicalLayer {
public:
    virtual ~CGarminPhysicalLayer() = default;

    // True when the packet went out (and, with wait, was acknowledged).
    virtual bool SendPacket(const CGarminDataPacket& packet, bool wait) = 0;
    // True with a packet for the caller; with acknowledge, the link confirms
    // it to the device where the link has confirmations.
    virtual bool ReceivePacket(std::unique_ptr<CGarminDataPacket>& packet, bool acknowledge) = 0;
};
