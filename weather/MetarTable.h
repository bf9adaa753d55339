#pragma once
// The rows of the METAR window, copied out of a METAR list: the window keeps
// its own rows, so a list replaced or deleted while it is open is never read
// again. Rows are in list order (by station); a radius selection keeps the
// rows within it, nearest first, equal distances in list order.

#include "ChartPoint.h"

#include <array>
#include <string>
#include <vector>

class CMetar;
class CMetarList;

struct SMetarRow {
    static constexpr int kColumnCount = 11;
    std::array<std::string, kColumnCount> cells;
    int flightCategory = 0;
    CChartPoint position;
};

class CMetarTable {
public:
    static const std::array<const char*, SMetarRow::kColumnCount> kHeaders;

    CMetarTable() = default;
    // A copy of every report of the list; null gives an empty table.
    explicit CMetarTable(const CMetarList* list);

    static SMetarRow MakeRow(const CMetar& report);

    const std::vector<SMetarRow>& All() const { return m_rows; }
    // The rows no farther than radiusNm from centre, nearest first.
    std::vector<SMetarRow> Within(const CChartPoint& centre, double radiusNm) const;

private:
    std::vector<SMetarRow> m_rows;
};
