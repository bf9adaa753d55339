#pragma once
// The text of an INI file: "[Section]" lines and "key=value" lines. Section
// and key names match without regard to case, as the program's profile does.

#include <string>
#include <vector>

class CIniFile {
public:
    // Parses text; lines that are neither a section nor a key are kept as they are.
    static CIniFile Parse(const std::string& text);
    std::string ToText() const;

    // True and the value when the key exists in the section.
    bool Get(const std::string& section, const std::string& key, std::string& value) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);

private:
    struct Line {
        std::string section;   // the section the line belongs to
        std::string key;       // empty for section headers and other lines
        std::string text;      // the whole line as written
    };
    std::vector<Line> m_lines;
};
