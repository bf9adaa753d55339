#pragma once
// A spatial index over the records of a latitude-sorted list: the globe cut
// into cells of a quarter degree, and for each cell the numbers of the records
// whose position lies in it. An area query then reads only the records of the
// cells the area covers, however large the list or wide the country.
//
// Positions are int32 micro-degrees. Each record's position is kept beside its
// number, so that a query tests and measures the records of a cell from one
// run of memory rather than from records scattered through the list.

#include "BlockPool.h"
#include "Types.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class CRecordGrid {
public:
    static constexpr double kCellDegrees = 0.25;
    static constexpr int kRows = 720;
    static constexpr int kColumns = 1440;

    // A record's number and position, in micro-degrees.
    struct SPlace {
        std::uint32_t record;
        std::int32_t latitude;
        std::int32_t longitude;
    };
    using Places = std::vector<SPlace>;

    // A record's latitude and longitude in micro-degrees.
    using PositionOf = std::function<void(int record, std::int32_t& latitude, std::int32_t& longitude)>;

    void Build(int recordCount, const PositionOf& positionOf);
    void Clear();

    // Appends, in no particular order, the records whose position lies
    // within the edges, all included, and no others.
    void CollectInside(std::int32_t south, std::int32_t north, std::int32_t west, std::int32_t east,
                       std::vector<DWORD>& out) const;
    // Appends, in no particular order, the records, with their positions, of
    // the cells whose row and column each lie radius away from the cell's, or
    // less with the other exactly radius away: the cells of one ring round
    // it. Rows past a pole are left out, columns wrap round the globe; a ring
    // wider than the globe would meet cells twice and must not be asked for.
    void CollectRing(int row, int column, int radius, Places& out) const;

    // The cell of a position, in micro-degrees.
    static int Row(std::int32_t latitude);
    static int Column(std::int32_t longitude);

private:
    // Where a row's places lie, cell by cell: the places of the row's first
    // occupied column, and of each later one up to its last, begin at the
    // cell starts from startsAt on, and the row's places end at the start
    // after the last (one start alone for an empty row). A box then finds
    // its cells by index, with no search. Only the span each row occupies
    // has starts: a list over one country keeps none for the rest of the
    // globe's million cells.
    struct SRowCells {
        int firstColumn = 0;
        int columnCount = 0;
        std::uint32_t startsAt = 0;
    };

    // The places of the row's cells from the first column to the last, both
    // within the row.
    std::pair<const SPlace*, const SPlace*> Columns(int row, int firstColumn, int lastColumn) const;
    // Hands visit the places of each run of cells that make up the ring.
    template <typename Visit>
    void VisitRing(int row, int column, int radius, Visit visit) const;

    // Sorted by cell, and by record within a cell.
    std::vector<SPlace, CPooledBlockAllocator<SPlace>> m_places;
    std::vector<SRowCells> m_rows;
    std::vector<std::uint32_t> m_cellStarts;
};
