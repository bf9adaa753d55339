#pragma once
// Appends little-endian values to a growing byte block.

#include <cstdint>
#include <vector>

class CBlockWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteByte(std::uint8_t value) { m_bytes.push_back(value); }
    void WriteBytes(const std::vector<std::uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // Overwrites four bytes written before at offset.
    void PatchInt32(std::size_t offset, std::int32_t value);

    std::size_t GetLength() const { return m_bytes.size(); }
    std::vector<std::uint8_t>& GetBytes() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
