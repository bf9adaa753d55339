#include "SUASList.h"

#include "NavBlockReader.h"

namespace {

constexpr int kSuasPointBytes = 16;

} // namespace

CSUASList::CSUASList(const std::string& dataRoot, const CDataFileAccess* access)
    : CAirspaceList(dataRoot)
{
    NavBytes block;
    // Points are stored as plain degrees: a damaged file can hold any value.
    const auto isOnEarth = [](const unsigned char* point) {
        const double latitude = GetDouble(point);
        const double longitude = GetDouble(point + 8);
        return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
    };
    if (!Load(access, kFileId, "suas.dat", kSuasPointBytes, block, isOnEarth))
        return;
    m_points = std::move(block);
    m_shapes.resize(size_t(GetCount()));
}

CSUASList::~CSUASList() = default;

const SAirspaceRecord* CSUASList::SelectRecord(int record)
{
    const SAirspaceRecord* selected = Record(record);
    m_nCurrent = selected ? record : -1;
    return selected;
}

CChartPoint CSUASList::GetBoundaryPoint(int i) const
{
    const SAirspaceRecord* current = Record(m_nCurrent);
    if (!current || i < 0 || i >= current->pointCount)
        return CChartPoint();
    return PointAt(size_t(current->firstPoint) + size_t(i));
}

CChartPoint CSUASList::PointAt(size_t i) const
{
    const unsigned char* point = m_points.data() + i * kSuasPointBytes;
    return CChartPoint(GetDouble(point), GetDouble(point + 8));
}

const CSUASList::Shape* CSUASList::GetShape(int record)
{
    const SAirspaceRecord* airspace = Record(record);
    if (!airspace)
        return nullptr;
    std::unique_ptr<Shape>& shape = m_shapes[size_t(record)];
    if (!shape) {
        shape = std::make_unique<Shape>();
        shape->reserve(size_t(airspace->pointCount));
        for (std::int32_t j = 0; j < airspace->pointCount; ++j)
            shape->push_back(PointAt(size_t(airspace->firstPoint) + size_t(j)));
    }
    return shape.get();
}
