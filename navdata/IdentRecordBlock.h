#pragma once
// The communication, runway and remark files hold fixed-size records that
// begin with an airport identifier, a zero-terminated text in a field of
// fixed width, and are sorted by it in byte order. This keeps such a block as
// read and finds an airport's records in it; the identifiers are read in
// place, never copied.

#include "BlockPool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDataBlockReader;

class CIdentRecordBlock {
public:
    CIdentRecordBlock(int recordBytes, int identBytes);

    // Reads the record count and the records at the reader's position,
    // unscrambled when asked. A problem (a count beyond the file, an
    // identifier without its end, records out of order) is left in the
    // reader and the block stays empty.
    bool Read(CDataBlockReader& in, bool scrambled);
    void Clear();

    int GetCount() const { return m_nCount; }
    bool IsRecord(int record) const { return record >= 0 && record < GetCount(); }
    // The record's identifier, in place in the block for as long as it
    // stands; empty for a number that is no record.
    std::string_view GetIdent(int record) const;
    // Fields of a record; 0 for a number that is no record or a field past
    // the record's end.
    std::int32_t GetInt(int record, int offset) const;
    double GetReal(int record, int offset) const;
    int GetSignedByte(int record, int offset) const;

    // The records of the airport, in record order. Identifiers compare byte
    // by byte, case-sensitively.
    std::vector<int> Find(const std::string& ident) const;

private:
    const unsigned char* Field(int record, int offset, int bytes) const;
    // The identifier of a record of the block, which ends within its field
    // (checked when the block was read).
    std::string_view IdentAt(int record) const;

    int m_nRecordBytes;
    int m_nIdentBytes;
    int m_nCount = 0;
    PooledNavBytes m_records;
};
