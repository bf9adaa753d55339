#include "ProcessDuats.h"

#include <cstring>

namespace {
char emptyText[1] = {0};
}

CProcessDuats::CProcessDuats(char* text) : m_pText(text ? text : emptyText)
{
    m_lineStarts.push_back(0);
    const std::size_t length = std::strlen(m_pText);
    // The last byte is never a line start of its own: a final line feed stays
    // part of the last line.
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (m_pText[i] == '\n') {
            m_pText[i] = '\0';
            m_lineStarts.push_back(static_cast<std::int32_t>(i + 1));
        }
    }
}

std::string CProcessDuats::GetLine(int i) const
{
    if (i < 0 || i >= GetLineCount())
        return std::string();
    return std::string(m_pText + m_lineStarts[std::size_t(i)]);
}

int CProcessDuats::FindInLine(int i, const std::string& text) const
{
    const std::string line = GetLine(i);
    if (text.size() >= line.size())
        return -1;
    const std::size_t found = line.find(text);
    if (found == std::string::npos || found >= line.size() - text.size())
        return -1;
    return static_cast<int>(found);
}

int CProcessDuats::FindSection(int from, const std::string& marker) const
{
    int i = from < 0 ? 0 : from;
    while (i < GetLineCount() && FindInLine(i, marker) <= 0)
        ++i;
    return i;
}
