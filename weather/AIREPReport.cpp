#include "AIREPReport.h"

#include "Token.h"
#include "XMReportNumbers.h"

#include <cmath>

namespace {

// The number before the hemisphere letter at `letter`: whole degrees in its
// first `degreeDigits` digits, then minutes when two digits follow ("4530N"
// is 45 degrees 30 minutes), else the rest as decimals of a degree.
double ParsedDegrees(const std::string& field, std::size_t letter, int degreeDigits)
{
    const double number = XMLeadingNumber(field);
    const int decimals = int(letter) - degreeDigits;
    const double minutes = std::fmod(number, 100);
    if (decimals == 2 && minutes < 60)
        return (number - minutes) / 100 + minutes / 60;
    return XMScaleDown(number, decimals);
}

} // namespace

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

    // Two whole degrees of latitude before the hemisphere letter, then minutes.
    double latitudeSign = 1;
    std::size_t p = latitudeText.find('N');
    if (p == std::string::npos) {
        p = latitudeText.find('S');
        latitudeSign = -1;
    }
    if (p == std::string::npos)
        return;
    const double latitude = latitudeSign * ParsedDegrees(latitudeText, p, 2);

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
    m_position.SetLatLon(latitude, longitudeSign * ParsedDegrees(longitudeText, q, 3));
}
