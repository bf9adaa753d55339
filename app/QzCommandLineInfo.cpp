#include "QzCommandLineInfo.h"

#include "Token.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

void CQzCommandLineInfo::ParseParam(const std::string& parameter)
{
    std::string lower = parameter;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    // A route file whose name starts like a switch ("local trip.dts") is
    // still the route file.
    std::error_code error;
    const bool namesAFile = std::filesystem::is_regular_file(parameter, error);
    if (namesAFile) {
        if (m_strFileName.empty())
            m_strFileName = parameter;
    } else if (lower.compare(0, 7, "product") == 0) {
        // Exactly one "=": the token list drops a trailing empty part, so
        // "product=41=" would otherwise read as two parts.
        CTokenList parts(lower, '=');
        if (parts.GetCount() == 2 && std::count(lower.begin(), lower.end(), '=') == 1)
            m_nProduct = std::atoi(parts.GetToken(1).c_str());
    } else if (lower.compare(0, 5, "local") == 0) {
        m_nLocal = 1;
    } else if (!parameter.empty() && parameter[0] != '-' && m_strFileName.empty()) {
        m_strFileName = parameter;
    }
}

void CQzCommandLineInfo::ParseCommandLine(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        ParseParam(argument);
}
