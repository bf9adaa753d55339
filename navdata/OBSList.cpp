#include "OBSList.h"

#include "ChartPoint.h"
#include "NavBlockReader.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr int kRecordBytes = 28;
constexpr int kNoRecord = -1;

struct SSelection {
    std::uint64_t list = 0;
    std::weak_ptr<const void> alive;
    int record = kNoRecord;
};

// This thread's selected records, one per list it walked, the latest first so
// that a walk finds its own at once.
thread_local std::vector<SSelection> t_selections;

std::atomic<std::uint64_t> g_nextSerial{1};

} // namespace

COBSList::COBSList(const std::string& dataRoot, const CDataFileAccess* access)
    : m_strDataRoot(dataRoot)
    , m_nSerial(g_nextSerial.fetch_add(1))
    , m_pAlive(std::make_shared<const char>(0))
{
    if (!Load(access)) {
        m_nLeadingWord = -1;
        m_nCycle = 0;
        m_records.clear();
    }
}

COBSList::~COBSList() = default;

bool COBSList::Load(const CDataFileAccess* access)
{
    return ReadNavFile(access, kFileId, m_strDataRoot, "dof.dat", [this](CNavBlockReader& in) {
        std::int32_t count = 0;
        std::vector<unsigned char> block;
        if (!in.Int(m_nLeadingWord, "the leading word") || !in.Int(m_nCycle, "the cycle") ||
            !in.Block(count, kRecordBytes, block, "obstacles"))
            return in.GetProblem();
        m_records.resize(size_t(count));
        for (std::int32_t r = 0; r < count; ++r) {
            const unsigned char* p = block.data() + size_t(r) * kRecordBytes;
            SObstacle& obstacle = m_records[size_t(r)];
            obstacle.latitude = NavReal(p);
            obstacle.longitude = NavReal(p + 8);
            obstacle.elevationFt = NavInt32(p + 16);
            obstacle.heightFt = NavInt32(p + 20);
            if (r > 0 && obstacle.latitude < m_records[size_t(r) - 1].latitude)
                return "obstacle " + std::to_string(r) + " out of latitude order";
        }
        return std::string();
    });
}

int COBSList::FindLatitudeIndex(double latitude) const
{
    return FindSortedLatitudeIndex(GetCount(), latitude, [this](int r) { return m_records[size_t(r)].latitude; });
}

void COBSList::SelectRecord(int record) const
{
    const int selected = record >= 0 && record < GetCount() ? record : kNoRecord;
    std::vector<SSelection>& selections = t_selections;
    const auto mine = std::find_if(selections.begin(), selections.end(),
                                   [this](const SSelection& s) { return s.list == m_nSerial; });
    if (mine != selections.end()) {
        mine->record = selected;
        std::rotate(selections.begin(), mine, mine + 1);
        return;
    }
    // This thread's first selection on the list: a good moment to drop those
    // of lists deleted since.
    std::erase_if(selections, [](const SSelection& s) { return s.alive.expired(); });
    selections.insert(selections.begin(), SSelection{m_nSerial, m_pAlive, selected});
}

const COBSList::SObstacle& COBSList::Selected() const
{
    static const SObstacle none;
    for (const SSelection& s : t_selections)
        if (s.list == m_nSerial)
            return s.record == kNoRecord ? none : m_records[size_t(s.record)];
    return none;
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
