#include "IdentRecordBlock.h"

#include "DataBlockReader.h"

#include <algorithm>
#include <cstring>

CIdentRecordBlock::CIdentRecordBlock(int recordBytes, int identBytes)
    : m_nRecordBytes(recordBytes)
    , m_nIdentBytes(identBytes)
{
}

bool CIdentRecordBlock::Read(CDataBlockReader& in, bool scrambled)
{
    Clear();
    std::int32_t count = 0;
    if (!in.Block(count, m_nRecordBytes, m_records, scrambled, "records"))
        return false;
    // One pass over the block checks every identifier where it lies: its end
    // within its field and its place after the one before.
    const auto width = std::size_t(std::clamp(m_nIdentBytes, 0, m_nRecordBytes));
    std::string_view previous;
    for (std::int32_t r = 0; r < count; ++r) {
        const unsigned char* const record = m_records.data() + std::size_t(r) * std::size_t(m_nRecordBytes);
        const auto* const end = static_cast<const unsigned char*>(std::memchr(record, 0, width));
        const std::string_view ident(reinterpret_cast<const char*>(record), end ? std::size_t(end - record) : 0);
        if (!end)
            in.Fail("record " + std::to_string(r) + " has an identifier without its end");
        else if (r > 0 && ident < previous)
            in.Fail("record " + std::to_string(r) + " out of identifier order");
        if (!in.Good()) {
            Clear();
            return false;
        }
        previous = ident;
    }
    m_nCount = count;
    return true;
}

void CIdentRecordBlock::Clear()
{
    m_records.clear();
    m_nCount = 0;
}

std::string_view CIdentRecordBlock::IdentAt(int record) const
{
    const auto* const text = reinterpret_cast<const char*>(m_records.data()) +
                             std::size_t(record) * std::size_t(m_nRecordBytes);
    return {text, strnlen(text, std::size_t(std::clamp(m_nIdentBytes, 0, m_nRecordBytes)))};
}

std::string_view CIdentRecordBlock::GetIdent(int record) const
{
    return IsRecord(record) ? IdentAt(record) : std::string_view();
}

const unsigned char* CIdentRecordBlock::Field(int record, int offset, int bytes) const
{
    if (!IsRecord(record) || offset < 0 || offset + bytes > m_nRecordBytes)
        return nullptr;
    return m_records.data() + std::size_t(record) * std::size_t(m_nRecordBytes) + std::size_t(offset);
}

std::int32_t CIdentRecordBlock::GetInt(int record, int offset) const
{
    const unsigned char* field = Field(record, offset, 4);
    return field ? GetInt32(field) : 0;
}

double CIdentRecordBlock::GetReal(int record, int offset) const
{
    const unsigned char* field = Field(record, offset, 8);
    return field ? GetDouble(field) : 0;
}

int CIdentRecordBlock::GetSignedByte(int record, int offset) const
{
    const unsigned char* field = Field(record, offset, 1);
    return field ? static_cast<signed char>(*field) : 0;
}

std::vector<int> CIdentRecordBlock::Find(const std::string& ident) const
{
    // The block was checked to be sorted when it was read, so the airport's
    // records stand together and the search never reads past the first
    // greater identifier.
    int first = 0;
    for (int count = GetCount(); count > 0;) {
        const int half = count / 2;
        if (IdentAt(first + half) < ident) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    std::vector<int> records;
    for (int record = first; record < GetCount() && IdentAt(record) == ident; ++record)
        records.push_back(record);
    return records;
}
