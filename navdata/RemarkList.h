#pragma once
// The airport remarks of the second airport data set, "remarks.dat" (the
// folder of file id 401): the indexed layout of the navigation files, with
// 16-byte records sorted by airport identifier that name two texts of the
// name block each. Only the texts are used; no name index is built.

#include "CoreObject.h"
#include "DataFileAccess.h"
#include "IdentRecordBlock.h"

#include <cstdint>
#include <string>
#include <vector>

class CCoreList;
class CDataBlockReader;

class CRemarkList : public CCoreObject {
public:
    static constexpr std::int32_t kFileId = 401;
    static constexpr int kRecordBytes = 16;

    // A missing file gives an empty list; a bad one too, with a log line.
    explicit CRemarkList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);

    int GetRecordCount() const { return m_records.GetCount(); }
    // -1 and 0 until a file was read.
    std::int32_t GetLeadingWord() const { return m_nLeadingWord; }
    std::int32_t GetCycle() const { return m_nCycle; }

    // One new CRemarkItem per remark record of the airport, in record order;
    // a text index of -1 gives the empty text. The caller owns the list and
    // its items.
    CCoreList* GetRemarks(const std::string& ident) const;

private:
    void ReadContent(CDataBlockReader& in);
    const std::string& Text(int record, int offset) const;

    CIdentRecordBlock m_records;
    std::int32_t m_nLeadingWord = -1;
    std::int32_t m_nCycle = 0;
    std::vector<std::string> m_texts;   // by name-entry index
};
