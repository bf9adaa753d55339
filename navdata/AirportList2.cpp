#include "AirportList2.h"

#include "ChartPoint.h"
#include "ChartRect.h"

CAirportList2::CAirportList2(const std::string& dataRoot, const CDataFileAccess* access)
    : CAirportListBase(kFileId, "apt2.dat", 92, 28)
{
    Load(access, dataRoot);
}

int CAirportList2::GetNearestMagVar(const CChartPoint& point) const
{
    for (double h : {0.5, 1.0, 2.0, 4.0}) {
        RecordNumbers records;
        CollectInRect(NearestSearchBox(point, h), records);
        if (!records.empty())
            return GetMagVar(static_cast<int>(records.front()));
    }
    return 0;
}
