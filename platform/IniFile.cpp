#include "IniFile.h"

#include "SaveTextFile.h"

#include <fstream>
#include <sstream>
#include <strings.h>

namespace {

bool SameName(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string Trim(const std::string& s)
{
    const char* blanks = " \t\r";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

} // namespace

CIniFile CIniFile::Parse(const std::string& text)
{
    CIniFile ini;
    std::string section;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string raw = text.substr(start, end - start);
        std::string eol = end < text.size() ? "\n" : "";
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
            eol = "\r" + eol;
        }
        start = end + 1;

        std::string line = Trim(raw);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            ini.m_lines.push_back({section, {}, raw, eol});
            continue;
        }
        size_t equals = line.find('=');
        std::string key = (equals == std::string::npos || line[0] == ';') ? "" : Trim(line.substr(0, equals));
        ini.m_lines.push_back({section, key, raw, eol});
    }
    return ini;
}

std::string CIniFile::ToText() const
{
    std::string text;
    for (const Line& line : m_lines)
        text += line.text + line.eol;
    return text;
}

CIniFile CIniFile::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    return Parse(text.str());
}

bool CIniFile::Save(const std::string& path) const
{
    return SaveTextFile(path, ToText());
}

std::string CIniFile::NewLineEnd() const
{
    for (const Line& line : m_lines) {
        if (!line.eol.empty())
            return line.eol;
    }
    return "\n";
}

CIniFile::Line CIniFile::MakeLine(const std::string& section, const std::string& key, const std::string& text) const
{
    return {section, key, text, NewLineEnd()};
}

bool CIniFile::Get(const std::string& section, const std::string& key, std::string& value) const
{
    for (const Line& line : m_lines) {
        if (!line.key.empty() && SameName(line.section, section) && SameName(line.key, key)) {
            value = line.text.substr(line.text.find('=') + 1);
            return true;
        }
    }
    return false;
}

void CIniFile::Set(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string text = key + "=" + value;
    size_t lastOfSection = m_lines.size();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        if (!SameName(line.section, section))
            continue;
        if (line.key.empty() && line.text.find('[') == std::string::npos)
            continue;   // blank or comment lines do not extend the section
        lastOfSection = i;
        if (!line.key.empty() && SameName(line.key, key)) {
            line.text = text;
            return;
        }
    }
    // A last line without a line end gets one before anything follows it.
    if (!m_lines.empty() && m_lines.back().eol.empty())
        m_lines.back().eol = NewLineEnd();
    if (lastOfSection == m_lines.size()) {
        m_lines.push_back(MakeLine(section, {}, "[" + section + "]"));
        m_lines.push_back(MakeLine(section, key, text));
        return;
    }
    m_lines.insert(m_lines.begin() + static_cast<long>(lastOfSection) + 1, MakeLine(section, key, text));
}
