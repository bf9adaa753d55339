#include "GarminA001.h"

#include "ByteOrder.h"

bool CGarminA001::ReadPacket(int expectedId, const CGarminDataPacket& packet)
{
    if (packet.GetId() != expectedId)
        return false;
    const int count = packet.GetSize() / kEntryBytes;
    std::vector<SGarminProtocolEntry> entries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* entry = packet.GetData() + i * kEntryBytes;
        entries[static_cast<size_t>(i)] = {entry[0], GetUInt16(entry + 1)};
    }
    m_entries = std::move(entries);
    return true;
}

SGarminProtocolEntry CGarminA001::GetEntry(int i) const
{
    if (i < 0 || i >= GetEntryCount())
        return {};
    return m_entries[static_cast<size_t>(i)];
}
