#pragma once
// The special-use airspace of the installed data set ("suas.dat"): alert (1),
// danger (2), military operation (3), prohibited (4), restricted (5),
// temporary (6) and warning (7) areas, with boundaries in degrees. Each
// boundary is turned into points once, on its first request, and kept.
// Take the list's lock (see CAirspaceList) around selecting, reading the
// current record, GetShape and the drawing buffer.

#include "AirspaceList.h"
#include "ChartPoint.h"
#include "NavBytes.h"

#include <memory>
#include <vector>

class CSUASList : public CAirspaceList {
public:
    static constexpr std::int32_t kFileId = 120;

    using Shape = std::vector<CChartPoint>;

    // Reads "suas.dat" of file id 120 below the data root (ending with a
    // separator). A missing file, or one that fails its checks (logged),
    // leaves the list empty; the drawing buffer exists all the same.
    explicit CSUASList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);
    ~CSUASList() override;

    // Makes the record the current one and returns it, read in place; null,
    // with no current record, for a number that is no record.
    const SAirspaceRecord* SelectRecord(int record);
    // Point i of the current record's boundary; (0, 0) outside it.
    CChartPoint GetBoundaryPoint(int i) const;
    // The record's boundary, built on the first request; later requests give
    // the same array. The list owns it. Null for a number that is no record.
    const Shape* GetShape(int record);

private:
    // Point i of the file's boundary points.
    CChartPoint PointAt(size_t i) const;

    // The boundary points as the file holds them (latitude and longitude,
    // 8 bytes each): kept as read, so that opening the list copies none.
    NavBytes m_points;
    int m_nCurrent = -1;
    std::vector<std::unique_ptr<Shape>> m_shapes;   // one entry per record
};
