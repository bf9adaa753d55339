#include "RecordGrid.h"

#include <algorithm>

namespace {

constexpr std::int64_t kCellMicroDegrees = 250000;
static_assert(CRecordGrid::kCellDegrees * 1000000 == kCellMicroDegrees);
static_assert(CRecordGrid::kRows * kCellMicroDegrees == 180000000);
static_assert(CRecordGrid::kColumns * kCellMicroDegrees == 360000000);

// Record and cell numbers of the build, left unfilled when resized (the build
// writes every one), large ones in the pool's huge pages with the lists'
// records.
using Numbers = std::vector<std::uint32_t, CPooledBlockAllocator<std::uint32_t>>;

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
    const size_t count = size_t(std::max(recordCount, 0));
    Numbers cellOf(count);
    std::vector<SPlace, CPooledBlockAllocator<SPlace>> placeOf(count);
    for (size_t r = 0; r < count; ++r) {
        SPlace& place = placeOf[r];
        place.record = static_cast<std::uint32_t>(r);
        positionOf(int(r), place.latitude, place.longitude);
        cellOf[r] = Cell(Row(place.latitude), Column(place.longitude));
    }
    // Two stable counting passes, by column and then by row, order the
    // records by cell and by number within a cell in linear time.
    Numbers byColumn(count);
    std::vector<std::uint32_t> columnStarts(size_t(kColumns) + 1, 0);
    for (const std::uint32_t cell : cellOf)
        ++columnStarts[cell % kColumns + 1];
    for (size_t column = 1; column < columnStarts.size(); ++column)
        columnStarts[column] += columnStarts[column - 1];
    for (size_t r = 0; r < count; ++r)
        byColumn[columnStarts[cellOf[r] % kColumns]++] = static_cast<DWORD>(r);

    std::vector<std::uint32_t> rowStarts(size_t(kRows) + 1, 0);
    for (const std::uint32_t cell : cellOf)
        ++rowStarts[cell / kColumns + 1];
    for (size_t row = 1; row < rowStarts.size(); ++row)
        rowStarts[row] += rowStarts[row - 1];
    std::vector<std::uint32_t> next(rowStarts.begin(), rowStarts.end() - 1);
    m_places.resize(count);
    Numbers cells(count);
    for (const DWORD r : byColumn) {
        const std::uint32_t slot = next[cellOf[r] / kColumns]++;
        m_places[slot] = placeOf[r];
        cells[slot] = cellOf[r];
    }

    m_rows.assign(size_t(kRows), SRowCells{});
    m_cellStarts.clear();
    for (int row = 0; row < kRows; ++row) {
        const std::uint32_t begin = rowStarts[size_t(row)], end = rowStarts[size_t(row) + 1];
        SRowCells& cellsOfRow = m_rows[size_t(row)];
        cellsOfRow.startsAt = static_cast<std::uint32_t>(m_cellStarts.size());
        if (begin < end) {
            cellsOfRow.firstColumn = static_cast<int>(cells[begin] % kColumns);
            cellsOfRow.columnCount = static_cast<int>(cells[end - 1] % kColumns) - cellsOfRow.firstColumn + 1;
        }
        std::uint32_t slot = begin;
        for (int column = cellsOfRow.firstColumn; column < cellsOfRow.firstColumn + cellsOfRow.columnCount; ++column) {
            m_cellStarts.push_back(slot);
            while (slot < end && cells[slot] == Cell(row, column))
                ++slot;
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
