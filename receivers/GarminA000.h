#pragma once
// Product data protocol: the device's product id, software version and
// description, its answer to the product request.

#include "GarminApplicationLayer.h"

#include <cstdint>
#include <string>

struct SGarminProductData {
    static constexpr int kMaxDescription = 250;

    std::uint16_t productId = 0;
    std::int16_t softwareVersion = 0;   // version x 100
    std::string description;            // at most kMaxDescription characters
};

class CGarminA000 : public CGarminApplicationLayer, public SGarminProductData {
public:
    CGarminA000() = default;

    // The product request: that packet id with no data. The caller owns it.
    static CGarminDataPacket* MakeRequestPacket(int id);

    // Decodes product data from a packet of the expected id: product id,
    // version, then the description up to its terminating NUL (further
    // strings are ignored). Another id, or a record cut short or without a
    // terminated description, is refused: false, and nothing changes.
    bool ReadPacket(int expectedId, const CGarminDataPacket& packet);
};
