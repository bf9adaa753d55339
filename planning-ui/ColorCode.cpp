/*
 * Splits a slash-joined colour text into its codes and adds or drops one code; clearing rebuilds
 * the text from the split parts.
 */
#include "ColorCode.h"

#include <sstream>

std::vector<std::string> SplitColorCodes(const std::string& colors)
{
    std::vector<std::string> parts;
    std::istringstream stream(colors);
    for (std::string part; std::getline(stream, part, '/');)
        parts.push_back(part);
    return parts;
}

std::string ToggleColorCode(const std::string& colors, const std::string& code, bool ticked)
{
    if (ticked)
        return colors.empty() ? code : colors + "/" + code;
    std::string kept;
    for (const std::string& part : SplitColorCodes(colors)) {
        if (part == code)
            continue;
        // The slash goes only between kept parts: clearing B from B/R/W leaves R/W.
        kept += kept.empty() ? part : "/" + part;
    }
    return kept;
}
