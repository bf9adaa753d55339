#include "VORList.h"

#include "ChartPoint.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "Waypoint.h"

#include <memory>

namespace {

SNavRecordLayout VORLayout()
{
    SNavRecordLayout layout;
    layout.fileId = CVORList::kFileId;
    layout.fileName = "vor.dat";
    layout.recordBytes = 36;
    layout.latitudeOffset = 8;
    layout.longitudeOffset = 12;
    layout.nameOffsets = {0, 4};
    return layout;
}

} // namespace

CVORList::CVORList(const std::string& dataRoot, const CDataFileAccess* access)
    : CNavInfoData(VORLayout())
{
    Load(access, dataRoot);
}

CWaypoint* CVORList::BuildWaypoint(int record) const
{
    if (!IsRecord(record))
        return nullptr;
    const CRecordTexts::Views texts = GetRecordNameViews(record);
    return new CWaypoint(std::string(texts[0]), std::string(texts[1]), GetRecordPosition(record), CWaypoint::kVOR,
                         GetMagVar(record), 0, 0);
}

bool CVORList::ServesAltitude(int classFlags, int altitudeFt)
{
    if (altitudeFt < 12000)
        return true;
    if (altitudeFt < 18000)
        return (classFlags & (kLow | kHigh)) != 0;
    return (classFlags & kHigh) != 0;
}

void CVORList::AddInRect(const CChartRect& box, CCoreList& list, int altitudeFt) const
{
    RecordNumbers records;
    CollectInRect(box, records, [&](int record) { return ServesAltitude(GetClassFlags(record), altitudeFt); });
    AddWaypoints(list, records);
}

CWaypoint* CVORList::FindNearest(const CChartPoint& point, int altitudeFt) const
{
    std::vector<double> halfSizes;
    for (int h = 1; h < 30; ++h)
        halfSizes.push_back(h);
    return BuildWaypoint(FindNearestRecord(point, halfSizes, [&](int record) {
        return ServesAltitude(GetClassFlags(record), altitudeFt);
    }));
}

void CVORList::GetRadialDistance(std::string& ident, int& radial, int& distanceNm, const CChartPoint& point,
                                 int altitudeFt) const
{
    const std::unique_ptr<CWaypoint> vor(FindNearest(point, altitudeFt));
    if (!vor) {
        ident.clear();
        radial = 0;
        distanceNm = 0;
        return;
    }
    ident = vor->GetIdent();
    double distance = 0;
    const int course = static_cast<int>(GreatCircleCourse(vor->GetPosition(), point, distance));
    radial = course - vor->GetMagVar();
    if (radial == 0)
        radial = 360;
    else if (radial < 0)
        radial += 360;
    else if (radial > 360)
        radial -= 360;
    distanceNm = static_cast<int>(distance);
}
