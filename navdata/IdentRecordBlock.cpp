#include "IdentRecordBlock.h"

#include "DataBlockReader.h"

#include <algorithm>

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
    m_idents.resize(std::size_t(count));
    for (std::int32_t r = 0; r < count; ++r) {
        const std::string which = "record " + std::to_string(r);
        if (!CDataBlockReader::TextAt(m_records.data() + std::size_t(r) * std::size_t(m_nRecordBytes), m_nIdentBytes,
                                      m_idents[std::size_t(r)]))
            in.Fail(which + " has an identifier without its end");
        else if (r > 0 && m_idents[std::size_t(r)] < m_idents[std::size_t(r) - 1])
            in.Fail(which + " out of identifier order");
        if (!in.Good()) {
            Clear();
            return false;
        }
    }
    return true;
}

void CIdentRecordBlock::Clear()
{
    m_records.clear();
    m_idents.clear();
}

const std::string& CIdentRecordBlock::GetIdent(int record) const
{
    static const std::string none;
    return IsRecord(record) ? m_idents[std::size_t(record)] : none;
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
    const auto range = std::equal_range(m_idents.begin(), m_idents.end(), ident);
    std::vector<int> records;
    for (auto at = range.first; at != range.second; ++at)
        records.push_back(static_cast<int>(at - m_idents.begin()));
    return records;
}
