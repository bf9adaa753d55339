#pragma once
// The text of an INI file: "[Section]" lines and "key=value" lines. Section
// and key names match without regard to case, as the program's profile does.
// Every line keeps its own line end, so a file written back differs from the
// one read only in the values that were set.

#include <string>
#include <vector>

class CIniFile {
public:
    // Parses text; lines that are neither a section nor a key are kept as they are.
    static CIniFile Parse(const std::string& text);
    std::string ToText() const;

    // The file's text parsed; an empty INI when the file cannot be read.
    static CIniFile Load(const std::string& path);
    // Writes ToText() through a temporary file, synced and renamed into place
    // (CAtomicFile); a failed write removes it. The folder is not made: false when it does not
    // exist or the file cannot be written.
    bool Save(const std::string& path) const;

    // True and the value when the key exists in the section.
    bool Get(const std::string& section, const std::string& key, std::string& value) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);

private:
    struct Line {
        std::string section;   // the section the line belongs to
        std::string key;       // empty for section headers and other lines
        std::string text;      // the whole line as written, without its line end
        std::string eol;       // "\r\n", "\n", or "" for a last line without one
    };
    // The line end of new lines: the file's first one, else "\n".
    std::string NewLineEnd() const;
    Line MakeLine(const std::string& section, const std::string& key, const std::string& text) const;

    std::vector<Line> m_lines;
};
