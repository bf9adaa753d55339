#include "PIREPReport.h"

#include "Token.h"
#include "TrimBlanks.h"
#include "XMReportNumbers.h"

CPIREPReport::CPIREPReport(const std::string& line) : m_text(line)
{
    const CTokenList tokens(line, ' ');
    m_urgent = tokens.GetSize() > 1 && tokens.GetToken(1) == "UUA";
    ReadPosition();
}

void CPIREPReport::ReadPosition()
{
    // After the "=": one group of latitude digits then longitude digits (two
    // and three whole degrees, the same number of decimals each), and one
    // more field.
    const std::size_t equals = m_text.find('=');
    if (equals == std::string::npos || equals == 0)
        return;
    const CTokenList fields(TrimBlanks(m_text.substr(equals + 1)), ' ');
    if (fields.GetSize() != 2)
        return;
    const std::string& group = fields.GetToken(0);
    if (group.size() < 5 || group.size() > 19)
        return;
    const int decimals = int(group.size() - 5) / 2;
    const std::size_t latitudeDigits = std::size_t(decimals) + 2;
    m_position.SetLatLon(XMScaleDown(XMLeadingNumber(group.substr(0, latitudeDigits)), decimals),
                         -XMScaleDown(XMLeadingNumber(group.substr(latitudeDigits)), decimals));
}
