#include "BlockReader.h"

#include "ByteOrder.h"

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
    return GetInt32(m_data + m_position - 4);
}

std::uint16_t CBlockReader::ReadUInt16()
{
    if (!Take(2))
        return 0;
    return GetUInt16(m_data + m_position - 2);
}

std::uint8_t CBlockReader::ReadByte()
{
    if (!Take(1))
        return 0;
    return m_data[m_position - 1];
}
