#include "TermList.h"

#include "MicroDegrees.h"
#include "NavBlockReader.h"

namespace {

constexpr int kTermPointBytes = 8;

} // namespace

CTermList::CTermList(const std::string& dataRoot, const CDataFileAccess* access)
    : CAirspaceList(dataRoot)
{
    NavBytes block;
    if (Load(access, kFileId, "term.dat", kTermPointBytes, block))
        m_points = std::move(block);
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
    const STermPoint point = GetPointAt(m_current.firstPoint + i);
    return CChartPoint(point.latitude / kMicroDegrees, point.longitude / kMicroDegrees);
}

STermPoint CTermList::GetPointAt(int point) const
{
    if (point < 0 || size_t(point) >= m_points.size() / kTermPointBytes)
        return STermPoint();
    const unsigned char* bytes = m_points.data() + size_t(point) * kTermPointBytes;
    return {GetInt32(bytes), GetInt32(bytes + 4)};
}
