#include "UserWaypointList.h"

#include "UserWaypoint.h"
#include "Waypoint.h"

#include "ChartRect.h"
#include "File.h"
#include "Path.h"

#include <algorithm>
#include <cctype>

namespace {

// A record with empty texts: version, position, three texts of 5 bytes,
// three integers and the frequency.
constexpr int kSmallestRecord = 4 + 16 + 5 + 5 + 12 + 8 + 5;

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

CUserWaypointList::CUserWaypointList(const std::string& dataFolder)
    : m_file("user waypoint file", kSmallestRecord, 0644)
{
    const auto result = m_file.Load(PathIn(dataFolder), [this](CFile& file) {
        auto* point = new CUserWaypoint;
        Add(point);
        return point->ReadRecord(file);
    });
    // Half a file is not shown as if it were the pilot's list.
    if (result == CRecordFile::kDamaged)
        DeleteAll();
}

CUserWaypoint* CUserWaypointList::GetUserWaypoint(int index) const
{
    return static_cast<CUserWaypoint*>(GetAt(index));
}

std::string CUserWaypointList::PathIn(const std::string& dataFolder)
{
    return NativePath(JoinPath(dataFolder, kFileName));
}

void CUserWaypointList::Save(const std::string& dataFolder)
{
    m_file.Save(PathIn(dataFolder), GetSize(),
                [this](CFile& file, int index) { GetUserWaypoint(index)->WriteRecord(file); });
}

void CUserWaypointList::AddInRect(const CChartRect& rect, CCoreList& list) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CUserWaypoint* point = GetUserWaypoint(i);
        if (rect.ContainsPoint(point->GetPosition()))
            list.Add(point->MakeRoutePoint());
    }
}

CCoreList* CUserWaypointList::FindContaining(const std::string& text) const
{
    const std::string wanted = Upper(text);
    auto* found = new CCoreList;
    for (int i = 0; i < GetSize(); ++i) {
        const CUserWaypoint* point = GetUserWaypoint(i);
        if (Upper(point->GetIdent()).find(wanted) != std::string::npos ||
            Upper(point->GetName()).find(wanted) != std::string::npos)
            found->Add(point->MakeRoutePoint());
    }
    return found;
}
