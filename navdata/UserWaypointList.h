#pragma once
// The pilot's user waypoints in file order, kept in "Local\UserPts.DAT" below
// the data folder and written whole again after every change. The editing
// windows add, change and delete records, then call Save.

#include "CoreList.h"
#include "RecordFile.h"

#include <string>

class CChartRect;
class CUserWaypoint;

class CUserWaypointList : public CCoreList {
public:
    static constexpr const char* kFileName = "Local\\UserPts.DAT";

    // Loads the file below dataFolder. A missing file gives an empty list; a
    // damaged one gives an empty list too, is logged, and is set aside by the
    // next Save instead of being overwritten.
    explicit CUserWaypointList(const std::string& dataFolder);

    CUserWaypoint* GetUserWaypoint(int index) const;

    // Replaces the file below dataFolder with the whole list. Throws
    // CFileException when it cannot be written; the list is unchanged.
    void Save(const std::string& dataFolder);

    // Appends to list a new type-7 route point for every user waypoint inside
    // rect, borders included. The caller owns the new points.
    void AddInRect(const CChartRect& rect, CCoreList& list) const;
    // A new list of type-7 route points, one for every user waypoint whose
    // identifier or name contains text without regard to case, in list
    // order. The caller owns the list and its points.
    CCoreList* FindContaining(const std::string& text) const;

    // The damaged file found at loading, until a save set it aside.
    const std::string& GetDamagedFile() const { return m_file.GetDamagedFile(); }
    // Where a save kept a damaged file; empty when it kept none.
    const std::string& GetSetAsideFile() const { return m_file.GetSetAsideFile(); }

private:
    static std::string PathIn(const std::string& dataFolder);

    CRecordFile m_file;
};
