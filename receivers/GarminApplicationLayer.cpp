#include "GarminApplicationLayer.h"

#include "GarminWire.h"

CGarminDataPacket* CGarminApplicationLayer::MakeCommandPacket(int id, std::uint16_t command)
{
    std::uint8_t bytes[2];
    GarminWire::WriteUInt16(bytes, command);
    return new CGarminDataPacket(id, bytes, 2);
}
