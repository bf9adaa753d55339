#include "FullTAF.h"

#include "AirportList.h"
#include "NavListGlobals.h"
#include "ReportText.h"
#include "TAF.h"
#include "Token.h"
#include "Waypoint.h"

namespace {
// Product word, station and issue time come before the first period.
constexpr int kFirstPeriodToken = 3;
} // namespace

CFullTAF::CFullTAF(const std::string& text) : m_strText(text)
{
    const CTokenList tokens(text, ' ');
    if (tokens.GetSize() <= kFirstPeriodToken)
        return;
    m_strStation = tokens.GetToken(1);
    if (const CAirportList* airports = theAirportList.load())
        m_pAirport = airports->FindFirstByPrefix(m_strStation);
    if (!m_pAirport)
        return;

    auto* period = new CTAF(m_pAirport);
    Add(period);
    for (int i = kFirstPeriodToken; i < tokens.GetSize(); ++i) {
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
