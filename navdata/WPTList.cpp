#include "WPTList.h"

#include "AirportList.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "NavListGlobals.h"
#include "Waypoint.h"

#include <sys/mman.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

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

// False for a text that strtol reads as 0 whatever the locale: one that
// begins with a letter, as nearly every identifier does, so that the box of a
// map layer parses none of them.
bool MayReadAsNumber(const std::string& text)
{
    const char first = text.empty() ? '\0' : text.front();
    return !((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'));
}

} // namespace

CWPTList::CWPTList(const std::string& dataRoot, const CDataFileAccess* access)
    : CNavInfoData(WPTLayout())
{
    Load(access, dataRoot);
    // Zero names no list: serials start at 1. One word more, so that an
    // empty list still has a block.
    const size_t bytes = (size_t(GetRecordCount()) + 1) * sizeof(std::uint64_t);
    void* words = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (words == MAP_FAILED)
        throw std::bad_alloc();
    m_magVars = std::unique_ptr<std::uint64_t[], SUnmap>(static_cast<std::uint64_t*>(words), SUnmap{bytes});
}

void CWPTList::SUnmap::operator()(std::uint64_t* words) const
{
    munmap(words, bytes);
}

void CWPTList::PrefetchRecord(int record) const
{
    CNavInfoData::PrefetchRecord(record);
    if (IsRecord(record))
        __builtin_prefetch(&m_magVars[size_t(record)]);
}

int CWPTList::GetMagVar(int record) const
{
    const CAirportList* airports = theAirportList.load();
    if (!airports)
        return 0;
    const std::atomic_ref<std::uint64_t> cached(m_magVars[size_t(record)]);
    const std::uint64_t entry = cached.load(std::memory_order_relaxed);
    if (entry >> 32 == airports->GetSerial())
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(entry));
    const int magVar = airports->GetNearestMagVar(GetRecordPosition(record));
    cached.store(std::uint64_t(airports->GetSerial()) << 32 | static_cast<std::uint32_t>(magVar),
                 std::memory_order_relaxed);
    return magVar;
}

CWaypoint* CWPTList::BuildWaypoint(int record) const
{
    if (!IsRecord(record))
        return nullptr;
    std::string ident(GetRecordNameViews(record)[0]);
    if (MayReadAsNumber(ident) && std::strtol(ident.c_str(), nullptr, 10) > 0)
        ident.clear();
    return new CWaypoint(std::move(ident), std::string(), GetRecordPosition(record), CWaypoint::kFix,
                         GetMagVar(record), 0, 0);
}

void CWPTList::AddInRect(const CChartRect& box, CCoreList& list) const
{
    RecordNumbers records;
    CollectInRect(box, records);
    AddWaypoints(list, records);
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
