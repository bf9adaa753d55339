#include "RecordGrid.h"

#include <algorithm>

namespace {

constexpr std::int64_t kCellMicroDegrees = 250000;
static_assert(CRecordGrid::kCellDegrees * 1000000 == kCellMicroDegrees);
static_assert(CRecordGrid::kRows * kCellMicroDegrees == 180000000);
static_assert(CRecordGrid::kColumns * kCellMicroDegrees == 360000000);

int Clamped(std::int64_t index, std::int64_t count)
{
    return static_cast<int>(std::clamp<std::int64_t>(index, 0, count - 1));
}

} // namespace

int CRecordGrid::Row(std::int32_t latitude)
{
    return Clamped((std::int64_t(latitude) + 90000000) / kCellMicroDegrees, kRows);
}

int CRecordGrid::Column(std::int32_t longitude)
{
    return Clamped((std::int64_t(longitude) + 180000000) / kCellMicroDegrees, kColumns);
}

std::uint32_t CRecordGrid::Cell(int row, int column)
{
    return static_cast<std::uint32_t>(row * kColumns + column);
}

void CRecordGrid::Build(int recordCount, const PositionOf& positionOf)
{
    // Each record's cell above its number: sorting the keys sorts by cell,
    // and by record within a cell.
    std::vector<std::uint64_t> keys(size_t(std::max(recordCount, 0)));
    for (int r = 0; r < recordCount; ++r) {
        std::int32_t latitude = 0, longitude = 0;
        positionOf(r, latitude, longitude);
        keys[size_t(r)] = std::uint64_t(Cell(Row(latitude), Column(longitude))) << 32 | std::uint32_t(r);
    }
    std::sort(keys.begin(), keys.end());
    m_records.resize(keys.size());
    m_cells.resize(keys.size());
    m_rowStarts.assign(size_t(kRows) + 1, 0);
    for (size_t i = 0; i < keys.size(); ++i) {
        m_records[i] = static_cast<DWORD>(keys[i]);
        m_cells[i] = static_cast<std::uint32_t>(keys[i] >> 32);
        ++m_rowStarts[m_cells[i] / kColumns + 1];
    }
    for (size_t row = 1; row < m_rowStarts.size(); ++row)
        m_rowStarts[row] += m_rowStarts[row - 1];
}

void CRecordGrid::Clear()
{
    m_cells.clear();
    m_records.clear();
    m_rowStarts.clear();
}

void CRecordGrid::Collect(std::int32_t south, std::int32_t north, std::int32_t west, std::int32_t east,
                          std::vector<DWORD>& out) const
{
    if (north < south || east < west || m_records.empty())
        return;
    for (int row = Row(south); row <= Row(north); ++row)
        CollectColumns(row, Column(west), Column(east), out);
}

void CRecordGrid::CollectRing(int row, int column, int radius, std::vector<DWORD>& out) const
{
    if (m_records.empty())
        return;
    // count columns from the first, wrapping round at the antimeridian.
    const auto columns = [&](int r, int first, int count) {
        const int start = (first % kColumns + kColumns) % kColumns;
        const int end = start + count - 1;
        CollectColumns(r, start, std::min(end, kColumns - 1), out);
        if (end >= kColumns)
            CollectColumns(r, 0, end - kColumns, out);
    };
    for (int r = std::max(row - radius, 0); r <= std::min(row + radius, kRows - 1); ++r) {
        if (r == row - radius || r == row + radius) {
            columns(r, column - radius, 2 * radius + 1);
            continue;
        }
        columns(r, column - radius, 1);
        if (radius > 0)
            columns(r, column + radius, 1);
    }
}

void CRecordGrid::CollectColumns(int row, int firstColumn, int lastColumn, std::vector<DWORD>& out) const
{
    const auto rowEnd = m_cells.begin() + m_rowStarts[size_t(row) + 1];
    const auto begin = std::lower_bound(m_cells.begin() + m_rowStarts[size_t(row)], rowEnd, Cell(row, firstColumn));
    const auto end = std::upper_bound(begin, rowEnd, Cell(row, lastColumn));
    out.insert(out.end(), m_records.begin() + (begin - m_cells.begin()), m_records.begin() + (end - m_cells.begin()));
}
