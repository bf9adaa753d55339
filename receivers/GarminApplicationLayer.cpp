#include "GarminApplicationLayer.h"

#include "ByteOrder.h"

CGarminDataPacket* CGarminApplicationLayer::MakeCommandPacket(int id, std::uint16_t command)
{
    std::uint8_t bytes[2];
    PutUInt16(command, bytes);
    return new CGarminDataPacket(id, bytes, 2);
}
