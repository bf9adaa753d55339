#include "GarminA000.h"

#include "ByteOrder.h"

#include <algorithm>

CGarminDataPacket* CGarminA000::MakeRequestPacket(int id)
{
    return new CGarminDataPacket(id, nullptr, 0);
}

bool CGarminA000::ReadPacket(int expectedId, const CGarminDataPacket& packet)
{
    constexpr int kDescriptionOffset = 4;
    if (packet.GetId() != expectedId || packet.GetSize() <= kDescriptionOffset)
        return false;
    const std::uint8_t* data = packet.GetData();
    const std::uint8_t* text = data + kDescriptionOffset;
    const std::uint8_t* limit =
        text + std::min(packet.GetSize() - kDescriptionOffset, kMaxDescription + 1);
    const std::uint8_t* nul = std::find(text, limit, 0);
    if (nul == limit)
        return false;
    productId = GetUInt16(data);
    softwareVersion = GetInt16(data + 2);
    description.assign(text, nul);
    return true;
}
