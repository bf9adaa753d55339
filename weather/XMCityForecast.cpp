#include "XMCityForecast.h"

#include "AirportList.h"
#include "NavListGlobals.h"
#include "ReportText.h"
#include "StationAirport.h"
#include "Token.h"
#include "Waypoint.h"
#include "XMIndividualCity.h"

namespace {

constexpr std::size_t kTemperatureChars = 3;
constexpr std::size_t kPeriodTemperatureChars = 2 * kTemperatureChars;
constexpr std::size_t kPeriodProbabilityChars = 2;

int ReadTemperature(const std::string& field, std::size_t at)
{
    int value = 0;
    ReportText::ReadLeadingInt(ReportText::Cut(field, at, kTemperatureChars), value);
    return value;
}

int ReadProbability(char c)
{
    if (c == '+')
        return 95;
    if (c == '-')
        return 5;
    return ReportText::IsDigit(c) ? 10 * (c - '0') : 0;
}

} // namespace

CXMCityForecast::CXMCityForecast(const std::string& line)
{
    const CTokenList tokens(line, ' ');
    if (tokens.GetSize() <= 3)
        return;
    m_strIdent = tokens.GetToken(0);
    if (const CAirportList* airports = theAirportList.load())
        m_pAirport = FindStationAirport(*airports, "K" + m_strIdent, "K" + m_strIdent);
    if (!m_pAirport)
        return;

    const std::string& conditions = tokens.GetToken(1);
    const std::string& temperatures = tokens.GetToken(2);
    const std::string& probabilities = tokens.GetToken(3);
    const std::size_t periods = conditions.size();
    // The probabilities are held to the same count as the temperatures, so
    // that a short field is never read past its end.
    if (temperatures.size() != kPeriodTemperatureChars * periods
        || probabilities.size() < kPeriodProbabilityChars * periods)
        return;
    for (std::size_t i = 0; i < periods; ++i) {
        auto* period = new CXMIndividualCity;
        period->m_strCondition = std::string(1, conditions[i]);
        period->m_nTemperature1 = ReadTemperature(temperatures, kPeriodTemperatureChars * i);
        period->m_nTemperature2 = ReadTemperature(temperatures, kPeriodTemperatureChars * i + kTemperatureChars);
        period->m_nProbability1 = ReadProbability(probabilities[kPeriodProbabilityChars * i]);
        period->m_nProbability2 = ReadProbability(probabilities[kPeriodProbabilityChars * i + 1]);
        m_periods.Add(period);
    }
    m_bValid = true;
}

CXMCityForecast::~CXMCityForecast()
{
    m_periods.DeleteAll();
    delete m_pAirport;
}

CXMIndividualCity* CXMCityForecast::GetPeriod(int index) const
{
    return static_cast<CXMIndividualCity*>(m_periods.GetAt(index));
}
