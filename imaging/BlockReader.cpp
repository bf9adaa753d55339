#include "BlockReader.h"

bool CBlockReader::Take(std::size_t count)
{
    if (m_failed || GetRemaining() < count) {
        m_failed = true;
        return false;
    }
    m_position += count;
    return true;
}

std::int32_t CBlockReader::ReadInt32()
{
    if (!Take(4))
        return 0;
    const std::uint8_t* p = m_data + m_position - 4;
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24));
}

std::uint16_t CBlockReader::ReadUInt16()
{
    if (!Take(2))
        return 0;
    const std::uint8_t* p = m_data + m_position - 2;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint8_t CBlockReader::ReadByte()
{
    if (!Take(1))
        return 0;
    return m_data[m_position - 1];
}
