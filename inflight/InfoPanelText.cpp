#include "InfoPanelText.h"

#include "FullTAF.h"
#include "Metar.h"
#include "TAF.h"
#include "ValueText.h"
#include "Waypoint.h"
#include "WaypointFacts.h"
#include "XMCityCondition.h"
#include "XMCityForecast.h"
#include "XMIndividualCity.h"

#include <algorithm>

namespace infopanel {

namespace {

constexpr int kLineX = 28;
constexpr int kLineStep = 20;
// Where the facts' values start at the least, and their gap to the widest
// label.
constexpr int kValueX = 120;
constexpr int kValueGap = 12;

// Without a waypoint the name is left out and the title is a blank and the identifier in brackets,
// such as " (KABC)".
std::string Title(const CWaypoint* point, const std::string& fallbackIdent)
{
    return point ? point->GetName() + " (" + point->GetIdent() + ")" : " (" + fallbackIdent + ")";
}

std::string CityTitle(const CWaypoint* point, const std::string& fallbackIdent)
{
    return point ? point->GetThirdName() + " (" + point->GetIdent() + ")" : " (" + fallbackIdent + ")";
}

}  // namespace

// The title and position are returned for any waypoint. The general page adds facts for a VOR or
// NDB from y 90, and for an airport the elevation, the longest runway and then the facts; other
// types get nothing more.
std::vector<SPanelText> WaypointTexts(const CWaypoint& point, bool generalPage, const SWaypointFactSources& sources,
                                      const TextWidth& textWidth)
{
    const CChartPoint& position = point.GetPosition();
    std::vector<SPanelText> texts{
        {Title(&point, ""), 5, 43, kHeaderSize},
        {position.FormatLatitude(2) + " " + position.FormatLongitude(2), kLineX, 70, kLineSize}};
    if (!generalPage)
        return texts;
    int y = 90;
    const auto addFacts = [&](const std::vector<SWaypointFact>& facts) {
        // The widest label is found before any line is placed, so that all values share one
        // column. A label 100 wide gives 28 + 100 + 12 = 140; one 60 wide gives 100, and the
        // column stays at 120. Without a textWidth function it is 120 as well.
        int valueX = kValueX;
        if (textWidth) {
            for (const SWaypointFact& line : facts)
                valueX = std::max(valueX, kLineX + textWidth(line.label, kLineSize) + kValueGap);
        }
        for (const SWaypointFact& line : facts) {
            texts.push_back({line.label, kLineX, y, kLineSize});
            texts.push_back({line.value, valueX, y, kLineSize});
            y += kLineStep;
        }
    };
    // A VOR's or NDB's frequency (and a VOR's kind and altitude class) is
    // what a pilot looks it up for.
    if (point.GetType() == CWaypoint::kVOR || point.GetType() == CWaypoint::kNDB) {
        addFacts(CommFacts(point, sources));
        return texts;
    }
    if (point.GetType() != CWaypoint::kAirport)
        return texts;
    texts.push_back({ValueText("Elevation %d", point.GetElevation()), kLineX, 90, kLineSize});
    texts.push_back({"Longest Runway " + RunwayLengthText(AirportLongestRunway(point, sources.airports)), kLineX, 110,
                     kLineSize});
    // Elevation and runway have taken 90 and 110, so the facts start one step lower.
    y = 130;
    addFacts(CommFacts(point, sources));
    return texts;
}

std::vector<SPanelText> MetarTexts(const CMetar& metar)
{
    std::vector<SPanelText> texts{{Title(metar.GetStationWaypoint(), metar.GetStation()), 5, 8, kHeaderSize}};
    int y = 35;
    // y advances just when a line is added, so a missing value leaves no gap and the following
    // lines move up.
    const auto line = [&](std::string text) {
        texts.push_back({std::move(text), kLineX, y, kLineSize});
        y += kLineStep;
    };
    constexpr double kMissing = CWeatherCommon::kMissing;
    if (metar.m_dAltimeter != kMissing)
        line(ValueText("Altimeter %.2f", metar.m_dAltimeter));
    if (metar.m_dTemperature != kMissing) {
        line(ValueText("Temperature %.1f", metar.m_dTemperature));
        // "M05/": a report may give the temperature alone.
        if (metar.m_dDewPoint != kMissing)
            line(ValueText("Dew Point %.1f", metar.m_dDewPoint));
    }
    // Winds and weather signal absence by an empty string, unlike the numbers, which are compared
    // with kMissing.
    if (const std::string winds = metar.GetWindsText(); !winds.empty())
        line(winds);
    if (metar.m_dVisibility != kMissing)
        line(ValueText("Visibility %.2f", metar.m_dVisibility));
    if (!metar.m_strWeatherCodes.empty())
        line(metar.m_strWeather + " (" + metar.m_strWeatherCodes + ")");
    for (int i = 0; i < metar.GetCloudLayers().GetSize(); ++i)
        line(metar.GetCloudLayerText(i));
    return texts;
}

std::vector<SPanelText> TafTexts(const CFullTAF& taf, int period)
{
    std::vector<SPanelText> texts{{Title(taf.GetAirport(), taf.GetStation()), 5, 43, kHeaderSize}};
    // An index outside the forecast's periods ends in the same early return as a null period.
    const CTAF* forecast = period >= 0 && period < taf.GetSize() ? taf.GetPeriod(period) : nullptr;
    if (!forecast)
        return texts;
    const std::string& words = forecast->GetPeriodText();
    std::size_t start = 0;
    for (int i = 0;; ++i) {
        // Puts each word on its own line: "FM12 BKN020" gives "FM12" at y 70 and, with start moved
        // to 5, "BKN020" at 90. For the last word blank is npos, and substr cuts the oversized
        // count at the end of the string. Two blanks in a row give an empty line, and an empty
        // text gives one empty entry.
        const std::size_t blank = words.find(' ', start);
        texts.push_back({words.substr(start, blank - start), kLineX, 70 + kLineStep * i, kLineSize});
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return texts;
}

std::vector<SPanelText> CityForecastTexts(const CXMCityForecast& forecast)
{
    std::vector<SPanelText> texts{{CityTitle(forecast.GetAirport(), forecast.GetIdent()), 5, 8, kHeaderSize}};
    for (int i = 0; i < forecast.GetPeriodCount(); ++i) {
        const CXMIndividualCity* day = forecast.GetPeriod(i);
        if (!day || day->m_strCondition.empty())
            continue;
        // The row comes from the day's index, not from the lines written, so a skipped day leaves
        // its place blank: day 2 stands at 75 even when day 1 has no condition.
        const int y = 35 + kLineStep * i;
        texts.push_back({CityConditionName(day->m_strCondition), kLineX, y, kLineSize});
        texts.push_back({ValueText("%d (%d%%) / %d (%d%%)", day->m_nTemperature1, day->m_nProbability1,
                                   day->m_nTemperature2, day->m_nProbability2),
                         115, y, kLineSize});
    }
    return texts;
}

}  // namespace infopanel
