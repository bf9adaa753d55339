#include "BlockWriter.h"

#include "ByteOrder.h"

void CBlockWriter::WriteInt32(std::int32_t value)
{
    m_bytes.resize(m_bytes.size() + 4);
    PatchInt32(m_bytes.size() - 4, value);
}

void CBlockWriter::WriteUInt16(std::uint16_t value)
{
    m_bytes.resize(m_bytes.size() + 2);
    PutUInt16(value, m_bytes.data() + m_bytes.size() - 2);
}

void CBlockWriter::PatchInt32(std::size_t offset, std::int32_t value)
{
    PutInt32(value, m_bytes.data() + offset);
}
