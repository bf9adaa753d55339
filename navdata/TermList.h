#pragma once
// The terminal airspace of the installed data set ("term.dat"): class B (2),
// C (3), D (4) and E (5) areas, with boundaries in micro-degrees. Take the
// list's lock (see CAirspaceList) around selecting, reading the current
// record and the drawing buffer.

#include "AirspaceList.h"
#include "ChartPoint.h"
#include "NavBytes.h"

// A boundary point as stored: micro-degrees, north and east positive.
struct STermPoint {
    std::int32_t latitude = 0;
    std::int32_t longitude = 0;
};

class CTermList : public CAirspaceList {
public:
    static constexpr std::int32_t kFileId = 121;

    // Reads "term.dat" of file id 121 below the data root (ending with a
    // separator). A missing file, or one that fails its checks (logged),
    // leaves the list empty; the drawing buffer exists all the same.
    explicit CTermList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);

    // Copies the record into the current record and returns a copy of it;
    // a number that is no record makes an empty current record.
    SAirspaceRecord SelectRecord(int record);
    // Point i of the current record's boundary, in degrees; (0, 0) outside it.
    CChartPoint GetBoundaryPoint(int i) const;
    // An entry of the point block; (0, 0) for a number that is no point.
    STermPoint GetPointAt(int point) const;

private:
    SAirspaceRecord m_current;
    // The boundary points as the file holds them (latitude and longitude,
    // 4 bytes each): kept as read, so that opening the list copies none.
    NavBytes m_points;
};
