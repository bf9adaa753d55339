#pragma once
// The runways of the airports, "runway.dat" (file id 400, or the folder of
// the second airport data set, 401): 80-byte records sorted by airport
// location identifier, each with the positions of the two runway ends. The
// map draws each runway as the line between its ends.

#include "CoreObject.h"
#include "DataFileAccess.h"
#include "IdentRecordBlock.h"
#include "RunwayRecord.h"
#include "Types.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class CCoreList;
class CDataBlockReader;

class CRunwayList : public CCoreObject {
public:
    using RecordNumbers = std::vector<DWORD>;

    static constexpr std::int32_t kFileId = 400;
    static constexpr std::int32_t kSecondSetFileId = 401;
    static constexpr int kRecordBytes = 80;

    // A missing file gives an empty list; a bad one too, with a log line.
    CRunwayList(const std::string& dataRoot, bool secondDataSet, const CDataFileAccess* access = theDataFileAccess);

    int GetRecordCount() const { return m_records.GetCount(); }
    // -1 and 0 until a file was read.
    std::int32_t GetLeadingWord() const { return m_nLeadingWord; }
    std::int32_t GetCycle() const { return m_nCycle; }

    // Appends the number of every runway of the airport whose two ends both
    // have a position (no coordinate 0); true when it appended any.
    bool FindByAirport(RecordNumbers& out, const std::string& ident) const;
    // The record; empty for a number that is no record.
    SRunwayRecord GetRecord(int record) const;
    // One new CRunwayItem per runway record of the airport, surveyed or not,
    // in record order. The caller owns the list and its items.
    CCoreList* GetRunwayItems(const std::string& ident) const;

private:
    void ReadContent(CDataBlockReader& in);

    CIdentRecordBlock m_records;
    std::int32_t m_nLeadingWord = -1;
    std::int32_t m_nCycle = 0;
};

// The application's runway list, installed once the data loader has built it
// and deleted at shut-down; null reads as empty.
extern std::atomic<CRunwayList*> theRunwayList;
