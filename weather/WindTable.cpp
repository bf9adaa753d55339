/*
 * Builds the display rows of a winds forecast: each station is asked for its wind at the table's
 * altitudes, the answers become cell text, and the finished rows are sorted by station.
 */
#include "WindTable.h"

#include "Winds.h"
#include "WindsList.h"

#include <algorithm>
#include <cstdio>

// Must match CWinds::kLevelFt entry for entry, because one index picks both the station's level
// and the altitude asked for.
const std::array<int, SWindRow::kLevelCount> CWindTable::kLevelsFt = {3000,  6000,  9000,  12000, 18000, 24000,
                                                                       30000, 34000, 39000, 45000, 53000};
const std::array<const char*, SWindRow::kLevelCount + 1> CWindTable::kHeaders = {
    "Location", "3000'", "6000'", "9000'", "12000'", "18000'", "24000'", "30000'", "34000'", "39000'", "45000'", "53000'"};

std::string CWindTable::CellText(int direction, int speedKt)
{
    // Light and variable ("9900") also decodes to 0 and 0, so it shows blank like a calm.
    if (direction == 0 && speedKt == 0)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%03d @ %d", direction, speedKt);
    return text;
}

std::vector<SWindRow> CWindTable::Rows(const CWindsList& forecast)
{
    std::vector<SWindRow> rows;
    for (int i = 0; i < forecast.GetSize(); ++i) {
        const CWinds& station = *forecast.GetWinds(i);
        SWindRow row;
        row.station = station.GetStation();
        for (int level = 0; level < SWindRow::kLevelCount; ++level) {
            // The table shows the forecast as given: a level the station has
            // none for (below high ground, past a short row) stays empty.
            if (!station.GetLevel(level).forecast)
                continue;
            int direction = 0;
            int speedKt = 0;
            // Exactly at a forecast level the stored wind comes back without interpolation: "7545"
            // gives "250 @ 145".
            station.GetWindAtAltitude(kLevelsFt[level], direction, speedKt);
            row.cells[level] = CellText(direction, speedKt);
        }
        rows.push_back(std::move(row));
    }
    // Stable, so rows with equal station text keep their forecast order.
    std::stable_sort(rows.begin(), rows.end(), [](const SWindRow& a, const SWindRow& b) { return a.station < b.station; });
    return rows;
}
