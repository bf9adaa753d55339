#include "VORList.h"

#include "ChartPoint.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "Waypoint.h"

#include <memory>
#include <vector>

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
    m_magVars = std::make_unique<CNearestMagVarCache>(GetRecordCount());
}

CWaypoint* CVORList::BuildWaypoint(int record) const
{
    if (!IsRecord(record))
        return nullptr;
    const CRecordTexts::Views texts = GetRecordNameViews(record);
    // A course to or from the VOR is flown against today's variation; the
    // station's declination is for its radials.
    const CChartPoint position = GetRecordPosition(record);
    return new CWaypoint(texts[0], texts[1], position, CWaypoint::kVOR, m_magVars->Get(record, position), 0, 0);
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
    AddWaypointsInRect(box, list, [&](int record) { return ServesAltitude(GetClassFlags(record), altitudeFt); });
}

int CVORList::FindNearestServing(const CChartPoint& point, int altitudeFt) const
{
    std::vector<double> halfSizes;
    for (int h = 1; h < 30; ++h)
        halfSizes.push_back(h);
    return FindNearestRecord(point, halfSizes, [&](int record) {
        return ServesAltitude(GetClassFlags(record), altitudeFt);
    });
}

CWaypoint* CVORList::FindNearest(const CChartPoint& point, int altitudeFt) const
{
    return BuildWaypoint(FindNearestServing(point, altitudeFt));
}

void CVORList::GetRadialDistance(std::string& ident, int& radial, int& distanceNm, const CChartPoint& point,
                                 int altitudeFt) const
{
    const int record = FindNearestServing(point, altitudeFt);
    if (!IsRecord(record)) {
        ident.clear();
        radial = 0;
        distanceNm = 0;
        return;
    }
    ident = GetIdent(record);
    double distance = 0;
    const int course = static_cast<int>(GreatCircleCourse(GetRecordPosition(record), point, distance));
    radial = course - GetMagVar(record);
    if (radial == 0)
        radial = 360;
    else if (radial < 0)
        radial += 360;
    else if (radial > 360)
        radial -= 360;
    distanceNm = static_cast<int>(distance);
}
