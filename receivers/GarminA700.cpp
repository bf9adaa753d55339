#include "GarminA700.h"

#include "GarminWire.h"

bool CGarminA700::ReadPacket(int expectedId, const CGarminDataPacket& packet)
{
    if (packet.GetId() != expectedId || packet.GetSize() != kRecordBytes)
        return false;
    latitudeRad = GarminWire::ReadFloat64(packet.GetData());
    longitudeRad = GarminWire::ReadFloat64(packet.GetData() + 8);
    return true;
}
