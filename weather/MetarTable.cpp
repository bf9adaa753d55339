#include "MetarTable.h"

#include "GreatCircle.h"
#include "Metar.h"
#include "MetarList.h"

#include <algorithm>
#include <cstdio>

namespace {

template <typename... Args>
std::string Format(const char* format, Args... values)
{
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

const std::array<const char*, SMetarRow::kColumnCount> CMetarTable::kHeaders = {
    "Location",  "Temp",      "Dew",        "Wind Dir", "Wind Speed", "Wind Gust",
    "Altimeter", "Visibility", "Weather",   "Clouds",   "Raw METAR"};

CMetarTable::CMetarTable(const CMetarList* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
        m_rows.push_back(MakeRow(*list->GetMetar(i)));
}

SMetarRow CMetarTable::MakeRow(const CMetar& report)
{
    constexpr double kMissing = CWeatherCommon::kMissing;
    SMetarRow row;
    row.flightCategory = report.m_nFlightCategory;
    row.position = report.GetPosition();
    auto& cells = row.cells;
    cells[0] = report.GetStation();
    if (report.m_dTemperature != kMissing) {
        cells[1] = Format("%.1f", report.m_dTemperature);
        cells[2] = Format("%.1f", report.m_dDewPoint);
    }
    cells[3] = Format("%d", report.m_nWindDirection);
    cells[4] = Format("%d", report.m_nWindSpeed);
    if (report.m_nGust != kMissing)
        cells[5] = Format("%d", report.m_nGust);
    if (report.m_dAltimeter != kMissing)
        cells[6] = Format("%.2f", report.m_dAltimeter);
    if (report.m_dVisibility != kMissing)
        cells[7] = Format("%.2f", report.m_dVisibility);
    if (!report.m_strWeatherCodes.empty())
        cells[8] = report.m_strWeather + " (" + report.m_strWeatherCodes + ")";
    cells[9] = report.m_strSky;
    cells[10] = report.m_strRawText;
    return row;
}

std::vector<SMetarRow> CMetarTable::Within(const CChartPoint& centre, double radiusNm) const
{
    std::vector<std::pair<double, const SMetarRow*>> near;
    for (const SMetarRow& row : m_rows) {
        const double distanceNm = GreatCircleDistanceNm(row.position, centre);
        if (distanceNm <= radiusNm)
            near.emplace_back(distanceNm, &row);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SMetarRow> rows;
    for (const auto& entry : near)
        rows.push_back(*entry.second);
    return rows;
}
