#pragma once
// The obstacles of the installed data set ("dof.dat"), sorted by latitude, for
// the map, the terrain views and the three-dimensional view. Callers walk them
// from FindLatitudeIndex (south edge of their area) with SelectRecord and the
// accessors of the selected record, stopping by their own tests.
//
// The selected record is kept for each thread on its own: the main thread and
// the map build threads walk the one global list at the same time, and each
// reads only what it selected itself. A thread that selected nothing, or a
// number that is no record, reads zeros.

#include "BlockPool.h"
#include "CoreObject.h"

#include <cstdint>
#include <string>
#include <vector>

class CChartPoint;
class CDataFileAccess;
extern CDataFileAccess* theDataFileAccess;

class COBSList : public CCoreObject {
public:
    static constexpr std::int32_t kFileId = 123;

    // Reads "dof.dat" of file id 123 below the data root (ending with a
    // separator). A missing file, or one that fails its checks (logged), leaves
    // the list empty.
    explicit COBSList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);
    ~COBSList() override;
    COBSList(const COBSList&) = delete;
    COBSList& operator=(const COBSList&) = delete;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    // The record just before the first one at or above the latitude; 0 for an
    // empty list. Leaves every selection as it was.
    int FindLatitudeIndex(double latitude) const;

    // Makes the record this thread's selected one.
    void SelectRecord(int record) const;
    CChartPoint GetPosition() const;
    // Feet; the elevation feeds the terrain views, the height labels the map.
    std::int32_t GetElevationValue() const;
    std::int32_t GetHeightValue() const;

    std::int32_t GetLeadingWord() const { return m_nLeadingWord; }
    std::int32_t GetCycle() const { return m_nCycle; }
    const std::string& GetDataRoot() const { return m_strDataRoot; }

private:
    struct SObstacle {
        double latitude = 0;
        double longitude = 0;
        std::int32_t elevationFt = 0;
        std::int32_t heightFt = 0;
    };

    bool Load(const CDataFileAccess* access);
    bool Holds(const void* record) const;
    // Sets aside the selection this thread holds at hand for another list.
    void ParkSelection() const;
    // What this thread set aside for this list; null for none.
    const void* ParkedSelection() const;
    const SObstacle& Selected() const;

    std::int32_t m_nLeadingWord = -1;
    std::vector<SObstacle, CPooledBlockAllocator<SObstacle>> m_records;
    std::string m_strDataRoot;
    std::int32_t m_nCycle = 0;
    // Tells the threads' selections of this list from those of any other;
    // never reused.
    std::uint64_t m_nSerial = 0;
};
