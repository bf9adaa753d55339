#include "FullTAF.h"

#include "AirportList.h"
#include "NavListGlobals.h"
#include "ReportText.h"
#include "StationAirport.h"
#include "TAF.h"
#include "Token.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

// "121130Z": day, hours and minutes of issue.
bool IsIssueTime(const std::string& token)
{
    if (token.size() != 7 || token[6] != 'Z')
        return false;
    for (int i = 0; i < 6; ++i) {
        if (!ReportText::IsDigit(token[i]))
            return false;
    }
    return true;
}

} // namespace

CFullTAF::CFullTAF(const std::string& text) : m_strText(text)
{
    // A forecast keeps the lines it was issued in, a change group on each:
    // a line end or a tab parts two groups as a blank does.
    std::string groups = text;
    std::replace_if(groups.begin(), groups.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    const CTokenList tokens(groups, ' ');
    // The product word, "AMD" or "COR" of an amended or corrected forecast,
    // the station and the issue time (which some forecasts leave out) come
    // before the first period.
    int station = 1;
    while (station < tokens.GetSize() && (tokens.GetToken(station) == "AMD" || tokens.GetToken(station) == "COR"))
        ++station;
    int firstPeriodToken = station + 1;
    if (firstPeriodToken < tokens.GetSize() && IsIssueTime(tokens.GetToken(firstPeriodToken)))
        ++firstPeriodToken;
    if (tokens.GetSize() <= firstPeriodToken)
        return;
    m_strStation = tokens.GetToken(station);
    if (const CAirportList* airports = theAirportList.load())
        m_pAirport = FindStationAirport(*airports, m_strStation, m_strStation);
    if (!m_pAirport)
        return;

    auto* period = new CTAF(m_pAirport);
    Add(period);
    for (int i = firstPeriodToken; i < tokens.GetSize(); ++i) {
        const std::string& token = tokens.GetToken(i);
        if (ReportText::StartsWith(token, "FM")) {
            period = new CTAF(m_pAirport);
            Add(period);
        }
        period->AppendToken(token);
    }
    for (int i = 0; i < GetSize(); ++i)
        GetPeriod(i)->DecodePeriod();
}

CFullTAF::~CFullTAF()
{
    DeleteAll();
    delete m_pAirport;
}

CTAF* CFullTAF::GetPeriod(int index) const
{
    return static_cast<CTAF*>(GetAt(index));
}

CChartPoint CFullTAF::GetPosition() const
{
    return m_pAirport ? m_pAirport->GetPosition() : CChartPoint();
}
