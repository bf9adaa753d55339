#pragma once
// The rows of one master table of a region, each naming the airport (or the
// business) it belongs to by its owner key.

#include "CoreObject.h"
#include "DataBlockReader.h"
#include "DirectoryRecords.h"

#include <string>
#include <vector>

inline std::int32_t OwnerKey(const SFGMasterRow& row) { return row.owner; }
template <class Record>
std::int32_t OwnerKey(const Record& record)
{
    return record.key;
}

template <class Record>
class CMasterRecordTable : public CCoreObject {
public:
    // A count, then that many records; false (the reader holding the
    // problem) when the count does not fit the file.
    bool ReadRows(CDataBlockReader& in, const std::string& what)
    {
        std::int32_t count = 0;
        std::vector<unsigned char> block;
        if (!in.Block(count, Record::kBytes, block, false, what))
            return false;
        m_rows.clear();
        m_rows.reserve(std::size_t(count));
        for (std::size_t at = 0; at < block.size(); at += Record::kBytes)
            m_rows.push_back(Record::FromBytes(block.data() + at));
        return true;
    }
    int GetCount() const { return int(m_rows.size()); }

    // Calls make with every row of the owner, in file order.
    template <class Make>
    void ForOwner(std::int32_t key, Make make) const
    {
        for (const Record& row : m_rows)
            if (OwnerKey(row) == key)
                make(row);
    }

private:
    std::vector<Record> m_rows;
};
