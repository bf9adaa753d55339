#pragma once
// A master table whose rows name their texts by offsets into the string pool
// that follows the rows in the file.

#include "FGStringManager.h"
#include "MasterRecordTable.h"

template <class Record>
class CMasterPooledTable : public CMasterRecordTable<Record> {
public:
    bool Read(CDataBlockReader& in, const std::string& what)
    {
        return this->ReadRows(in, what) && m_pool.Read(in, "the texts of " + what);
    }

protected:
    const CFGStringManager& Pool() const { return m_pool; }

private:
    CFGStringManager m_pool;
};
