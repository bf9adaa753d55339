/*
 * Reads a data file whole and cuts it into lines at the line feeds, dropping one carriage return
 * before each.
 */
#include "DuatsTextLines.h"

#include "File.h"

std::vector<std::string> ReadDuatsTextLines(const std::string& path)
{
    CFile file(path, CFile::modeRead);
    std::string text;
    char bytes[4096];
    for (unsigned got; (got = file.Read(bytes, sizeof(bytes))) > 0;)
        text.append(bytes, got);
    std::vector<std::string> lines;
    size_t start = 0;
    // Blank lines stay as empty strings, but a line end closing the file adds none: "a", a blank
    // line and "b" give three lines either way.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}
