#pragma once
// The base of the indexed navigation lists (airports, navaids, fixes). Each
// reads its whole file once: a leading word, the data cycle, the records
// sorted by latitude and the name index. Afterwards it answers from memory:
// by identifier or name through the name index, by area through the
// latitude-sorted records, and by nearness. Lookups return new CWaypoint
// objects, and new lists of them, that the caller owns.
//
// Everything read from the file is checked before it is used; a file that
// fails a check reads as missing, with one line in the log.

#include "CoreObject.h"
#include "DataNames.h"
#include "BlockPool.h"
#include "ByteOrder.h"
#include "NavBytes.h"
#include "RecordGrid.h"
#include "RecordTexts.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CChartPoint;
class CChartRect;
class CCoreList;
class CDataFileAccess;
class CWaypoint;

// Where a list's file lies and what its records hold. Positions are int32
// micro-degrees; the records are sorted by latitude.
struct SNavRecordLayout {
    std::int32_t fileId = 0;
    std::string fileName;
    int recordBytes = 0;
    int latitudeOffset = 0;
    int longitudeOffset = 4;
    std::vector<int> nameOffsets;   // int32 name-entry indexes, -1 for none
    // Box edges truncated to micro-degrees (the airport lists) rather than the
    // records' positions compared in degrees.
    bool boxInMicroDegrees = false;
};

class CNavInfoData : public CCoreObject {
public:
    using RecordNumbers = CDataNames::RecordNumbers;
    using RecordFilter = std::function<bool(int record)>;

    // The answer of the record searches that find nothing; never a record.
    static constexpr int kNoRecord = -1;

    ~CNavInfoData() override = default;
    CNavInfoData(const CNavInfoData&) = delete;
    CNavInfoData& operator=(const CNavInfoData&) = delete;

    // One new waypoint per record number, appended in order; returns how many
    // numbers were given.
    virtual int AddWaypoints(CCoreList& list, const RecordNumbers& records) const;
    // A new waypoint for the record; null for a number that is no record.
    virtual CWaypoint* CreateWaypoint(int record) const = 0;

    // The lookup family. Lists are new and hold new waypoints.
    // Names containing the text (CDataNames::FindContaining).
    CCoreList* FindAllByName(const std::string& text) const;
    // Names equal to the text; failing that, equal in upper case.
    CCoreList* FindAllExact(const std::string& text) const;
    // Names beginning with the text; failing that, in upper case.
    CCoreList* FindAllByPrefix(const std::string& text) const;
    // The first record whose name begins with the text (case as given): the
    // usual way to find a point by identifier. Null for the empty text.
    CWaypoint* FindFirstByPrefix(const std::string& text) const;
    // The first record of the first name equal to the text; null for the
    // empty text.
    CWaypoint* FindExact(const std::string& text) const;

    // The record just before the first one at or above the latitude (0 for
    // none or when that is the first): a scan that starts here meets every
    // record at or above it.
    int FindLatitudeIndex(double latitude) const;
    // Appends the records inside the box, edges included, by latitude. A box
    // whose west edge lies below -180 or east edge above 180 wraps round; one
    // with an edge that is no number holds nothing.
    void CollectInRect(const CChartRect& box, RecordNumbers& out, const RecordFilter& accept = {}) const;
    // A new waypoint appended for each record CollectInRect finds.
    void AddWaypointsInRect(const CChartRect& box, CCoreList& list, const RecordFilter& accept = {}) const;
    // The first record within 0.001 degree of the point in latitude and in
    // longitude; kNoRecord when none is.
    int FindRecordAt(const CChartPoint& point) const;
    // The box of the nearest searches: the half size in degrees each way,
    // every longitude once it reaches a pole.
    static CChartRect NearestSearchBox(const CChartPoint& point, double halfSizeDeg);
    // The record nearest the point in the first box, of the given half sizes
    // in degrees, that holds any accepted record; kNoRecord when none does.
    int FindNearestRecord(const CChartPoint& point, const std::vector<double>& halfSizes,
                          const RecordFilter& accept = {}) const;
    // Appends the count records nearest the point by great-circle distance,
    // nearest first (equal distances by record number); every record when
    // the list holds no more. Reads the grid's cells round the point, ring
    // by ring, until no record beyond can come nearer than those found.
    void CollectNearest(const CChartPoint& point, size_t count, RecordNumbers& out) const;

    int GetRecordCount() const { return m_nRecordCount; }
    bool IsRecord(int record) const { return record >= 0 && record < m_nRecordCount; }
    std::int32_t GetLeadingWord() const { return m_nLeadingWord; }
    std::int32_t GetCycle() const { return m_nCycle; }
    const std::string& GetDataRoot() const { return m_strDataRoot; }
    const CDataNames& GetNames() const { return m_names; }
    // A number no other list of this run has had: what a cache of answers
    // taken from this list is keyed by.
    std::uint32_t GetSerial() const { return m_nSerial; }

    // Record fields; 0 or the empty text for a number that is no record.
    // (Inline: a waypoint reads a dozen fields, and every lookup builds one.)
    std::int32_t GetRecordInt(int record, int offset) const
    {
        if (!IsRecord(record) || offset < 0 || offset + 4 > m_layout.recordBytes)
            return 0;
        const unsigned char* p = m_records.data() + size_t(record) * size_t(m_layout.recordBytes) + size_t(offset);
        return GetInt32(p);
    }
    double GetRecordReal(int record, int offset) const;
    // The text of the name entry a field names; empty for -1.
    std::string GetRecordName(int record, int offset) const { return std::string(GetRecordNameView(record, offset)); }
    // The same text in place in the name index, for as long as the list stands.
    std::string_view GetRecordNameView(int record, int offset) const
    {
        // -1, and anything that is no entry, gives the empty text.
        return m_names.GetName(IsRecord(record) ? GetRecordInt(record, offset) : -1);
    }
    CChartPoint GetRecordPosition(int record) const;
    // The texts of the record's first four name fields, in the layout's
    // order, as GetRecordNameView gives them; empty past the layout's fields.
    CRecordTexts::Views GetRecordNameViews(int record) const;
    // Copies the record texts now, on the caller's thread, rather than at the
    // first waypoint built: the data loader calls it once it has handed the
    // lists over, while another thread may be reading the list. True when this
    // call copied them; false when they were already.
    bool CopyRecordTexts() const;

protected:
    explicit CNavInfoData(SNavRecordLayout layout);

    // Asks the processor for what building the record's waypoint reads (its
    // bytes and texts), so that the waypoints of a box, whose records lie
    // scattered through the list, wait for memory together rather than one
    // by one.
    virtual void PrefetchRecord(int record) const;

    // Reads the list's file from the data root through the data-file access.
    // False, with the list empty, when there is no access, the file is
    // missing (quietly) or it fails a check (logged).
    bool Load(const CDataFileAccess* access, const std::string& dataRoot);

private:
    void Clear();
    // The first problem of the records read against the name index; empty
    // when there is none.
    std::string CheckRecords() const;
    std::int32_t Latitude(int record) const { return GetRecordInt(record, m_layout.latitudeOffset); }
    std::int32_t Longitude(int record) const { return GetRecordInt(record, m_layout.longitudeOffset); }
    // Hands take each record from first on whose position lies within the
    // micro-degree edges (all included), stopping at the first north of them.
    template <typename Take>
    void ScanBox(int first, std::int64_t south, std::int64_t north, std::int64_t west, std::int64_t east,
                 Take take) const;
    // CollectInRect for edges that stay within -180 .. 180.
    void CollectInBand(double south, double north, double west, double east, RecordNumbers& out,
                       const RecordFilter& accept) const;

    SNavRecordLayout m_layout;
    CDataNames m_names;
    std::string m_strDataRoot;
    std::int32_t m_nLeadingWord = -1;
    std::int32_t m_nCycle = 0;
    int m_nRecordCount = 0;
    PooledNavBytes m_records;
    // The spatial grid, built on the first area or nearest search after a
    // load: opening a list reads its file and checks it, and a list no map or
    // search asks of (most of a nation's, in a short session) costs no more.
    const CRecordGrid& Grid() const;
    mutable std::mutex m_gridMutex;
    mutable std::atomic<bool> m_bGridBuilt = false;
    mutable CRecordGrid m_grid;
    // The record texts, copied on the first waypoint built after a load.
    const CRecordTexts& Texts() const;
    mutable std::mutex m_textsMutex;
    mutable std::atomic<bool> m_bTextsCopied = false;
    mutable CRecordTexts m_texts;
    std::uint32_t m_nSerial;
};
