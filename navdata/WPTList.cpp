#include "WPTList.h"

#include "ChartPoint.h"
#include "CoreList.h"
#include "Waypoint.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Differences of exactly this much still count as the same place.
constexpr double kSamePlace = 0.001;

SNavRecordLayout WPTLayout()
{
    SNavRecordLayout layout;
    layout.fileId = CWPTList::kFileId;
    layout.fileName = "wpt.dat";
    layout.recordBytes = 12;
    layout.latitudeOffset = 4;
    layout.longitudeOffset = 8;
    layout.nameOffsets = {0};
    return layout;
}

// Whether strtol reads the text as a number above 0. A text that begins with
// a letter, as nearly every identifier does, reads as 0 whatever the locale
// and is not parsed, so that the box of a map layer parses none of them.
bool ReadsAsPositiveNumber(std::string_view text)
{
    const char first = text.empty() ? '\0' : text.front();
    if ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))
        return false;
    const std::string terminated(text);
    return std::strtol(terminated.c_str(), nullptr, 10) > 0;
}

} // namespace

CWPTList::CWPTList(const std::string& dataRoot, const CDataFileAccess* access)
    : CNavInfoData(WPTLayout())
{
    Load(access, dataRoot);
    m_magVars = std::make_unique<CNearestMagVarCache>(GetRecordCount());
}

void CWPTList::PrefetchRecord(int record) const
{
    CNavInfoData::PrefetchRecord(record);
    if (IsRecord(record))
        m_magVars->Prefetch(record);
}

CWaypoint* CWPTList::BuildWaypoint(int record) const
{
    if (!IsRecord(record))
        return nullptr;
    std::string_view ident = GetRecordNameViews(record)[0];
    if (ReadsAsPositiveNumber(ident))
        ident = {};
    const CChartPoint position = GetRecordPosition(record);
    return new CWaypoint(ident, {}, position, CWaypoint::kFix, m_magVars->Get(record, position), 0, 0);
}

void CWPTList::AddInRect(const CChartRect& box, CCoreList& list) const
{
    AddWaypointsInRect(box, list);
}

CWaypoint* CWPTList::FindByIdentAt(const std::string& ident, const CChartPoint* point) const
{
    const CDataNames& names = GetNames();
    for (int i = names.FindStart(ident); i < names.GetCount(); ++i) {
        const int order = names.GetName(i).compare(ident);
        if (order > 0)
            break;
        if (order < 0)
            continue;
        // Every fix of the ident is a candidate, whether the entry lists them
        // all or the ident stands in several entries.
        for (DWORD record : names.GetRecordNumbers(i)) {
            CWaypoint* fix = BuildWaypoint(static_cast<int>(record));
            if (!point || (std::fabs(fix->GetPosition().GetLatitude() - point->GetLatitude()) <= kSamePlace &&
                           std::fabs(fix->GetPosition().GetLongitude() - point->GetLongitude()) <= kSamePlace))
                return fix;
            delete fix;
        }
    }
    return nullptr;
}
