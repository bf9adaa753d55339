/*
 * Trims a chart's code and title before they are kept.
 */
#include "WeatherFile.h"

namespace {

std::string TrimEnd(std::string text)
{
    // For text of white space alone npos + 1 wraps to 0, so everything is erased.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

} // namespace

CWeatherFile::CWeatherFile(std::string code, long number, std::string title)
    : m_strCode(TrimEnd(std::move(code))), m_nNumber(number), m_strTitle(TrimEnd(std::move(title)))
{
}
