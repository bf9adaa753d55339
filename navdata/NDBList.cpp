#include "NDBList.h"

#include "CoreList.h"
#include "Waypoint.h"

namespace {

SNavRecordLayout NDBLayout()
{
    SNavRecordLayout layout;
    layout.fileId = CNDBList::kFileId;
    layout.fileName = "ndb.dat";
    layout.recordBytes = 28;
    layout.latitudeOffset = 8;
    layout.longitudeOffset = 12;
    layout.nameOffsets = {0, 4};
    return layout;
}

} // namespace

CNDBList::CNDBList(const std::string& dataRoot, const CDataFileAccess* access)
    : CNavInfoData(NDBLayout())
{
    Load(access, dataRoot);
}

CWaypoint* CNDBList::BuildWaypoint(int record) const
{
    if (!IsRecord(record))
        return nullptr;
    const CRecordTexts::Views texts = GetRecordNameViews(record);
    return new CWaypoint(texts[0], texts[1], GetRecordPosition(record), CWaypoint::kNDB, GetMagVar(record), 0, 0);
}

void CNDBList::AddInRect(const CChartRect& box, CCoreList& list) const
{
    AddWaypointsInRect(box, list);
}
