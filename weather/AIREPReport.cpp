#include "AIREPReport.h"

#include "Token.h"
#include "XMReportNumbers.h"

CAIREPReport::CAIREPReport(const std::string& line) : m_text(line)
{
    ReadPosition();
}

void CAIREPReport::ReadPosition()
{
    const CTokenList tokens(m_text, ' ');
    if (tokens.GetSize() <= 3)
        return;
    const std::string& latitudeText = tokens.GetToken(2).empty() ? tokens.GetToken(3) : tokens.GetToken(2);

    // Two whole degrees of latitude before the hemisphere letter, the rest decimals.
    double latitudeSign = 1;
    std::size_t p = latitudeText.find('N');
    if (p == std::string::npos) {
        p = latitudeText.find('S');
        latitudeSign = -1;
    }
    if (p == std::string::npos)
        return;
    const double latitude = latitudeSign * XMScaleDown(XMLeadingNumber(latitudeText), int(p) - 2);

    // Three whole degrees of longitude, in the same field or the next.
    std::string longitudeText = latitudeText.substr(p + 1);
    if (longitudeText.empty())
        longitudeText = tokens.GetToken(3);
    double longitudeSign = -1;
    std::size_t q = longitudeText.find('W');
    if (q == std::string::npos) {
        q = longitudeText.find('E');
        longitudeSign = 1;
    }
    if (q == std::string::npos)
        return;
    m_position.SetLatLon(latitude, longitudeSign * XMScaleDown(XMLeadingNumber(longitudeText), int(q) - 3));
}
