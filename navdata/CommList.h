#pragma once
// The radio frequencies of the airports, "comm.dat" (file id 135, or the
// folder of the second airport data set, 401): 192-byte records sorted by
// airport identifier, each with up to 20 frequencies and their kinds. The
// waypoint information pages list an airport's frequencies by kind.

#include "CoreObject.h"
#include "DataFileAccess.h"
#include "IdentRecordBlock.h"

#include <atomic>
#include <cstdint>
#include <string>

class CCoreList;
class CDataBlockReader;

class CCommList : public CCoreObject {
public:
    static constexpr std::int32_t kFileId = 135;
    static constexpr std::int32_t kSecondSetFileId = 401;
    static constexpr int kRecordBytes = 192;
    static constexpr int kMaxFrequencies = 20;

    // A missing file gives an empty list; a bad one too, with a log line.
    CCommList(const std::string& dataRoot, bool secondDataSet, const CDataFileAccess* access = theDataFileAccess);

    int GetRecordCount() const { return m_records.GetCount(); }

    // The airport's frequencies of one kind, in record order, joined by
    // single blanks, each with the decimals it needs (one to three):
    // "118.3 120.95". Empty when there are none.
    std::string FormatFrequencies(const std::string& ident, int kind) const;
    // One new CCommItem per frequency of the airport's record, in record
    // order; an empty list when the airport has none. The caller owns both.
    CCoreList* GetItems(const std::string& ident) const;

private:
    void ReadContent(CDataBlockReader& in);
    // The airport's record; -1 when it has none.
    int FindRecord(const std::string& ident) const;
    int GetFrequencyCount(int record) const { return m_records.GetInt(record, 8); }
    int GetKind(int record, int index) const { return m_records.GetSignedByte(record, 12 + index); }
    double GetFrequency(int record, int index) const { return m_records.GetReal(record, 32 + 8 * index); }

    CIdentRecordBlock m_records;
};

// The application's frequency list, built at start-up and deleted at
// shut-down; null reads as empty.
extern std::atomic<CCommList*> theCommList;
