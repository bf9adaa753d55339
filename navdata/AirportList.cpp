#include "AirportList.h"

CAirportList::CAirportList(const std::string& dataRoot, const CDataFileAccess* access)
    : CAirportListBase(kFileId, "airport.dat", 40, 16)
{
    Load(access, dataRoot);
}

int CAirportList::GetNearestMagVar(const CChartPoint& point) const
{
    const int record = FindNearestRecord(point, {0.5, 1, 2, 4});
    return IsRecord(record) ? GetMagVar(record) : 0;
}
