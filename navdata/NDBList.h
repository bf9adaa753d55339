#pragma once
// The NDBs of the installed data set, "ndb.dat" (file id 118): 28-byte
// records sorted by latitude.

#include "DataFileAccess.h"
#include "NavInfoData.h"

class CChartRect;
class CCoreList;

class CNDBList : public CNavInfoData {
public:
    static constexpr std::int32_t kFileId = 118;

    explicit CNDBList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);

    std::string GetIdent(int record) const { return GetRecordName(record, 0); }
    std::string GetName(int record) const { return GetRecordName(record, 4); }
    int GetMagVar(int record) const { return GetRecordInt(record, 16); }
    double GetFrequency(int record) const { return GetRecordReal(record, 20); }   // kHz

    CWaypoint* BuildWaypoint(int record) const;
    CWaypoint* CreateWaypoint(int record) const override { return BuildWaypoint(record); }

    // Appends a new waypoint for every NDB inside the box, by latitude.
    void AddInRect(const CChartRect& box, CCoreList& list) const;
};
