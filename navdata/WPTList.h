#pragma once
// The fixes and intersections of the installed data set, "wpt.dat" (file id
// 122): 12-byte records sorted by latitude. A fix takes its magnetic
// variation from the installed airport list.

#include "DataFileAccess.h"
#include "NavInfoData.h"
#include "NearestMagVarCache.h"

#include <cstdint>
#include <memory>

class CChartPoint;
class CChartRect;
class CCoreList;

class CWPTList : public CNavInfoData {
public:
    static constexpr std::int32_t kFileId = 122;

    explicit CWPTList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);

    std::string GetIdent(int record) const { return GetRecordName(record, 0); }

    // A new fix waypoint. An ident that reads as a number above zero (such as
    // "012" or "15ABC") is no name and becomes empty.
    CWaypoint* BuildWaypoint(int record) const;
    CWaypoint* CreateWaypoint(int record) const override { return BuildWaypoint(record); }

    // Appends a new waypoint for every fix inside the box, by latitude.
    void AddInRect(const CChartRect& box, CCoreList& list) const;
    // The first fix of the ident; with a point, the first fix of the ident
    // within 0.001 degree of it in latitude and longitude. Null when there is
    // none.
    CWaypoint* FindByIdentAt(const std::string& ident, const CChartPoint* point) const;

protected:
    // The record's variation too.
    void PrefetchRecord(int record) const override;

private:
    std::unique_ptr<CNearestMagVarCache> m_magVars;
};
