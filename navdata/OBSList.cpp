#include "OBSList.h"

#include "ChartPoint.h"
#include "EarthPosition.h"
#include "NavBlockReader.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace {

constexpr int kObsRecordBytes = 28;

// This thread's selection on the list it selected on last: the record (null
// for none) and that list's serial. Plain thread-locals, reached without a
// call, so that a walk costs little more than with a shared record.
thread_local const void* t_selected = nullptr;
thread_local std::uint64_t t_selectedList = 0;

// Selections this thread made on other lists before moving on, one per list.
struct SParkedSelection {
    std::uint64_t list;
    const void* record;
};
thread_local std::vector<SParkedSelection> t_parked;

// Serials of the lists alive, so that threads can drop the selections they
// parked for lists deleted since. Made on first use, so that a list built
// during static initialisation finds it.
struct SLiveLists {
    std::mutex lock;
    std::unordered_set<std::uint64_t> serials;
    std::uint64_t next = 1;
};

SLiveLists& LiveLists()
{
    static SLiveLists lists;
    return lists;
}

} // namespace

COBSList::COBSList(const std::string& dataRoot, const CDataFileAccess* access)
    : m_strDataRoot(dataRoot)
{
    {
        SLiveLists& live = LiveLists();
        std::lock_guard<std::mutex> lock(live.lock);
        m_nSerial = live.next++;
        live.serials.insert(m_nSerial);
    }
    if (!Load(access)) {
        m_nLeadingWord = -1;
        m_nCycle = 0;
        m_records.clear();
    }
}

COBSList::~COBSList()
{
    SLiveLists& live = LiveLists();
    std::lock_guard<std::mutex> lock(live.lock);
    live.serials.erase(m_nSerial);
}

bool COBSList::Load(const CDataFileAccess* access)
{
    return ReadNavFile(access, kFileId, m_strDataRoot, "dof.dat", [this](CNavBlockReader& in) {
        std::int32_t count = 0;
        if (!in.Int(m_nLeadingWord, "the leading word") || !in.Int(m_nCycle, "the cycle"))
            return in.GetProblem();
        // Each obstacle is written once, straight from the piece of the file
        // it was read in.
        std::string problem;
        const bool read = in.BlockInPieces(count, kObsRecordBytes, "obstacles", [&](const unsigned char* piece, int items) {
            if (m_records.empty())
                m_records.reserve(size_t(count));
            for (int i = 0; i < items; ++i) {
                const unsigned char* p = piece + size_t(i) * kObsRecordBytes;
                if (!IsOnEarth(GetDouble(p), GetDouble(p + 8))) {
                    problem = "obstacle " + std::to_string(m_records.size()) + " lies off the earth";
                    return false;
                }
                if (!m_records.empty() && GetDouble(p) < m_records.back().latitude) {
                    problem = "obstacle " + std::to_string(m_records.size()) + " out of latitude order";
                    return false;
                }
                m_records.push_back({GetDouble(p), GetDouble(p + 8), GetInt32(p + 16), GetInt32(p + 20)});
            }
            return true;
        });
        if (!read)
            return problem.empty() ? in.GetProblem() : problem;
        return std::string();
    });
}

int COBSList::FindLatitudeIndex(double latitude) const
{
    return FindSortedLatitudeIndex(GetCount(), latitude, [this](int r) { return m_records[size_t(r)].latitude; });
}

bool COBSList::Holds(const void* record) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(record);
    return at >= reinterpret_cast<std::uintptr_t>(m_records.data()) &&
           at < reinterpret_cast<std::uintptr_t>(m_records.data() + m_records.size());
}

void COBSList::SelectRecord(int record) const
{
    // The selection at hand belongs to another list when it points outside
    // this one, or when it is none and was made on another list.
    const void* previous = t_selected;
    if (previous ? !Holds(previous) : t_selectedList != m_nSerial)
        ParkSelection();
    t_selected = record >= 0 && record < GetCount() ? &m_records[size_t(record)] : nullptr;
    t_selectedList = m_nSerial;
}

void COBSList::ParkSelection() const
{
    std::vector<SParkedSelection>& parked = t_parked;
    {
        SLiveLists& live = LiveLists();
        std::lock_guard<std::mutex> lock(live.lock);
        std::erase_if(parked, [&](const SParkedSelection& p) { return !live.serials.count(p.list); });
    }
    if (t_selectedList == 0)
        return;
    const auto other = std::find_if(parked.begin(), parked.end(),
                                    [](const SParkedSelection& p) { return p.list == t_selectedList; });
    if (other != parked.end())
        other->record = t_selected;
    else
        parked.push_back({t_selectedList, t_selected});
}

const COBSList::SObstacle& COBSList::Selected() const
{
    static const SObstacle none;
    // The parked ones are searched apart, keeping a walk's path short.
    const void* record = t_selectedList == m_nSerial ? t_selected : ParkedSelection();
    // Checked against the records, so that no selection reads outside them.
    return record && Holds(record) ? *static_cast<const SObstacle*>(record) : none;
}

const void* COBSList::ParkedSelection() const
{
    for (const SParkedSelection& p : t_parked)
        if (p.list == m_nSerial)
            return p.record;
    return nullptr;
}

CChartPoint COBSList::GetPosition() const
{
    const SObstacle& obstacle = Selected();
    return CChartPoint(obstacle.latitude, obstacle.longitude);
}

std::int32_t COBSList::GetElevationValue() const
{
    return Selected().elevationFt;
}

std::int32_t COBSList::GetHeightValue() const
{
    return Selected().heightFt;
}
