#pragma once
// An indexed list over any record layout, for the tests: its waypoints take
// the ident and name from the first two name fields the layout lists.

#include "NavInfoData.h"
#include "Waypoint.h"

class CTestNavList : public CNavInfoData {
public:
    CTestNavList(const SNavRecordLayout& layout, const CDataFileAccess* access, const std::string& dataRoot)
        : CNavInfoData(layout)
        , m_nameOffsets(layout.nameOffsets)
    {
        m_bLoaded = Load(access, dataRoot);
    }

    CWaypoint* CreateWaypoint(int record) const override
    {
        if (!IsRecord(record))
            return nullptr;
        const auto text = [&](size_t i) { return i < m_nameOffsets.size() ? GetRecordName(record, m_nameOffsets[i]) : ""; };
        return new CWaypoint(text(0), text(1), GetRecordPosition(record), CWaypoint::kFix, 0, 0, 0);
    }

    // Reads the list's file again, as a list whose data was updated does.
    bool Reload(const CDataFileAccess* access, const std::string& dataRoot) { return Load(access, dataRoot); }

    bool m_bLoaded = false;

private:
    std::vector<int> m_nameOffsets;
};
