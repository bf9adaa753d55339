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

void CRecordGrid::Build(int recordCount, const PositionOf& positionOf)
{
    // The places are taken in record order straight into the grid's own
    // block, and each row is then put in column order from a copy of it that
    // stays in the cache: no second block of every place is written.
    const size_t count = size_t(std::max(recordCount, 0));
    m_places.resize(count);
    std::vector<std::uint32_t> rowStarts(size_t(kRows) + 1, 0);
    bool rowsRise = true;
    int lastRow = 0;
    for (size_t r = 0; r < count; ++r) {
        SPlace& place = m_places[r];
        place.record = static_cast<std::uint32_t>(r);
        positionOf(int(r), place.latitude, place.longitude);
        const int row = Row(place.latitude);
        ++rowStarts[size_t(row) + 1];
        rowsRise = rowsRise && row >= lastRow;
        lastRow = row;
    }
    for (size_t row = 1; row < rowStarts.size(); ++row)
        rowStarts[row] += rowStarts[row - 1];
    // Records by row, and by number within a row. A list sorted by latitude,
    // as every navigation file is, already lies so.
    if (!rowsRise) {
        const std::vector<SPlace, CPooledBlockAllocator<SPlace>> recordOrder(m_places.begin(), m_places.end());
        std::vector<std::uint32_t> next(rowStarts.begin(), rowStarts.end() - 1);
        for (const SPlace& place : recordOrder)
            m_places[next[size_t(Row(place.latitude))]++] = place;
    }

    // Each row's places by column, and by number within a cell, through a
    // stable count over the columns the row occupies; the counts give the
    // cell starts.
    m_rows.assign(size_t(kRows), SRowCells{});
    m_cellStarts.clear();
    std::vector<std::uint32_t> columnStarts(size_t(kColumns) + 1);
    Places rowOrder;
    for (int row = 0; row < kRows; ++row) {
        const std::uint32_t begin = rowStarts[size_t(row)], end = rowStarts[size_t(row) + 1];
        SRowCells& cellsOfRow = m_rows[size_t(row)];
        cellsOfRow.startsAt = static_cast<std::uint32_t>(m_cellStarts.size());
        if (begin < end) {
            rowOrder.assign(m_places.begin() + begin, m_places.begin() + end);
            int first = kColumns, last = 0;
            for (const SPlace& place : rowOrder) {
                const int column = Column(place.longitude);
                first = std::min(first, column);
                last = std::max(last, column);
            }
            cellsOfRow.firstColumn = first;
            cellsOfRow.columnCount = last - first + 1;
            const auto starts = columnStarts.begin();
            std::fill(starts, starts + cellsOfRow.columnCount + 1, 0);
            for (const SPlace& place : rowOrder)
                ++starts[Column(place.longitude) - first + 1];
            starts[0] = begin;
            for (int c = 1; c <= cellsOfRow.columnCount; ++c)
                starts[c] += starts[c - 1];
            m_cellStarts.insert(m_cellStarts.end(), starts, starts + cellsOfRow.columnCount);
            for (const SPlace& place : rowOrder)
                m_places[starts[Column(place.longitude) - first]++] = place;
        }
        m_cellStarts.push_back(end);
    }
}

void CRecordGrid::Clear()
{
    m_places.clear();
    m_rows.clear();
    m_cellStarts.clear();
}

void CRecordGrid::CollectInside(std::int32_t south, std::int32_t north, std::int32_t west, std::int32_t east,
                                std::vector<DWORD>& out) const
{
    if (north < south || east < west || m_places.empty())
        return;
    // Unsigned differences test both edges of an axis at once, and each place
    // is written whether it is inside or not, so that the walk takes no
    // branch that depends on the place.
    const std::uint32_t height = std::uint32_t(north) - std::uint32_t(south);
    const std::uint32_t width = std::uint32_t(east) - std::uint32_t(west);
    for (int row = Row(south); row <= Row(north); ++row) {
        const auto [begin, end] = Columns(row, Column(west), Column(east));
        const size_t kept = out.size();
        out.resize(kept + size_t(end - begin));
        DWORD* next = out.data() + kept;
        for (const SPlace* place = begin; place != end; ++place) {
            *next = place->record;
            next += (std::uint32_t(place->latitude) - std::uint32_t(south) <= height) &
                    (std::uint32_t(place->longitude) - std::uint32_t(west) <= width);
        }
        out.resize(size_t(next - out.data()));
    }
}

template <typename Visit>
void CRecordGrid::VisitRing(int row, int column, int radius, Visit visit) const
{
    if (m_places.empty())
        return;
    // count columns from the first, wrapping round at the antimeridian.
    const auto columns = [&](int r, int first, int count) {
        const int start = (first % kColumns + kColumns) % kColumns;
        const int end = start + count - 1;
        visit(Columns(r, start, std::min(end, kColumns - 1)));
        if (end >= kColumns)
            visit(Columns(r, 0, end - kColumns));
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

void CRecordGrid::CollectRing(int row, int column, int radius, Places& out) const
{
    VisitRing(row, column, radius,
              [&](std::pair<const SPlace*, const SPlace*> run) { out.insert(out.end(), run.first, run.second); });
}

std::pair<const CRecordGrid::SPlace*, const CRecordGrid::SPlace*> CRecordGrid::Columns(int row, int firstColumn,
                                                                                       int lastColumn) const
{
    const SRowCells& cells = m_rows[size_t(row)];
    const int first = std::clamp(firstColumn - cells.firstColumn, 0, cells.columnCount);
    const int end = std::clamp(lastColumn - cells.firstColumn + 1, first, cells.columnCount);
    const std::uint32_t* starts = m_cellStarts.data() + cells.startsAt;
    return {m_places.data() + starts[first], m_places.data() + starts[end]};
}
