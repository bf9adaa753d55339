#include "TermList.h"

#include "NavBlockReader.h"

namespace {

constexpr int kPointBytes = 8;
constexpr double kMicroDegrees = 1000000.0;

} // namespace

CTermList::CTermList(const std::string& dataRoot, const CDataFileAccess* access)
    : CAirspaceList(dataRoot)
{
    NavBytes block;
    if (!Load(access, kFileId, "term.dat", kPointBytes, block))
        return;
    m_points.resize(size_t(GetPointCount()));
    for (size_t i = 0; i < m_points.size(); ++i) {
        m_points[i].latitude = NavInt32(block.data() + i * kPointBytes);
        m_points[i].longitude = NavInt32(block.data() + i * kPointBytes + 4);
    }
}

SAirspaceRecord CTermList::SelectRecord(int record)
{
    const SAirspaceRecord* selected = Record(record);
    m_current = selected ? *selected : SAirspaceRecord();
    return m_current;
}

CChartPoint CTermList::GetBoundaryPoint(int i) const
{
    if (i < 0 || i >= m_current.pointCount)
        return CChartPoint();
    const STermPoint& point = m_points[size_t(m_current.firstPoint) + size_t(i)];
    return CChartPoint(point.latitude / kMicroDegrees, point.longitude / kMicroDegrees);
}

STermPoint CTermList::GetPointAt(int point) const
{
    return point >= 0 && point < static_cast<int>(m_points.size()) ? m_points[size_t(point)] : STermPoint();
}
