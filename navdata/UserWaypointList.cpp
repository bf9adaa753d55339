#include "UserWaypointList.h"

#include "UserWaypoint.h"
#include "Waypoint.h"

#include "ChartRect.h"
#include "File.h"
#include "Path.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {

// A record with empty texts: version, position, three texts of 5 bytes,
// three integers and the frequency.
constexpr int kSmallestRecord = 4 + 16 + 5 + 5 + 12 + 8 + 5;

using UpperTable = std::array<unsigned char, 256>;

// std::toupper of every byte, looked up once per search rather than called
// for every byte of every point.
UpperTable MakeUpperTable()
{
    UpperTable upper;
    for (int c = 0; c < 256; ++c)
        upper[size_t(c)] = static_cast<unsigned char>(std::toupper(c));
    return upper;
}

// Whether the text, upper-cased, holds wanted (upper-cased already); the text
// is read in place.
bool ContainsUpper(std::string_view text, std::string_view wanted, const UpperTable& upper)
{
    if (wanted.empty())
        return true;
    if (wanted.size() > text.size())
        return false;
    const auto first = static_cast<unsigned char>(wanted[0]);
    for (size_t i = 0; i + wanted.size() <= text.size(); ++i) {
        if (upper[static_cast<unsigned char>(text[i])] != first)
            continue;
        size_t k = 1;
        while (k < wanted.size() && upper[static_cast<unsigned char>(text[i + k])] == static_cast<unsigned char>(wanted[k]))
            ++k;
        if (k == wanted.size())
            return true;
    }
    return false;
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
    const UpperTable upper = MakeUpperTable();
    std::string wanted = text;
    for (char& c : wanted)
        c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    auto* found = new CCoreList;
    for (int i = 0; i < GetSize(); ++i) {
        const CUserWaypoint* point = GetUserWaypoint(i);
        if (ContainsUpper(point->GetIdent(), wanted, upper) || ContainsUpper(point->GetName(), wanted, upper))
            found->Add(point->MakeRoutePoint());
    }
    return found;
}
