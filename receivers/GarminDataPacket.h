#pragma once
// One Garmin data packet: a packet id (one byte on every wire) and its data
// bytes, independent of the link that carries it.

#include "CoreObject.h"

#include <cstdint>
#include <vector>

class CGarminDataPacket : public CCoreObject {
public:
    // Copies size bytes; a negative size or null bytes give an empty packet.
    CGarminDataPacket(int id, const std::uint8_t* bytes, int size);
    CGarminDataPacket(const CGarminDataPacket& other) = default;
    CGarminDataPacket& operator=(const CGarminDataPacket& other) = default;

    int GetId() const { return m_id; }
    const std::uint8_t* GetData() const { return m_data.data(); }
    int GetSize() const { return static_cast<int>(m_data.size()); }

private:
    int m_id;
    std::vector<std::uint8_t> m_data;
};
