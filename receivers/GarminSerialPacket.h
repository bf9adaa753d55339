#pragma once
// One Garmin data packet in its serial link frame:
//   DLE, id, size, data..., checksum, DLE, ETX
// where every DLE inside size, data or checksum is sent twice, and the
// checksum makes id + size + data + checksum 0 modulo 256.

#include "CoreObject.h"
#include "GarminDataPacket.h"

#include <cstdint>
#include <vector>

class CGarminSerialPacket : public CCoreObject {
public:
    static constexpr std::uint8_t kDle = 0x10;
    static constexpr std::uint8_t kEtx = 0x03;
    // Acknowledgements carry {id of the packet acknowledged, 0}.
    static constexpr int kAckId = 6;
    static constexpr int kNakId = 21;

    // Frames a packet for sending. A packet whose id or size does not fit in
    // one byte cannot be framed: the frame is empty and not valid.
    explicit CGarminSerialPacket(const CGarminDataPacket& packet);
    // Copies a received frame, from its start DLE through its end ETX, and
    // checks it: start, size, stuffing, checksum and end, with nothing after.
    CGarminSerialPacket(const std::uint8_t* bytes, int count);

    bool IsValid() const { return m_valid; }
    const std::uint8_t* GetBytes() const { return m_bytes.data(); }
    int GetByteCount() const { return static_cast<int>(m_bytes.size()); }
    std::uint8_t GetChecksum() const { return m_checksum; }

    // The packet inside the frame, doubled DLEs removed; the caller owns it.
    // Also for a frame that is not valid (to answer it with a NAK of its id):
    // then it holds what could be read of the data.
    CGarminDataPacket* ToDataPacket() const;

private:
    struct SUnframed {
        int id = 0;
        std::vector<std::uint8_t> data;
        std::uint8_t checksum = 0;
        bool valid = false;
    };
    SUnframed Unframe() const;
    void AppendStuffed(std::uint8_t byte);

    std::vector<std::uint8_t> m_bytes;
    std::uint8_t m_checksum = 0;
    bool m_valid = true;
};
