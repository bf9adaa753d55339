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

    m_rowStarts.assign(size_t(kRows) + 1, 0);
    for (const std::uint32_t cell : cellOf)
        ++m_rowStarts[cell / kColumns + 1];
    for (size_t row = 1; row < m_rowStarts.size(); ++row)
        m_rowStarts[row] += m_rowStarts[row - 1];
    std::vector<std::uint32_t> next(m_rowStarts.begin(), m_rowStarts.end() - 1);
    m_places.resize(count);
    m_cells.resize(count);
    for (const DWORD r : byColumn) {
        const std::uint32_t slot = next[cellOf[r] / kColumns]++;
        m_places[slot] = placeOf[r];
        m_cells[slot] = cellOf[r];
    }
}

void CRecordGrid::Clear()
{
    m_cells.clear();
    m_places.clear();
    m_rowStarts.clear();
}

void CRecordGrid::CollectInside(std::int32_t south, std::int32_t north, std::int32_t west, std::int32_t east,
                                std::vector<DWORD>& out) const
{
    if (north < south || east < west || m_places.empty())
        return;
    for (int row = Row(south); row <= Row(north); ++row) {
        const auto [begin, end] = Columns(row, Column(west), Column(east));
        for (const SPlace* place = begin; place != end; ++place)
            if (place->latitude >= south && place->latitude <= north && place->longitude >= west &&
                place->longitude <= east)
                out.push_back(place->record);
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
    const auto rowEnd = m_cells.begin() + m_rowStarts[size_t(row) + 1];
    const auto begin = std::lower_bound(m_cells.begin() + m_rowStarts[size_t(row)], rowEnd, Cell(row, firstColumn));
    const auto end = std::upper_bound(begin, rowEnd, Cell(row, lastColumn));
    return {m_places.data() + (begin - m_cells.begin()), m_places.data() + (end - m_cells.begin())};
}
