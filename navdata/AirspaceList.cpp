#include "AirspaceList.h"

#include "ChartRect.h"
#include "NavBlockReader.h"

namespace {

constexpr int kAirspaceRecordBytes = 208;
constexpr int kNameBytes = 100;
constexpr int kRemarkBytes = 40;

SAirspaceRecord DecodeRecord(const unsigned char* p)
{
    SAirspaceRecord record;
    record.type = GetInt32(p + 16);
    record.name = NavText(p + 20, kNameBytes);
    record.lowerAltitudeFt = GetInt32(p + 120);
    record.upperAltitudeFt = GetInt32(p + 124);
    record.altitudeRemark = NavText(p + 128, kRemarkBytes);
    record.firstPoint = GetInt32(p + 168);
    record.pointCount = GetInt32(p + 172);
    record.west = GetDouble(p + 176);
    record.north = GetDouble(p + 184);
    record.east = GetDouble(p + 192);
    record.south = GetDouble(p + 200);
    return record;
}

} // namespace

CChartRect SAirspaceRecord::GetBounds() const
{
    return CChartRect(west, east, north, south);
}

bool CAirspaceList::Load(const CDataFileAccess* access, std::int32_t fileId, const std::string& fileName,
                         int pointBytes, NavBytes& points,
                         const std::function<bool(const unsigned char* point)>& isOnEarth)
{
    const bool loaded = ReadNavFile(access, fileId, m_strDataRoot, fileName, [&](CNavBlockReader& in) {
        std::int32_t recordCount = 0, pointCount = 0;
        NavBytes records;
        if (!in.Int(m_nLeadingWord, "the leading word") || !in.Int(m_nCycle, "the cycle") ||
            !in.Block(recordCount, kAirspaceRecordBytes, records, "airspace records") ||
            !in.Block(pointCount, pointBytes, points, "boundary points"))
            return in.GetProblem();
        for (std::int32_t p = 0; isOnEarth && p < pointCount; ++p) {
            if (!isOnEarth(points.data() + size_t(p) * size_t(pointBytes)))
                return "boundary point " + std::to_string(p) + " lies off the earth";
        }
        m_nPointCount = pointCount;
        m_records.reserve(size_t(recordCount));
        for (std::int32_t r = 0; r < recordCount; ++r) {
            m_records.push_back(DecodeRecord(records.data() + size_t(r) * kAirspaceRecordBytes));
            const SAirspaceRecord& record = m_records.back();
            if (record.firstPoint < 0 || record.pointCount < 0 ||
                std::int64_t(record.firstPoint) + record.pointCount > pointCount)
                return "airspace " + std::to_string(r) + " has points " + std::to_string(record.firstPoint) +
                       " + " + std::to_string(record.pointCount) + " of " + std::to_string(pointCount);
        }
        return std::string();
    });
    if (!loaded) {
        m_nLeadingWord = -1;
        m_nCycle = 0;
        m_nPointCount = 0;
        m_records.clear();
        points.clear();
    }
    return loaded;
}
