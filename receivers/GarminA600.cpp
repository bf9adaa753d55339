#include "GarminA600.h"

#include "ByteOrder.h"

bool CGarminA600::ReadPacket(int expectedId, const CGarminDataPacket& packet)
{
    if (packet.GetId() != expectedId || packet.GetSize() != kRecordBytes)
        return false;
    const std::uint8_t* data = packet.GetData();
    month = data[0];
    day = data[1];
    year = GetUInt16(data + 2);
    hour = GetUInt16(data + 4);
    minute = data[6];
    second = data[7];
    return true;
}
