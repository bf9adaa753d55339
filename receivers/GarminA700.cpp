#include "GarminA700.h"

#include "ByteOrder.h"

bool CGarminA700::ReadPacket(int expectedId, const CGarminDataPacket& packet)
{
    if (packet.GetId() != expectedId || packet.GetSize() != kRecordBytes)
        return false;
    latitudeRad = GetDouble(packet.GetData());
    longitudeRad = GetDouble(packet.GetData() + 8);
    return true;
}
