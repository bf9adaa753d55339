#pragma once
// The navigation log of a whole trip laid out as a table: a header row, then
// per leg the points' rows (a middle point takes two rows) interleaved with
// the segments' rows (each segment spans the two rows between its points).
// Climb and descent points take no row: they fold into the segment they lie
// on, which keeps the true heading, airway and MEA of its start and shows the
// ground speed over its whole distance and time.
// Where the aircraft cannot fly, ground speed, time, fuel and the estimated
// times after it read kNoFigure and a notice says why.

#include <string>
#include <vector>

class CEntireRouteList;

// Rows merged into one cell in each of the columns, column by column.
struct SNavLogSpan {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

class CNavLogTable {
public:
    static constexpr int kColumns = 13;
    // Columns 0 to 5 describe a point, 6 to 12 the segment that starts there.
    static constexpr int kFirstSegmentColumn = 6;
    static constexpr int kCrossingColumn = 4;
    // What a time, fuel or estimated time reads when the log has none.
    static constexpr const char* kNoFigure = "--";

    explicit CNavLogTable(const CEntireRouteList& trip);

    int GetRowCount() const { return static_cast<int>(m_cells.size()); }
    const std::string& GetCell(int row, int column) const { return m_cells[row][column]; }
    const std::vector<SNavLogSpan>& GetSpans() const { return m_spans; }
    // One line for each leg that cannot be flown, saying why, or whose
    // profile stays below its planned altitude.
    const std::vector<std::string>& GetNotices() const { return m_notices; }

    static const char* const kHeaders[kColumns];
    // Rows of the table for a trip whose legs have these route-point counts.
    static int RowCount(const std::vector<int>& routePointsPerLeg);
    // The trip-wide index of the route point a row stands for.
    static int PointOfRow(int row) { return row == 1 ? 0 : row / 2; }
    // "hh:mm" of a time in seconds to the nearest minute.
    static std::string FormatTime(double seconds);

private:
    // Rows outside the table's body are left alone.
    void SetCell(int row, int column, std::string text);
    void SetCells(int row, int firstColumn, const std::vector<std::string>& texts);
    void Span(int firstRow, int lastRow, int firstColumn, int lastColumn);

    std::vector<std::vector<std::string>> m_cells;
    std::vector<SNavLogSpan> m_spans;
    std::vector<std::string> m_notices;
};
