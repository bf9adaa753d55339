#pragma once
// Reads little-endian values from a byte block that came from a file or a
// download. Every read is checked against the bytes left: a read past the end
// fails and leaves the reader failed, so a caller checks once at the end.

#include <cstddef>
#include <cstdint>

class CBlockReader {
public:
    CBlockReader(const std::uint8_t* data, std::size_t length) : m_data(data), m_length(data ? length : 0) {}

    // A signed 32-bit value; 0 and failed when fewer than 4 bytes are left.
    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    std::uint8_t ReadByte();

    std::size_t GetPosition() const { return m_position; }
    std::size_t GetRemaining() const { return m_length - m_position; }
    const std::uint8_t* GetCurrent() const { return m_data + m_position; }
    bool Failed() const { return m_failed; }

private:
    bool Take(std::size_t count);

    const std::uint8_t* m_data;
    std::size_t m_length;
    std::size_t m_position = 0;
    bool m_failed = false;
};
