#pragma once
// What the special-use and the terminal airspace lists share: files of
// 208-byte airspace records followed by one block of boundary points, read
// once, and a lock. The lock guards each list's current record, its drawing
// buffer and (special-use) its shape cache: a caller takes it before selecting
// a record and keeps it until it has finished with that record and the
// buffer. The records and points never change after loading.

#include "AirspaceDrawingBuffer.h"
#include "ChartRect.h"
#include "CoreThreadObject.h"
#include "NavBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDataFileAccess;
extern CDataFileAccess* theDataFileAccess;

// One airspace: its kind, name, altitudes, boundary (a run of the point
// block) and bounding box in degrees.
struct SAirspaceRecord {
    std::int32_t type = 0;
    std::string name;
    std::int32_t lowerAltitudeFt = 0;
    std::int32_t upperAltitudeFt = 0;
    std::string altitudeRemark;   // shown after the altitude range
    std::int32_t firstPoint = 0;
    std::int32_t pointCount = 0;
    double west = 0;
    double north = 0;
    double east = 0;
    double south = 0;

    CChartRect GetBounds() const;
};

class CAirspaceList : public CCoreThreadObject {
public:
    CAirspaceList(const CAirspaceList&) = delete;
    CAirspaceList& operator=(const CAirspaceList&) = delete;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    // Boundary points of all records together.
    int GetPointCount() const { return m_nPointCount; }
    CAirspaceDrawingBuffer& GetDrawingBuffer() { return m_drawingBuffer; }

    std::int32_t GetLeadingWord() const { return m_nLeadingWord; }
    std::int32_t GetCycle() const { return m_nCycle; }
    const std::string& GetDataRoot() const { return m_strDataRoot; }

protected:
    explicit CAirspaceList(const std::string& dataRoot) : m_strDataRoot(dataRoot) {}

    // Reads the records and hands over the point block, unscrambled, of
    // pointBytes a point. False, with the list empty, for a missing file or
    // one that fails its checks (logged): every boundary must lie inside the
    // point block, and every point must pass isOnEarth when one is given.
    bool Load(const CDataFileAccess* access, std::int32_t fileId, const std::string& fileName, int pointBytes,
              NavBytes& points,
              const std::function<bool(const unsigned char* point)>& isOnEarth = {});
    // Null for a number that is no record.
    const SAirspaceRecord* Record(int record) const
    {
        return record >= 0 && record < GetCount() ? &m_records[size_t(record)] : nullptr;
    }

private:
    std::int32_t m_nLeadingWord = -1;
    std::vector<SAirspaceRecord> m_records;
    int m_nPointCount = 0;
    std::string m_strDataRoot;
    std::int32_t m_nCycle = 0;
    CAirspaceDrawingBuffer m_drawingBuffer;
};
