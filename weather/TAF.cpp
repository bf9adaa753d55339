#include "TAF.h"

#include "Token.h"

void CTAF::AppendToken(const std::string& token)
{
    if (m_strPeriodText.empty())
        m_strPeriodHeader = token;
    else
        m_strPeriodText += ' ';
    m_strPeriodText += token;
}

void CTAF::DecodePeriod()
{
    Decode(CTokenList(m_strPeriodText, ' '), m_strPeriodText, true);
}
